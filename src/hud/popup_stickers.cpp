/*
 * Pops one random sticker of the asked kind. SetPopup first goes through Hide, which ends the
 * previous sticker's tween and clears current, then activates the new one and runs a scale
 * sequence on its transform.
 */
#include "hud/popup_stickers.h"

#include "platform/base/random.h"
#include "platform/tween/tween.h"

namespace cw::qel::popups {

CW_REGISTER_COMPONENT(Stickers);

const std::vector<Ref<GameObject>>& Stickers::ListOf(PopupStickerType type) const {
  switch (type) {
    case PopupStickerType::Worng:
      return WrongAnswer;
    case PopupStickerType::Hell:
      return Hell;
    case PopupStickerType::Good:
      break;
  }
  // Good shares this return with a value outside the enum.
  return Good;
}

void Stickers::Hide() {
  if (GameObject* shown = current.get()) {
    Tweens::Kill(shown->transform());
    shown->SetActive(false);
  }
  current = Ref<GameObject>();
}

void Stickers::SetPopup(PopupStickerType type) {
  Hide();
  // Empty references are dropped first, so the draw is only among stickers that exist.
  std::vector<GameObject*> live;
  for (const Ref<GameObject>& sticker : ListOf(type)) {
    if (sticker) live.push_back(sticker.get());
  }
  if (live.empty()) return;
  GameObject& sticker =
      *live[static_cast<std::size_t>(Random::Range(0, static_cast<int>(live.size())))];
  current = Ref<GameObject>(sticker);
  sticker.SetActive(true);
  Transform& t = sticker.transform();
  // Set before the tween, because an earlier shrink leaves x and y at 0.
  t.SetLocalScale(Vec3(0.2f, 0.2f, 1.0f));
  Sequence pop = Tweens::NewSequence();
  pop.Append(DOScale(t, Vec3(1.0f), 0.35f).SetEase(Ease::OutBack));
  // With 1.4 s the whole show lasts 0.35 + 1.4 + 0.25 = 2 s; at 0 the sequence ends after the pop
  // and the sticker stays.
  if (showSeconds > 0.0f) {
    pop.AppendInterval(showSeconds);
    pop.Append(DOScale(t, Vec3(0.0f, 0.0f, 1.0f), 0.25f).SetEase(Ease::InBack));
    GameObject* self = &sticker;
    pop.OnComplete([self] { self->SetActive(false); });
  }
  // Hide kills by transform, so the sequence needs the transform as its target to be ended with
  // it.
  pop.SetTarget(t);
}

}  // namespace cw::qel::popups
