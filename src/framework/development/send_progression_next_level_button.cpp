#include "framework/development/send_progression_next_level_button.h"

#include "framework/events/progression_events.h"

namespace cw::qel::development {

CW_REGISTER_COMPONENT(SendProgressionNextLevelButton);

void SendProgressionNextLevelButton::OnClick() {
  Qel_Events_Level_LoadCurrentProgressionEvent::Send();
  Qel_Events_Progression_ProgressionEvent::Send();
}

}  // namespace cw::qel::development
