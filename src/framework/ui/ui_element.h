#pragma once
// A widget of the UI that game code finds by its string id through the UI manager.

#include <string>

#include "framework/events/event_listener.h"

namespace cw {

class Qel_UISystem_UIElement : public Qel_EventSystem_EventListener {
  CW_COMPONENT(Qel_UISystem_UIElement)

 public:
  Qel_UISystem_UIElement() = default;
  Qel_UISystem_UIElement(const Qel_UISystem_UIElement&) = default;

  // Must be unique among the elements under the UI manager.
  std::string id;
};

}  // namespace cw
