/*
 * Puts a timed loading screen in front of the progression load. Execute only starts the routine;
 * the routine does the waiting and sends the loading-screen event first, the load request second.
 */
#include "framework/loading/fake_loading_scene_initializer.h"

#include "framework/events/progression_events.h"
#include "framework/events/ui_events.h"

namespace cw::qel::loading {

CW_REGISTER_COMPONENT(FakeLoadingSceneInitializer);

void FakeLoadingSceneInitializer::Execute() {
  StartRoutine(Run());
}

Routine FakeLoadingSceneInitializer::Run() {
  co_await Wait::Seconds(kShowDelay);
  Qel_Events_LoadingScreen_InitializeLoadingScreenEvent::Send();
  co_await Wait::Seconds(duration);
  Qel_Events_Level_LoadCurrentProgressionEvent::Send();
}

}  // namespace cw::qel::loading
