#include "framework/ui/ui_manager.h"

#include <algorithm>

#include "framework/events/ui_events.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/ui_screen.h"
#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UISystem_UIManager);

namespace {
template <class T>
void CollectMissing(const GameObject& root, std::vector<Ref<T>>& list) {
  for (T* found : root.GetComponentsInChildren<T>(true)) {
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [found](const Ref<T>& r) { return r.get() == found; });
    if (!listed) list.emplace_back(found);
  }
}
}  // namespace

void Qel_UISystem_UIManager::UseThisInsteadOfCreate() {
  CollectMissing(gameObject(), uiScreens);
  CollectMissing(gameObject(), uiElements);
}

void Qel_UISystem_UIManager::OnEnable() {
  SubscribeEvents();
}

void Qel_UISystem_UIManager::OnDisable() {
  UnsubscribeEvents();
}

void Qel_UISystem_UIManager::SubscribeEvents() {
  Qel_Events_UI_SetScreenEvent::Subscribe(this, &Qel_UISystem_UIManager::SetScreen);
  Qel_Events_UI_SetActiveUIElementEvent::Subscribe(this,
                                                   &Qel_UISystem_UIManager::SetActiveUIElement);
}

void Qel_UISystem_UIManager::UnsubscribeEvents() {
  Qel_Events_UI_SetScreenEvent::Unsubscribe(this, &Qel_UISystem_UIManager::SetScreen);
  Qel_Events_UI_SetActiveUIElementEvent::Unsubscribe(this,
                                                     &Qel_UISystem_UIManager::SetActiveUIElement);
}

void Qel_UISystem_UIManager::Start() {
  currentScreen_ = startScreen;
  for (const Ref<Qel_UISystem_UIScreen>& screen : uiScreens) {
    if (screen) screen->ConnectTo(*this);
  }
  SetScreen(startScreen);
}

void Qel_UISystem_UIManager::SetScreen(ScreenCode screen) {
  ScreenClosed.Invoke(currentScreen_);
  currentScreen_ = screen;
  ScreenOpened.Invoke(currentScreen_);
}

template <class T>
T* Qel_UISystem_UIManager::Find(const std::string& id) const {
  for (const Ref<Qel_UISystem_UIElement>& ref : uiElements) {
    Qel_UISystem_UIElement* element = ref.get();
    if (element == nullptr || element->id != id) continue;
    if (T* typed = dynamic_cast<T*>(element)) return typed;
  }
  Debug::LogError("Can't find ui element with id : " + id);
  return nullptr;
}

Qel_UISystem_UIElement* Qel_UISystem_UIManager::GetUIElement(const std::string& id) const {
  return Find<Qel_UISystem_UIElement>(id);
}

Qel_UISystem_AnimatedUIElement* Qel_UISystem_UIManager::GetAnimatedUIElement(
    const std::string& id) const {
  return Find<Qel_UISystem_AnimatedUIElement>(id);
}

void Qel_UISystem_UIManager::ActivateUIElement(const std::string& id) {
  SetActiveUIElement(id, true);
}

void Qel_UISystem_UIManager::DeactivateUIElement(const std::string& id) {
  SetActiveUIElement(id, false);
}

void Qel_UISystem_UIManager::SetActiveUIElement(const std::string& id, bool isActive) {
  if (Qel_UISystem_UIElement* element = GetUIElement(id)) element->gameObject().SetActive(isActive);
}

}  // namespace cw
