/*
 * Ties a decoration value to a selectable option, so that the bar can read it through GetOption
 * when it lists its choices.
 */
#pragma once
// A decoration option of the decorations bar.

#include <string>

#include "hud/decoration_type.h"
#include "hud/ui_select_object.h"

namespace cw {

class UiDecorationsChoose final : public UiSelectObject<DecorationType> {
  CW_COMPONENT(UiDecorationsChoose)

 public:
  UiDecorationsChoose() = default;
  UiDecorationsChoose(const UiDecorationsChoose&) = default;

  // Stays Emojis until set, so other options need their own value.
  DecorationType decorationType = DecorationType::Emojis;

  DecorationType GetOption() const override { return decorationType; }
  void SetOption(const DecorationType& value) override { decorationType = value; }
  // Follows the game object's name, so renaming the object changes the event name.
  std::string GetEventName() const override;
};

}  // namespace cw
