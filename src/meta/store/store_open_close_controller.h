#pragma once
// A store toggle with its own open and close buttons: hides both item lists and buttons, waits
// for the transition, then shows the items (and the button) of the new state.

#include <vector>

#include "framework/events/event_listener.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/ui_button.h"

namespace cw {

class StoreOpenCloseController : public qel::events::EventListener {
  CW_COMPONENT(StoreOpenCloseController)
 public:
  static constexpr float kTransitionSeconds = 1.0f;

  Ref<Button> openButton;
  Ref<Button> closeButton;
  std::vector<Ref<GameObject>> itemsToClose;
  std::vector<Ref<GameObject>> itemsToOpen;
  static inline bool _isStoreOpen = false;

  void OnClick();
  void OpenStore();
  void CloseStore();
  Routine ChangeStoreUIRoutine(bool isActive, float transitionDuration);
  void SetStoreActive(bool isActive);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ListenerId _openListener = 0;
  ListenerId _closeListener = 0;
};

}  // namespace cw
