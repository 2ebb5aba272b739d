#include "framework/ui/load_current_progression_button.h"

#include "framework/events/progression_events.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_LoadCurrentProgressionButton);

void Qel_UIComponents_LoadCurrentProgressionButton::OnClick() {
  Qel_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace cw
