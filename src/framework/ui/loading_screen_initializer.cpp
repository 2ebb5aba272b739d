/*
 * Listens for the initialise event from Start until OnDestroy and switches the loading screen on
 * when it arrives. The subscribe methods are public, so subscribed_ keeps repeated calls from
 * registering or removing the handler twice.
 */
#include "framework/ui/loading_screen_initializer.h"

#include <algorithm>

#include "framework/events/ui_events.h"
#include "platform/ui/ui.h"

namespace cw::qel::ui {

void LoadingScreenInitializer::Start() {
  SubscribeEvents();
}

void LoadingScreenInitializer::OnDestroy() {
  UnsubscribeEvents();
}

void LoadingScreenInitializer::SubscribeEvents() {
  if (subscribed_) return;
  subscribed_ = true;
  // The handler is virtual, so a subclass override receives the event through this same
  // subscription.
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
  if (loadingScreen) loadingScreen->SetActive(true);
}

void LoadingScreenInitializer::SetFill(float amount) {
  // Out-of-range progress is pinned: 1.5 is stored as 1, -0.2 as 0.
  if (fill) fill->fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

CW_REGISTER_COMPONENT(LoadingScreenInitializer);

}  // namespace cw::qel::ui
