#include "meta/store/open_close_store_button.h"

#include "meta/store/store_upgrade_manager.h"

namespace cw {

CW_REGISTER_COMPONENT(OpenCloseStoreButton);

namespace {

void SetAll(const std::vector<Ref<GameObject>>& objects, bool active) {
  for (const Ref<GameObject>& object : objects) {
    if (GameObject* o = object.get()) o->SetActive(active);
  }
}

}  // namespace

void OpenCloseStoreButton::OnEnable() {
  if (Button* b = GetComponent<Button>()) {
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
  SetAll(itemsToClose, false);
  SetAll(itemsToOpen, false);
  co_await Wait::Seconds(transitionDuration);
  SetStoreActive(isActive);
}

void OpenCloseStoreButton::SetStoreActive(bool isActive) {
  SetAll(itemsToClose, !isActive);
  SetAll(itemsToOpen, isActive);
}

}  // namespace cw
