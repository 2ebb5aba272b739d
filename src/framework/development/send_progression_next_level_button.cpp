/*
 * Each click sends two events in a fixed order, the load request first and the progression step
 * second.
 */
#include "framework/development/send_progression_next_level_button.h"

#include "framework/events/progression_events.h"

namespace cw::qel::development {

CW_REGISTER_COMPONENT(SendProgressionNextLevelButton);

void SendProgressionNextLevelButton::OnClick() {
  qel::events::level::LoadCurrentProgressionEvent::Send();
  qel::events::progression::ProgressionEvent::Send();
}

}  // namespace cw::qel::development
