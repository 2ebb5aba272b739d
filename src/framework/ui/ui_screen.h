#pragma once
// A whole panel of the UI. The screen whose code the UI manager opens is switched
// on; when its code is closed it is switched off. Screens of other codes are left
// as they are.

#include "framework/ui/screen_code.h"
#include "platform/core/object.h"

namespace cw {

class Qel_UISystem_UIManager;

class Qel_UISystem_UIScreen : public Component {
  CW_COMPONENT(Qel_UISystem_UIScreen)

 public:
  Qel_UISystem_UIScreen() = default;
  Qel_UISystem_UIScreen(const Qel_UISystem_UIScreen&) = default;

  ScreenCode screenCode = ScreenCode::Generic;

  // Listens to the manager's open and close notifications (connecting twice is harmless).
  void ConnectTo(Qel_UISystem_UIManager& uiManager);
  void OnScreenOpened(ScreenCode code);
  void OnScreenClosed(ScreenCode code);
};

}  // namespace cw
