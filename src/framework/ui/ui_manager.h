#pragma once
// The UI manager: which screen is current, and the look-up of UI elements by id.
//
//   Qel_UISystem_UIManager::Instance().SetScreen(ScreenCode::LevelEndWin);
//   if (auto* popUp = Qel_UISystem_UIManager::Instance().GetAnimatedUIElement("rvPopUp"))
//     popUp->Show();
//
// At its creation the manager collects every screen and element below its object
// (inactive ones included); elements created later are only found when they were
// added to the lists by hand. On its first frame it connects the screens and opens
// `startScreen`. While enabled it answers Qel_Events_UI_SetScreenEvent (the form
// with one value) and Qel_Events_UI_SetActiveUIElementEvent.

#include <string>
#include <vector>

#include "framework/events/callback_list.h"
#include "framework/events/event_subscriber.h"
#include "framework/patterns/singleton_mono.h"
#include "framework/ui/screen_code.h"
#include "platform/core/ref.h"

namespace cw {

class Qel_UISystem_UIScreen;
class Qel_UISystem_UIElement;
class Qel_UISystem_AnimatedUIElement;

class Qel_UISystem_UIManager : public Qel_Patterns_SingletonMono<Qel_UISystem_UIManager>,
                               public Qel_EventSystem_IEventSubscriber {
  CW_COMPONENT(Qel_UISystem_UIManager)

 public:
  // The callback type of the screen notifications.
  using UIAction = CallbackList<ScreenCode>;

  Qel_UISystem_UIManager() = default;
  Qel_UISystem_UIManager(const Qel_UISystem_UIManager&) = default;

  std::vector<Ref<Qel_UISystem_UIScreen>> uiScreens;
  std::vector<Ref<Qel_UISystem_UIElement>> uiElements;
  ScreenCode startScreen = ScreenCode::Start;

  UIAction ScreenOpened;
  UIAction ScreenClosed;

  ScreenCode currentScreen() const noexcept { return currentScreen_; }

  // Closes the current screen, then opens `screen`. Setting the current screen
  // again closes and reopens it.
  void SetScreen(ScreenCode screen);

  // The first listed element with that id, or nullptr (logged).
  Qel_UISystem_UIElement* GetUIElement(const std::string& id) const;
  // The first listed animated element with that id, or nullptr (logged).
  Qel_UISystem_AnimatedUIElement* GetAnimatedUIElement(const std::string& id) const;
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

}  // namespace cw
