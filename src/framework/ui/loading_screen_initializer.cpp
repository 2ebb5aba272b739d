#include "framework/ui/loading_screen_initializer.h"

#include "framework/events/ui_events.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(LoadingScreenInitializer);

void LoadingScreenInitializer::Start() {
  SubscribeEvents();
}

void LoadingScreenInitializer::OnDestroy() {
  UnsubscribeEvents();
}

void LoadingScreenInitializer::SubscribeEvents() {
  if (subscribed_) return;
  subscribed_ = true;
  qel::events::loading_screen::InitializeLoadingScreenEvent::Subscribe(
      this, &LoadingScreenInitializer::OnInitializeLoadingScreen);
}

void LoadingScreenInitializer::UnsubscribeEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  qel::events::loading_screen::InitializeLoadingScreenEvent::Unsubscribe(
      this, &LoadingScreenInitializer::OnInitializeLoadingScreen);
}

void LoadingScreenInitializer::OnInitializeLoadingScreen() {
  if (loadingScreen) loadingScreen->gameObject().SetActive(true);
}

}  // namespace cw::qel::ui
