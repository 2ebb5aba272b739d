#pragma once
// Presses an option of its bar by itself a moment after the bar is shown.
//
// It presses through the option's normal click path, so it only ever picks a
// free option: the one holding the first selection when that is unlocked, else
// the first unlocked option of the bar, else nothing (a locked option would
// otherwise ask for an advertisement nobody wanted).

#include <optional>

#include "hud/time_selector_per_level_type.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace cw {

template <class T1, class T2, class T3>
class AutomaticOptionChooser : public Component {
 public:
  float delay = 1.0f;
  Ref<T1> chooseBarControl;

  // The value to choose; none when there is nothing to choose.
  virtual std::optional<T2> GetFirstSelection() const = 0;

  // The option the chooser would press now, or nullptr.
  T3* OptionToPress() const {
    if (!chooseBarControl) return nullptr;
    const std::optional<T2> wanted = GetFirstSelection();
    if (!wanted) return nullptr;
    T3* match = nullptr;
    T3* firstFree = nullptr;
    for (T3* option : chooseBarControl->GetTheUiSelectObjectAllOption()) {
      const bool free = option->IsUnlocked();
      if (match == nullptr && option->GetOption() == *wanted) match = option;
      if (firstFree == nullptr && free) firstFree = option;
    }
    if (match == nullptr) return nullptr;
    return match->IsUnlocked() ? match : firstFree;
  }

  virtual void SelectOption(T3* option) {
    if (option == nullptr || !option->button) return;
    Debug::LogDebug("Selected button for option " + option->gameObject().name());
    option->button->Invoke();
  }

  float CurrentDelay() {
    if (const auto* selector = GetComponent<TimeSelectorPerLevelType>())
      delay = selector->GetDelay();
    return delay;
  }

 protected:
  AutomaticOptionChooser() = default;
  AutomaticOptionChooser(const AutomaticOptionChooser& other)
      : Component(other), delay(other.delay) {}

  void Awake() override { chooseBarControl = GetComponent<T1>(); }
  void OnEnable() override {
    pending_.Kill();
    Ref<AutomaticOptionChooser> self(this);
    pending_ = Tweens::DelayedCall(CurrentDelay(), [self] {
                 if (self) self->SelectOption(self->OptionToPress());
               }).SetTarget(*this);
  }
  void OnDisable() override { pending_.Kill(); }

 private:
  Tween pending_;
};

}  // namespace cw
