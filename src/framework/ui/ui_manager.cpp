/*
 * Collects screens and elements from the hierarchy, announces screen changes through two callback
 * lists, and finds elements by id. Collection fills the lists that Start and the look-ups read,
 * and events are handled only between OnEnable and OnDisable.
 */
#include "framework/ui/ui_manager.h"

#include <algorithm>

#include "framework/events/ui_events.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/ui_screen.h"
#include "platform/base/log.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(UIManager);

namespace {
// Appends only what is not listed yet, so entries added by hand stay in front and win a look-up
// when ids repeat.
template <class T>
void CollectMissing(const GameObject& root, std::vector<Ref<T>>& list) {
  for (T* found : root.GetComponentsInChildren<T>(true)) {
    const bool listed = std::any_of(list.begin(), list.end(),
                                    [found](const Ref<T>& r) { return r.get() == found; });
    if (!listed) list.emplace_back(found);
  }
}
}  // namespace

void UIManager::UseThisInsteadOfCreate() {
  CollectMissing(gameObject(), uiScreens);
  CollectMissing(gameObject(), uiElements);
}

void UIManager::OnEnable() {
  SubscribeEvents();
}

void UIManager::OnDisable() {
  UnsubscribeEvents();
}

void UIManager::SubscribeEvents() {
  qel::events::ui::SetScreenEvent::Subscribe(this, &UIManager::SetScreen);
  qel::events::ui::SetActiveUIElementEvent::Subscribe(this, &UIManager::SetActiveUIElement);
}

void UIManager::UnsubscribeEvents() {
  qel::events::ui::SetScreenEvent::Unsubscribe(this, &UIManager::SetScreen);
  qel::events::ui::SetActiveUIElementEvent::Unsubscribe(this, &UIManager::SetActiveUIElement);
}

void UIManager::Start() {
  // SetScreen closes the current screen first, so the first ScreenClosed names the start screen
  // instead of None.
  currentScreen_ = startScreen;
  // Screens are connected before SetScreen so that they can receive the first notifications.
  for (const Ref<UIScreen>& screen : uiScreens) {
    if (screen) screen->ConnectTo(*this);
  }
  SetScreen(startScreen);
}

void UIManager::SetScreen(ScreenCode screen) {
  // Listeners to ScreenClosed still read the old screen from currentScreen(); listeners to
  // ScreenOpened read the new one.
  ScreenClosed.Invoke(currentScreen_);
  currentScreen_ = screen;
  ScreenOpened.Invoke(currentScreen_);
}

// An element with the right id but another type is passed over and the search goes on. The error
// is therefore also logged when the id exists only on elements of other types.
template <class T>
T* UIManager::Find(const std::string& id) const {
  for (const Ref<UIElement>& ref : uiElements) {
    UIElement* element = ref.get();
    if (element == nullptr || element->id != id) continue;
    if (T* typed = dynamic_cast<T*>(element)) return typed;
  }
  Debug::LogError("Can't find ui element with id : " + id);
  return nullptr;
}

UIElement* UIManager::GetUIElement(const std::string& id) const {
  return Find<UIElement>(id);
}

AnimatedUIElement* UIManager::GetAnimatedUIElement(const std::string& id) const {
  return Find<AnimatedUIElement>(id);
}

void UIManager::ActivateUIElement(const std::string& id) {
  SetActiveUIElement(id, true);
}

void UIManager::DeactivateUIElement(const std::string& id) {
  SetActiveUIElement(id, false);
}

void UIManager::SetActiveUIElement(const std::string& id, bool isActive) {
  if (UIElement* element = GetUIElement(id)) element->gameObject().SetActive(isActive);
}

}  // namespace cw::qel::ui
