/*
 * Shows a prompt in the text box and waits for a press. SetInstruction writes the text, shows the
 * box and stores the action; Update hides the box on the next press and runs the action once.
 * OnObject refers to the box while a prompt is up.
 */
#include "hud/instructions.h"

#include <cctype>

#include "hud/hud_feedback.h"
#include "platform/core/input.h"
#include "platform/ui/ui_text.h"

namespace cw {

CW_REGISTER_COMPONENT(Instructions);

std::string Instructions::TextOf(InstructionType type) {
  const char* text = "";
  switch (type) {
    case InstructionType::TapToStart:
      text = "Tap To Start";
      break;
    case InstructionType::PushTheObjectToTheSand:
      text = "Push The Object To The Sand";
      break;
    case InstructionType::ChooseTheWaxColor:
      text = "Choose The Wax Colors";
      break;
    case InstructionType::TapAndHoldToRoll:
      text = "Tap & Hold To Roll";
      break;
    case InstructionType::TapAndHoldToDipCandle:
      text = "Tap & Hold To Dip Candle";
      break;
    case InstructionType::TAPAndHOLDTOMOLD:
      text = "TAP & HOLD TO MOLD";
      break;
    case InstructionType::TapAndHoldToBurn:
      text = "Tap & Hold To Burn";
      break;
    case InstructionType::TapFinishDecorations:
      text = "Tap To Finish Decorate";
      break;
  }
  std::string upper(text);
  // The cast to unsigned char is required because toupper is undefined for negative values other
  // than EOF.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

void Instructions::Start() {
  // A prompt set before Start runs has already filled OnObject, so its box is not hidden here.
  if (TextBox && !OnObject) TextBox->SetActive(false);
}

void Instructions::SetInstruction(InstructionType type, std::function<void()> action) {
  // Without a text box the action is neither stored nor run.
  if (!TextBox) return;
  if (Text* label = TextBox->GetComponentInChildren<Text>(true)) label->text = TextOf(type);
  TextBox->SetActive(true);
  OnObject = TextBox;
  AfterAction = std::move(action);
}

void Instructions::Update() {
  if (!isShown() || !Input::GetMouseButtonDown(0)) return;
  HudSelectionHaptic();
  OnObject->SetActive(false);
  OnObject = nullptr;
  // Moved out and cleared before the call, so the action can set the next prompt without losing
  // that prompt's own action.
  std::function<void()> action = std::move(AfterAction);
  AfterAction = nullptr;
  if (action) action();
}

}  // namespace cw
