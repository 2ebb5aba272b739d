#pragma once
// A loading screen whose bar fills on a timer instead of following a real load:
// shown, its bar runs toward 3 over one second, clamped to the full bar (so it
// is full after a third of a second and stays full).

#include "framework/ui/loading_screen_initializer.h"

namespace cw::qel::ui {

class FakeLoadingScreenInitializer : public LoadingScreenInitializer {
  CW_COMPONENT(FakeLoadingScreenInitializer, "Qel_UIComponents_FakeLoadingScreenInitializer")

 public:
  FakeLoadingScreenInitializer() = default;
  FakeLoadingScreenInitializer(const FakeLoadingScreenInitializer&) = default;

  static constexpr float kFillEnd = 3.0f;
  static constexpr float kFillDuration = 1.0f;

  void OnInitializeLoadingScreen() override;
};

}  // namespace cw::qel::ui
