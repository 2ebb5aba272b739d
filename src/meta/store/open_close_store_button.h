#pragma once
// A single store toggle button: hides both item lists, waits for the transition, then shows
// the items of the new state. Keeps its own open flag.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/ui_button.h"

namespace cw {

class OpenCloseStoreButton : public Component {
  CW_COMPONENT(OpenCloseStoreButton)
 public:
  static constexpr float kTransitionSeconds = 1.0f;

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
  ListenerId _listener = 0;
};

}  // namespace cw
