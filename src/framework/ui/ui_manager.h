#pragma once
// The UI manager: which screen is current, and the look-up of UI elements by id.
//
//   qel::ui::UIManager::Instance().SetScreen(ScreenCode::LevelEndWin);
//   if (auto* popUp = qel::ui::UIManager::Instance().GetAnimatedUIElement("rvPopUp"))
//     popUp->Show();
//
// At its creation the manager collects every screen and element below its object
// (inactive ones included); elements created later are only found when they were
// added to the lists by hand. On its first frame it connects the screens and opens
// `startScreen`. While enabled it answers qel::events::ui::SetScreenEvent (the form
// with one value) and qel::events::ui::SetActiveUIElementEvent.

#include <string>
#include <vector>

#include "framework/events/callback_list.h"
#include "framework/events/event_subscriber.h"
#include "framework/patterns/singleton_mono.h"
#include "framework/ui/screen_code.h"
#include "platform/core/ref.h"

namespace cw::qel::ui {

class UIScreen;
class UIElement;
class AnimatedUIElement;

class UIManager : public qel::patterns::SingletonMono<UIManager>,
                  public qel::events::IEventSubscriber {
  CW_COMPONENT(UIManager, "Qel_UISystem_UIManager")

 public:
  // The callback type of the screen notifications.
  using UIAction = CallbackList<ScreenCode>;

  UIManager() = default;
  UIManager(const UIManager&) = default;

  std::vector<Ref<UIScreen>> uiScreens;
  std::vector<Ref<UIElement>> uiElements;
  ScreenCode startScreen = ScreenCode::Start;

  UIAction ScreenOpened;
  UIAction ScreenClosed;

  ScreenCode currentScreen() const noexcept { return currentScreen_; }

  // Closes the current screen, then opens `screen`. Setting the current screen
  // again closes and reopens it.
  void SetScreen(ScreenCode screen);

  // The first listed element with that id, or nullptr (logged).
  UIElement* GetUIElement(const std::string& id) const;
  // The first listed animated element with that id, or nullptr (logged).
  AnimatedUIElement* GetAnimatedUIElement(const std::string& id) const;
  void ActivateUIElement(const std::string& id);
  void DeactivateUIElement(const std::string& id);
  void SetActiveUIElement(const std::string& id, bool isActive);

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void UseThisInsteadOfCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  template <class T>
  T* Find(const std::string& id) const;

  ScreenCode currentScreen_ = ScreenCode::None;
};

}  // namespace cw::qel::ui
