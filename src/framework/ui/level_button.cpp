/*
 * Next level and restart send the same event without arguments; subclasses can override either, as
 * BonusScaleButton does to pay first.
 */
#include "framework/ui/level_button.h"

#include "framework/events/progression_events.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(LevelButton);

void LevelButton::SendLoadNextLevelEvent() {
  qel::events::level::LoadCurrentProgressionEvent::Send();
}

void LevelButton::SendRestartLevelEvent() {
  qel::events::level::LoadCurrentProgressionEvent::Send();
}

}  // namespace cw::qel::ui
