/*
 * Runs the pretended load as a routine started by Execute, so the caller is not held up by the
 * waits.
 */
#include "framework/loading_screen/fake_loading_scene_initializer.h"

#include "framework/events/progression_events.h"
#include "framework/events/ui_events.h"

namespace cw::qel::loading_screen {

CW_REGISTER_COMPONENT(FakeLoadingSceneInitializer);

void FakeLoadingSceneInitializer::Execute() {
  StartRoutine(Run());
}

Routine FakeLoadingSceneInitializer::Run() {
  co_await Wait::Seconds(kShowDelay);
  qel::events::loading_screen::InitializeLoadingScreenEvent::Send();
  // Counted from the screen event, not from Execute: with the defaults the screen is requested at
  // about 0.3 s and the load at about 1.3 s.
  co_await Wait::Seconds(duration);
  qel::events::level::LoadCurrentProgressionEvent::Send();
}

}  // namespace cw::qel::loading_screen
