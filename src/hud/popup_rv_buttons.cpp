/*
 * Offers a sand with one button to watch a video and one to decline. Show fills in the panel,
 * stores both callbacks and wires the buttons to Answer, which runs the matching callback while
 * the offer is open. Hide closes the panel and drops the callbacks.
 */
#include "hud/popup_rv_buttons.h"

#include <utility>

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cw::qel::popups {

CW_REGISTER_COMPONENT(RVButtons);

bool RVButtons::shown() const {
  return open_ && buttonPanel && buttonPanel->activeInHierarchy();
}

void RVButtons::Show(const SandRVData& sand, std::function<void()> onWatch,
                     std::function<void()> onDecline) {
  // Must come before the callbacks are stored, because Hide empties them.
  Hide();
  onWatch_ = std::move(onWatch);
  onDecline_ = std::move(onDecline);
  open_ = true;
  for (const Ref<Image>& image : {offerIcon, rewardedButtonImage}) {
    if (!image) continue;
    // A sand without an icon keeps the image's present sprite but still tints it.
    if (sand.icon) image->sprite = sand.icon;
    image->color = sand.color;
  }
  if (offerLabel) offerLabel->text = "TRY " + sand.name + " SAND";
  const Ref<RVButtons> self(this);
  for (const auto& [button, watch] :
       {std::pair{buttonWithFrame, true}, std::pair{buttonRegular, false}}) {
    if (!button) continue;
    // Without this, a second Show would leave the old listener in place and one click would answer
    // twice.
    button->onClick.RemoveAllListeners();
    // A plain copy, since C++17 lambdas cannot capture a structured binding.
    const bool w = watch;
    button->onClick.AddListener([self, w] {
      if (self) self->Answer(w);
    });
  }
  if (buttonPanel) {
    buttonPanel->SetActive(true);
    current = buttonPanel;
    Transform& t = buttonPanel->transform();
    // Ends an earlier scale tween that would otherwise compete with the new one.
    Tweens::Kill(t);
    t.SetLocalScale(Vec3(0.3f, 0.3f, 1.0f));
    DOScale(t, Vec3(1.0f), 0.35f).SetEase(Ease::OutBack).SetTarget(t);
  }
}

void RVButtons::Answer(bool watch) {
  if (!open_) return;
  // The framed button keeps the offer open until the video answers (a failed video leaves the
  // choice to the player); the plain one closes it at once.
  std::function<void()> action = watch ? onWatch_ : onDecline_;
  if (!watch) open_ = false;
  // Runs a copy, so a callback that calls Hide does not destroy the function being executed.
  if (action) action();
}

void RVButtons::Hide() {
  open_ = false;
  onWatch_ = {};
  onDecline_ = {};
  if (buttonPanel) {
    Tweens::Kill(buttonPanel->transform());
    buttonPanel->SetActive(false);
  }
  current = Ref<GameObject>();
}

}  // namespace cw::qel::popups
