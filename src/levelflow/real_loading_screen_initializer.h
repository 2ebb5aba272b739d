#pragma once
// The loading scene's loader: when remote configuration is ready (or timed
// out) and the stored settings can be read (a lock of another process is
// waited out, up to a limit) it runs the save-version check once and loads the
// main scene "Game", showing the load's progress on the bar; while it loads, the
// programs and glyphs of the warm-up list are prepared.

#include <chrono>
#include <cstdint>
#include <memory>

#include "framework/ui/loading_screen_initializer.h"

namespace cw {
class AsyncOperation;
}

namespace cw::qel::ui {

class RealLoadingScreenInitializer : public LoadingScreenInitializer {
  CW_COMPONENT(RealLoadingScreenInitializer, "Qel_UIComponents_RealLoadingScreenInitializer")

 public:
  RealLoadingScreenInitializer() = default;
  RealLoadingScreenInitializer(const RealLoadingScreenInitializer&) = default;

  std::shared_ptr<AsyncOperation> scene;
  bool isRemoteReadyEventTriggered = false;

  void LoadMainGameScene(bool isRemoteConfigReady);
  // How many times the main scene load was started (once, whatever arrives).
  static inline int mainSceneLoads = 0;
  // How long the load waits for stored settings held by another process.
  static constexpr std::chrono::seconds kSettingsWait{10};

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartWhenSettingsAreReadable();
  void WarmUpOnce();
  bool waitingForSettings_ = false;
  bool warmedUp_ = false;
  std::uint64_t loadStartedAt_ = 0;  // the frame the main scene's load started in
  std::chrono::steady_clock::time_point waitingSince_;
};

}  // namespace cw::qel::ui
