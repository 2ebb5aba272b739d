#pragma once
// One option button of a choice bar. It knows its value, can be locked until a
// day of play, and can be unlocked early by watching a rewarded advertisement
// (remembered in the stored settings under the option's event name).
//
// Authoring: `lock` is the lock overlay (its first Text child shows the unlock
// message), `lockByAdsObject` the advertisement badge, `outline` a graphic
// whose alpha shows the selection, `animator` an attention animation enabled
// on locked options.

#include <functional>
#include <string>

#include "framework/ui/ui_button_component.h"
#include "hud/hud_ads.h"
#include "hud/hud_level.h"
#include "hud/ui_choose_bar_interface.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/ref.h"
#include "platform/io/settings.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_text.h"

namespace cw {

// The parts of an option that do not depend on its value.
class UiSelectObjectBase : public qel::ui::UIButton {
 public:
  int unlockAtDay = 1;
  bool onlyAdsCanUnlock = false;
  Ref<GameObject> lock;
  Ref<GameObject> lockByAdsObject;
  Ref<Animator> animator;
  Ref<Graphic> outline;

  // The option's identity for advertisements and its stored unlock flag.
  virtual std::string GetEventName() const = 0;

  int optionNumber() const noexcept { return optionNumber_; }
  IUIChooseBarControl* uiChooseBar() const noexcept { return uiChooseBar_; }

  // Free: not ads-only and the day is reached, or unlocked by an advertisement.
  bool IsUnlocked() const { return (!onlyAdsCanUnlock && IsUnlockedByDay()) || IsUnlockedByAds(); }
  // True without a level controller.
  bool IsUnlockedByDay() const {
    const HudLevel* level = HudSession::Current();
    return level == nullptr || level->dayNumber >= unlockAtDay;
  }
  bool IsUnlockedByAds() const {
    const std::string key = GetEventName();
    return !key.empty() && PlayerPrefs::GetInt(key, 0) != 0;
  }
  void SetUnlockedByAds(bool value) {
    const std::string key = GetEventName();
    if (key.empty()) {
      Debug::LogWarning("UiSelectObject: an option without an event name cannot store an unlock");
      return;
    }
    if (!PlayerPrefs::SetInt(key, value ? 1 : 0)) {
      Debug::LogError("UiSelectObject: the unlock of " + key + " could not be stored");
    }
  }
  // The lock overlay is shown.
  bool IsLock() const { return lock && lock->activeSelf(); }
  // Locked, and only an advertisement can free it.
  bool IsAdsLock() const { return onlyAdsCanUnlock && !IsUnlockedByAds(); }

  // The lock label: empty for ads-only options, else "UNLOCK ON DAY n".
  std::string LockMessage() const {
    return onlyAdsCanUnlock ? std::string() : "UNLOCK ON DAY " + std::to_string(unlockAtDay);
  }
  // Where advertisements of this option are reported, and the level number with them.
  std::string AdLocation() const {
    const HudLevel* level = HudSession::Current();
    return (level != nullptr ? level->levelTypeName : std::string()) + GetEventName();
  }
  static int AdLevelNumber() {
    const HudLevel* level = HudSession::Current();
    return (level != nullptr ? level->currentLevel : 0) + 1;
  }

  virtual void Init(int optionNumber, IUIChooseBarControl* bar) {
    optionNumber_ = optionNumber;
    uiChooseBar_ = bar;
    if (!button) button = GetComponent<Button>();
  }
  virtual void UseInsteadCreate() {
    SetOutline(0.0f);
    if (IsUnlocked()) {
      SetUnlocked();
    } else {
      SetLocked();
    }
  }
  virtual void SetLocked() {
    SetActive(lockByAdsObject, true);
    SetLock(true);
    if (Text* label = LockLabel()) label->text = LockMessage();
    SetRewardedAdImpression();
    if (animator && optionNumber_ % 2 == 0) animator->SetEnabled(true);
  }
  virtual void SetRewardedAdImpression() { HudAds::Impression(AdLocation(), AdLevelNumber()); }
  virtual void SetUnlocked() {
    SetActive(lockByAdsObject, false);
    SetLock(false);
  }
  void SetLock(bool shown) { SetActive(lock, shown); }
  // Another option of the bar was chosen.
  virtual void SomeOptionSelecetd() { SetOutline(0.0f); }
  virtual void OnRewarded() {
    SetActive(lockByAdsObject, false);
    SetLock(false);
    SetUnlockedByAds(true);
    SetOutline(1.0f);
    if (animator) animator->SetEnabled(false);
  }
  bool IsSelected() const { return outline && outline->color.a > 0.5f; }

 protected:
  UiSelectObjectBase() = default;
  UiSelectObjectBase(const UiSelectObjectBase& other)
      : qel::ui::UIButton(other),
        unlockAtDay(other.unlockAtDay),
        onlyAdsCanUnlock(other.onlyAdsCanUnlock) {}

  void SetOutline(float alpha) {
    if (outline) outline->color.a = alpha;
  }
  static void SetActive(const Ref<GameObject>& object, bool value) {
    if (object) object->SetActive(value);
  }
  Text* LockLabel() const { return lock ? lock->GetComponentInChildren<Text>(true) : nullptr; }

 private:
  int optionNumber_ = 0;
  IUIChooseBarControl* uiChooseBar_ = nullptr;
};

template <class T>
class UiSelectObject : public UiSelectObjectBase {
 public:
  using Value = T;
  using Action = std::function<void(const T&)>;

  virtual T GetOption() const = 0;
  // Only some options can take a new value; the others log an error.
  virtual void SetOption(const T& value) {
    (void)value;
    Debug::LogError("UiSelectObject: " + std::string(ClassName()) + " cannot change its option");
  }

  // Installs the click path on the option's button.
  virtual void SetListener(Action action) {
    if (!button) return;
    Ref<UiSelectObject<T>> self(this);
    button->onClick.AddListener([self, action] {
      if (self) self->Click(action);
    });
  }

  // The click path: a free option is chosen at once; a locked one asks for an
  // advertisement and is chosen (and unlocked for good) only when it was watched.
  void Click(const Action& action) {
    if (IsUnlocked()) {
      if (action) action(GetOption());
      SetOutline(1.0f);
      return;
    }
    Ref<UiSelectObject<T>> self(this);
    HudAds::Rewarded(
        [self, action] {
          if (!self) return;
          if (action) action(self->GetOption());
          self->OnRewarded();
        },
        AdLocation(), AdLevelNumber());
  }

 protected:
  UiSelectObject() = default;
  UiSelectObject(const UiSelectObject&) = default;
};

}  // namespace cw
