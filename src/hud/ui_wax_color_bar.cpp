/*
 * Prepares the colour options, title and finish button when the bar wakes, then waits for progress
 * reports to reveal the button. A press is passed on through onFinish.
 */
#include "hud/ui_wax_color_bar.h"

#include "hud/hud_level.h"
#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(UiWaxColorBar);

const char* UiWaxColorBar::TitleFor(int numberOfColors) {
  return numberOfColors == 1 ? "CHOOSE COLOR" : "CHOOSE COLORS";
}

void UiWaxColorBar::Awake() {
  UiChooseBarControl::Awake();
  for (UiWaxColor* option : GetTheUiSelectObjectAllOption()) {
    option->RefreshColor();
    // Colours share one (empty) unlock key, so a locked colour could never be
    // unlocked for good: the content keeps them all free.
    if (!option->IsUnlocked()) {
      Debug::LogWarning("UiWaxColorBar: colour option " + option->gameObject().name() +
                        " is locked; colour options must be free");
    }
  }
  if (finishButton) {
    // The listener holds a Ref and tests it, because the button may fire after the bar is gone.
    Ref<UiWaxColorBar> self(this);
    finishButton->onClick.AddListener([self] {
      if (self) self->OnFinishPressed();
    });
    finishButton->gameObject().SetActive(false);
  }
  // Without a level the title keeps its authored text.
  if (const HudLevel* level = HudSession::Current(); level != nullptr && title) {
    title->text = TitleFor(level->numberOfColors);
  }
}

void UiWaxColorBar::NeedToSetTheFinishButton(float progress) {
  // The limit is exclusive: 90 changes nothing, 90.5 shows the button. Lower progress later does
  // not hide it again.
  if (progress > 90.0f && finishButton) finishButton->gameObject().SetActive(true);
}

void UiWaxColorBar::OnFinishPressed() {
  // With no listener a press does nothing, not even sound or haptic.
  if (onFinish.empty()) return;
  HudSound(qel::audio::Manager::Sound::Button);
  HudSelectionHaptic();
  onFinish.Invoke();
}

}  // namespace cw
