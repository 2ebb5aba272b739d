#pragma once
// A shape option of the pop-it bar.

#include <string>

#include "hud/popit_type.h"
#include "hud/ui_select_object.h"

namespace cw {

class UiPopitChoose final : public UiSelectObject<PopitType> {
  CW_COMPONENT(UiPopitChoose)

 public:
  UiPopitChoose() = default;
  UiPopitChoose(const UiPopitChoose&) = default;

  PopitType popitType = PopitType::Heart;

  PopitType GetOption() const override { return popitType; }
  std::string GetEventName() const override;
};

}  // namespace cw
