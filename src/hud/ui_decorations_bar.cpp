/*
 * Runs the finish button of the decorations bar. Awake sets up the base bar, pops the button in
 * and starts an endless pulse; OnFinishPressed ends the pulse and passes the press on to onFinish.
 */
#include "hud/ui_decorations_bar.h"

#include "hud/guide_script.h"

namespace cw {

CW_REGISTER_COMPONENT(UiDecorationsBar);

void UiDecorationsBar::Awake() {
  UiChooseBarControl::Awake();
  if (!finishButton) return;
  Transform& t = finishButton->transform();
  t.SetLocalScale(Vec3(0.0f));
  DOScale(t, 1.0f, 0.5f).SetDelay(1.0f).SetEase(Ease::OutBack);
  // The pop-in ends at 1.0 + 0.5 = 1.5 s and the pulse waits until 2 s, so they do not drive the
  // scale together. The tweens of one round take 4 x 0.15 + 1.0 = 1.6 s, the last, from 1 to 1,
  // being a rest.
  pulse_ = Tweens::NewSequence();
  pulse_.Append(DOScale(t, 0.8f, 0.15f))
      .Append(DOScale(t, 1.0f, 0.15f))
      .Append(DOScale(t, 0.8f, 0.15f))
      .Append(DOScale(t, 1.0f, 0.15f))
      .Append(DOScale(t, 1.0f, 1.0f))
      .SetDelay(2.0f)
      .SetLoops(-1)
      .SetTarget(t);
  Ref<UiDecorationsBar> self(this);
  finishButton->onClick.AddListener([self] {
    if (self) self->OnFinishPressed();
  });
}

void UiDecorationsBar::OnFinishPressed() {
  if (GuideScript* guide = GuideScript::Instance(); guide != nullptr && guide->_CheckListBar) {
    guide->_CheckListBar->HideCanvas();
  }
  pulse_.Kill();
  // The pulse may be cut off between two sizes, so full size is restored here.
  if (finishButton) finishButton->transform().SetLocalScale(Vec3(1.0f));
  // Without a listener the press gives neither sound nor haptic.
  if (onFinish.empty()) return;
  HudSound(qel::audio::Manager::Sound::Button);
  HudSelectionHaptic();
  onFinish.Invoke();
}

}  // namespace cw
