/*
 * Switches between the room and the store with two buttons that share one click handler. OnClick
 * picks the direction from the static open flag, starts the delayed swap of items and buttons, and
 * notifies the upgrade manager without waiting for it. The flag belongs to the class, so its
 * instances share one state.
 */
#include "meta/store/store_open_close_controller.h"

#include "meta/store/set_active_all.h"
#include "meta/store/store_upgrade_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(StoreOpenCloseController);

namespace {

void ShowButton(const Ref<Button>& button, bool shown) {
  if (Button* b = button.get()) b->gameObject().SetActive(shown);
}

}  // namespace

void StoreOpenCloseController::OnEnable() {
  EventListener::OnEnable();
  // The same callback serves both buttons, because the flag and not the pressed button decides
  // what happens.
  auto click = [self = Ref<StoreOpenCloseController>(this)] {
    if (self) self->OnClick();
  };
  if (Button* b = openButton.get()) _openListener = b->onClick.AddListener(click);
  if (Button* b = closeButton.get()) _closeListener = b->onClick.AddListener(click);
}

void StoreOpenCloseController::OnDisable() {
  if (Button* b = openButton.get()) b->onClick.RemoveListener(_openListener);
  if (Button* b = closeButton.get()) b->onClick.RemoveListener(_closeListener);
  // Zero marks both ids as unused until the next OnEnable.
  _openListener = _closeListener = 0;
  EventListener::OnDisable();
}

void StoreOpenCloseController::OnClick() {
  if (_isStoreOpen) {
    CloseStore();
  } else {
    OpenStore();
  }
  _isStoreOpen = !_isStoreOpen;
}

void StoreOpenCloseController::OpenStore() {
  StartRoutine(ChangeStoreUIRoutine(true, kTransitionSeconds));
  StoreUpgradeManager::Instance().OnChangeToStore();
}

void StoreOpenCloseController::CloseStore() {
  StartRoutine(ChangeStoreUIRoutine(false, kTransitionSeconds));
  StoreUpgradeManager::Instance().OnReturnFromStore();
}

Routine StoreOpenCloseController::ChangeStoreUIRoutine(bool isActive, float transitionDuration) {
  SetActiveAll(itemsToClose, false);
  SetActiveAll(itemsToOpen, false);
  // With both buttons hidden during the wait, neither can be tapped until SetStoreActive shows the
  // one for the new state.
  ShowButton(openButton, false);
  ShowButton(closeButton, false);
  co_await Wait::Seconds(transitionDuration);
  SetStoreActive(isActive);
}

void StoreOpenCloseController::SetStoreActive(bool isActive) {
  SetActiveAll(itemsToClose, !isActive);
  SetActiveAll(itemsToOpen, isActive);
  ShowButton(openButton, !isActive);
  ShowButton(closeButton, isActive);
}

}  // namespace cw
