#pragma once
// A stand option of the stand bar. Its event name is "Stand" + its object name,
// so a locked stand can be unlocked like any other option.

#include <string>

#include "hud/stand_type.h"
#include "hud/ui_select_object.h"

namespace cw {

class UIStandChooseItem final : public UiSelectObject<StandType> {
  CW_COMPONENT(UIStandChooseItem)

 public:
  UIStandChooseItem() = default;
  UIStandChooseItem(const UIStandChooseItem&) = default;

  StandType standType = StandType::Stand1;
  // Kept for authoring; the event name does not read it.
  std::string eventName;

  StandType GetOption() const override { return standType; }
  void SetOption(const StandType& value) override { standType = value; }
  std::string GetEventName() const override;
};

}  // namespace cw
