#pragma once
// The decorations bar, with a finish button that pops in and keeps pulsing.

#include "framework/events/callback_list.h"
#include "hud/decoration_type.h"
#include "hud/ui_choose_bar_control.h"
#include "hud/ui_decorations_choose.h"
#include "platform/ui/ui_button.h"

namespace cw {

class UiDecorationsBar final : public UiChooseBarControl<DecorationType, UiDecorationsChoose> {
  CW_COMPONENT(UiDecorationsBar)

 public:
  UiDecorationsBar() = default;
  UiDecorationsBar(const UiDecorationsBar& other) : UiChooseBarControl(other) {}

  Ref<Button> finishButton;
  CallbackList<> onFinish;

  void OnFinishPressed();

 protected:
  void Awake() override;

 private:
  Sequence pulse_;
};

}  // namespace cw
