#include "framework/ui/ui_screen.h"

#include "framework/ui/ui_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UISystem_UIScreen);

void Qel_UISystem_UIScreen::ConnectTo(Qel_UISystem_UIManager& uiManager) {
  uiManager.ScreenOpened.Add(this, &Qel_UISystem_UIScreen::OnScreenOpened);
  uiManager.ScreenClosed.Add(this, &Qel_UISystem_UIScreen::OnScreenClosed);
}

void Qel_UISystem_UIScreen::OnScreenOpened(ScreenCode code) {
  if (code == screenCode) gameObject().SetActive(true);
}

void Qel_UISystem_UIScreen::OnScreenClosed(ScreenCode code) {
  if (code == screenCode) gameObject().SetActive(false);
}

}  // namespace cw
