/*
 * Switches its own object on or off when a manager notification carries its code; screens that
 * share a code, such as the default Generic, switch together.
 */
#include "framework/ui/ui_screen.h"

#include "framework/ui/ui_manager.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(UIScreen);

void UIScreen::ConnectTo(UIManager& uiManager) {
  uiManager.ScreenOpened.Add(this, &UIScreen::OnScreenOpened);
  uiManager.ScreenClosed.Add(this, &UIScreen::OnScreenClosed);
}

void UIScreen::OnScreenOpened(ScreenCode code) {
  if (code == screenCode) gameObject().SetActive(true);
}

void UIScreen::OnScreenClosed(ScreenCode code) {
  if (code == screenCode) gameObject().SetActive(false);
}

}  // namespace cw::qel::ui
