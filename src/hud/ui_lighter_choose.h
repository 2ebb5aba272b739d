#pragma once
// A lighter option: its value is the lighter template (not owned).

#include <string>

#include "hud/ui_select_object.h"
#include "platform/core/scene.h"

namespace cw {

class UiLighterChoose final : public UiSelectObject<const Template*> {
  CW_COMPONENT(UiLighterChoose)

 public:
  UiLighterChoose() = default;
  UiLighterChoose(const UiLighterChoose&) = default;

  const Template* lighter = nullptr;

  const Template* GetOption() const override { return lighter; }
  std::string GetEventName() const override;
};

}  // namespace cw
