#pragma once
// A whole panel of the UI. The screen whose code the UI manager opens is switched
// on; when its code is closed it is switched off. Screens of other codes are left
// as they are.

#include "framework/ui/screen_code.h"
#include "platform/core/object.h"

namespace cw::qel::ui {

class UIManager;

class UIScreen : public Component {
  CW_COMPONENT(UIScreen, "Qel_UISystem_UIScreen")

 public:
  UIScreen() = default;
  UIScreen(const UIScreen&) = default;

  ScreenCode screenCode = ScreenCode::Generic;

  // Listens to the manager's open and close notifications (connecting twice is harmless).
  void ConnectTo(UIManager& uiManager);
  void OnScreenOpened(ScreenCode code);
  void OnScreenClosed(ScreenCode code);
};

}  // namespace cw::qel::ui
