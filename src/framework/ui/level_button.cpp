#include "framework/ui/level_button.h"

#include "framework/events/progression_events.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_LevelButton);

void Qel_UIComponents_LevelButton::SendLoadNextLevelEvent() {
  Qel_Events_Level_LoadCurrentProgressionEvent::Send();
}

void Qel_UIComponents_LevelButton::SendRestartLevelEvent() {
  Qel_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace cw
