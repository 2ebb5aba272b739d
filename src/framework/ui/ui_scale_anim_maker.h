#pragma once
// Pops an object in: at its execution moment (or when asked by id) the local
// scale jumps to `startScale` and tweens to `targetScale` over `animTime` after
// `delay` seconds, on unscaled time.

#include <string>

#include "framework/state/time_based_executor.h"
#include "platform/base/mathf.h"
#include "platform/tween/tween.h"

namespace cw::qel::ui {

class UIScaleAnimMaker : public qel::execute::TimeBasedExecutor {
  CW_COMPONENT(UIScaleAnimMaker, "Qel_UIComponents_Animation_UIScaleAnimMaker")

 public:
  UIScaleAnimMaker() = default;
  // A copy does not take over the original's running pop.
  UIScaleAnimMaker(const UIScaleAnimMaker& other)
      : qel::execute::TimeBasedExecutor(other),
        startScale(other.startScale),
        targetScale(other.targetScale),
        animTime(other.animTime),
        delay(other.delay),
        id(other.id) {}

  Vec3 startScale{0.0f};
  Vec3 targetScale{1.0f};
  float animTime = 1.0f;
  float delay = 0.0f;
  std::string id;

  // Restarts the pop (a pop still running is dropped).
  void Execute() override;
  // Execute, when `targetId` is this maker's id.
  void OnScaleAnim(const std::string& targetId);

 private:
  Tween scaleTween_;
};

}  // namespace cw::qel::ui
