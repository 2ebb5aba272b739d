/*
 * A click sends the same event as LevelButton's two methods, with no state of its own.
 */
#include "framework/ui/load_current_progression_button.h"

#include "framework/events/progression_events.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(LoadCurrentProgressionButton);

void LoadCurrentProgressionButton::OnClick() {
  qel::events::level::LoadCurrentProgressionEvent::Send();
}

}  // namespace cw::qel::ui
