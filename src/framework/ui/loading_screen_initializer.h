#pragma once
// The loading screen: shown when the framework's initialise-loading-screen
// event arrives; its bar's fill shows progress.

#include "platform/core/object.h"

namespace cw {
class Image;
}

namespace cw::qel::ui {

class LoadingScreenInitializer : public Component {
  CW_COMPONENT(LoadingScreenInitializer, "Qel_UIComponents_LoadingScreenInitializer")

 public:
  LoadingScreenInitializer() = default;
  LoadingScreenInitializer(const LoadingScreenInitializer&) = default;

  Ref<GameObject> loadingScreen;
  Ref<Image> fill;

  virtual void SubscribeEvents();
  virtual void UnsubscribeEvents();
  virtual void OnInitializeLoadingScreen();
  // Sets the bar's fill, clamped to 0..1.
  void SetFill(float amount);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

}  // namespace cw::qel::ui
