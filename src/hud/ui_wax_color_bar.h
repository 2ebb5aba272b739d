#pragma once
// The wax colour bar (and its twin for the hot-water level): colour options, a
// title and a finish button that appears once the pour is nearly done.

#include "framework/events/callback_list.h"
#include "hud/color_data.h"
#include "hud/ui_choose_bar_control.h"
#include "hud/ui_wax_color.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_text.h"

namespace cw {

class UiWaxColorBar final : public UiChooseBarControl<ColorData, UiWaxColor> {
  CW_COMPONENT(UiWaxColorBar)

 public:
  UiWaxColorBar() = default;
  UiWaxColorBar(const UiWaxColorBar& other) : UiChooseBarControl(other) {}

  Ref<Button> finishButton;
  Ref<Text> title;
  // The finish button was pressed.
  CallbackList<> onFinish;

  // Shows the finish button once the progress is past 90.
  void NeedToSetTheFinishButton(float progress);
  void OnFinishPressed();
  // The title for a level asking for `numberOfColors` colours.
  static const char* TitleFor(int numberOfColors);

 protected:
  void Awake() override;
};

}  // namespace cw
