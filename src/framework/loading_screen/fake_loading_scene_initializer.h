#pragma once
// A loading scene that pretends to load: a moment after its execution time it
// shows the loading screen, waits `duration` seconds and then asks for the
// current progression to be loaded.

#include "framework/state/time_based_executor.h"
#include "platform/core/routine.h"

namespace cw::qel::loading_screen {

class FakeLoadingSceneInitializer : public qel::execute::TimeBasedExecutor {
  CW_COMPONENT(FakeLoadingSceneInitializer, "Qel_LoadingScreen_FakeLoadingSceneInitializer")

 public:
  FakeLoadingSceneInitializer() = default;
  FakeLoadingSceneInitializer(const FakeLoadingSceneInitializer&) = default;

  static constexpr float kShowDelay = 0.3f;
  float duration = 1.0f;

  void Execute() override;

 private:
  Routine Run();
};

}  // namespace cw::qel::loading_screen
