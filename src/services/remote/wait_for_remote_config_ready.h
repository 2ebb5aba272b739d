#pragma once
// The lighter loading-scene loader: once remote configuration is ready (or its time-out has
// run out) it loads "MainScene" in single mode, once, whatever arrives later.

#include <memory>

#include "platform/core/object.h"

namespace cw {

class AsyncOperation;

class WaitForRemoteConfigReady final : public Component {
  CW_COMPONENT(WaitForRemoteConfigReady)

 public:
  static constexpr const char* kMainScene = "MainScene";

  WaitForRemoteConfigReady() = default;
  WaitForRemoteConfigReady(const WaitForRemoteConfigReady&) = default;

  bool isRemoteReadyEventTriggered = false;

  void LoadMainGameScene(bool isRemoteConfigReady);
  // The load started by this loader, or none yet.
  const std::shared_ptr<AsyncOperation>& scene() const noexcept { return scene_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<AsyncOperation> scene_;
};

}  // namespace cw
