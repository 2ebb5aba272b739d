#pragma once
// Base of the small show / hide animations of UI elements. An animated element
// plays them; one marked makeAuto also plays its show animation whenever it is
// enabled.
//
// Playing sets the start values at once and starts the tween after the delay.
// Starting one animation stops whatever this component was still playing, so a
// quick hide after a show does not fight the show. Every tween runs on unscaled
// time and dies with the component.

#include "framework/events/event_listener.h"
#include "platform/base/ease.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_rect.h"

namespace cw::qel::ui {

class AnimationBase : public qel::events::EventListener {
 public:
  bool makeAuto = false;
  float duration = 0.5f;
  Ease ease = Ease::InOutSine;
  float activationDelay = 0.0f;
  float deactivationDelay = 0.0f;

  virtual void SetActivateValues() {}
  virtual void StartActivateAnimation() {}
  virtual void PlayActivateAnim();
  virtual void SetDeactivateValues() {}
  virtual void StartDeactivateAnimation() {}
  virtual void PlayDeactivateAnim();

 protected:
  AnimationBase() = default;
  // A copy looks its own rectangle up again.
  AnimationBase(const AnimationBase& other)
      : qel::events::EventListener(other),
        makeAuto(other.makeAuto),
        duration(other.duration),
        ease(other.ease),
        activationDelay(other.activationDelay),
        deactivationDelay(other.deactivationDelay) {}

  void OnEnable() override;

  // The object's UI rectangle, looked up on first use; nullptr (logged) without one.
  RectTransform* rectTransform();
  // Puts a tween of this animation on unscaled time and under this component.
  template <class T>
  T Own(T tween) {
    tween.SetTarget(*this).SetUpdate(true);
    return tween;
  }

 private:
  void Play(void (AnimationBase::*setValues)(), void (AnimationBase::*start)(), float delay);

  Ref<RectTransform> rectTransform_;
  bool rectLookedUp_ = false;
};

}  // namespace cw::qel::ui
