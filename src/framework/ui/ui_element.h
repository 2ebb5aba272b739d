#pragma once
// A widget of the UI that game code finds by its string id through the UI manager.

#include <string>

#include "framework/events/event_listener.h"

namespace cw::qel::ui {

class UIElement : public qel::events::EventListener {
  CW_COMPONENT(UIElement, "Qel_UISystem_UIElement")

 public:
  UIElement() = default;
  UIElement(const UIElement&) = default;

  // Must be unique among the elements under the UI manager.
  std::string id;
};

}  // namespace cw::qel::ui
