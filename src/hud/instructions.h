#pragma once
// A one-line text prompt ("TAP TO START") shown until the next press.

#include <functional>
#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class Instructions final : public Component {
  CW_COMPONENT(Instructions)

 public:
  enum class InstructionType {
    TapToStart = 0,
    PushTheObjectToTheSand = 1,
    ChooseTheWaxColor = 2,
    TapAndHoldToRoll = 3,
    TapAndHoldToDipCandle = 4,
    TAPAndHOLDTOMOLD = 5,
    TapAndHoldToBurn = 6,
    TapFinishDecorations = 7,
  };

  Instructions() = default;
  Instructions(const Instructions&) = delete;

  // A shown text box with a Text among its children.
  Ref<GameObject> TextBox;
  std::function<void()> AfterAction;
  Ref<GameObject> OnObject;

  // The prompt's text as shown (upper case); empty for an unknown type.
  static std::string TextOf(InstructionType type);
  void SetInstruction(InstructionType type, std::function<void()> action);
  bool isShown() const { return OnObject && OnObject->activeSelf(); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace cw
