#pragma once
// A fireworks option: its value is the fireworks template (not owned).

#include <string>

#include "hud/ui_select_object.h"
#include "platform/core/scene.h"

namespace cw {

class UiFireworksChoose final : public UiSelectObject<const Template*> {
  CW_COMPONENT(UiFireworksChoose)

 public:
  UiFireworksChoose() = default;
  UiFireworksChoose(const UiFireworksChoose&) = default;

  const Template* firework = nullptr;

  const Template* GetOption() const override { return firework; }
  std::string GetEventName() const override;
};

}  // namespace cw
