/*
 * Toggles between the room and the store from one button. Each click starts a routine that swaps
 * the item lists after a delay, and tells the upgrade manager at once, without waiting for that
 * delay. The open flag is static, so all buttons of this class share one state.
 */
#include "meta/store/open_close_store_button.h"

#include "meta/store/set_active_all.h"
#include "meta/store/store_upgrade_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(OpenCloseStoreButton);

void OpenCloseStoreButton::OnEnable() {
  if (Button* b = GetComponent<Button>()) {
    // The id is kept so that OnDisable can remove exactly this listener; otherwise each enabling
    // would add another and one click would toggle several times.
    _listener = b->onClick.AddListener([self = Ref<OpenCloseStoreButton>(this)] {
      if (self) self->OnClick();
    });
  }
}

void OpenCloseStoreButton::OnDisable() {
  if (Button* b = GetComponent<Button>()) b->onClick.RemoveListener(_listener);
  _listener = 0;
}

void OpenCloseStoreButton::OnClick() {
  if (_isStoreOpen) {
    CloseStore();
  } else {
    OpenStore();
  }
  _isStoreOpen = !_isStoreOpen;
}

void OpenCloseStoreButton::OpenStore() {
  StartRoutine(ChangeStoreUIRoutine(true, kTransitionSeconds));
  StoreUpgradeManager::Instance().OnChangeToStore();
}

void OpenCloseStoreButton::CloseStore() {
  StartRoutine(ChangeStoreUIRoutine(false, kTransitionSeconds));
  StoreUpgradeManager::Instance().OnReturnFromStore();
}

Routine OpenCloseStoreButton::ChangeStoreUIRoutine(bool isActive, float transitionDuration) {
  SetActiveAll(itemsToClose, false);
  SetActiveAll(itemsToOpen, false);
  co_await Wait::Seconds(transitionDuration);
  SetStoreActive(isActive);
}

void OpenCloseStoreButton::SetStoreActive(bool isActive) {
  SetActiveAll(itemsToClose, !isActive);
  SetActiveAll(itemsToOpen, isActive);
}

}  // namespace cw
