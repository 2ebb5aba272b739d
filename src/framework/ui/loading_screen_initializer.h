#pragma once
// The loading screen's switch: on its first frame it listens for the
// initialize-loading-screen event and then shows its screen; it stops listening
// when destroyed.

#include "framework/events/event_subscriber.h"
#include "framework/ui/ui_screen.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_image.h"

namespace cw::qel::ui {

class LoadingScreenInitializer : public Component, public qel::events::IEventSubscriber {
  CW_COMPONENT(LoadingScreenInitializer, "Qel_UIComponents_LoadingScreenInitializer")

 public:
  LoadingScreenInitializer() = default;
  LoadingScreenInitializer(const LoadingScreenInitializer&) = default;

  Ref<qel::ui::UIScreen> loadingScreen;
  // The bar whose fill amount shows the progress.
  Ref<Image> fill;

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;
  // Activates the loading screen's object.
  virtual void OnInitializeLoadingScreen();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

}  // namespace cw::qel::ui
