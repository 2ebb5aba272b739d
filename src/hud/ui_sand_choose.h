#pragma once
// A mold option of the sand bar.

#include <string>

#include "common/mold_type.h"
#include "hud/ui_select_object.h"

namespace cw {

class UiSandChoose final : public UiSelectObject<MoldType> {
  CW_COMPONENT(UiSandChoose)

 public:
  UiSandChoose() = default;
  UiSandChoose(const UiSandChoose&) = default;

  MoldType popitType = MoldType::Dumbbell;

  MoldType GetOption() const override { return popitType; }
  std::string GetEventName() const override;
};

}  // namespace cw
