#pragma once
// Flies a camera of its own from the current view to a named view along a curve
// through a middle point, looking at a point on the way, then cuts to the target.

#include <string>

#include "framework/patterns/singleton_mono.h"
#include "platform/base/curve.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class CameraBlender : public qel::patterns::SingletonMono<CameraBlender> {
  CW_COMPONENT(CameraBlender)

 public:
  CameraBlender() = default;
  CameraBlender(const CameraBlender&) = default;

  Ref<GameObject> blendCamera;  // carries a camera controller of the camera system
  Ref<GameObject> middlePosition;
  Ref<GameObject> lookAtPosition;
  AnimationCurve animationCurve = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);

  // Flies to the camera `targetCode` of the camera system over `blendDuration` seconds; with
  // `lookAt` the flying camera keeps facing lookAtPosition.
  void Blend(const std::string& targetCode, float blendDuration, bool lookAt);
  bool flying() const noexcept { return flying_; }

 private:
  Routine Fly(float duration, bool lookAt);

  std::string _targetCode;
  Ref<GameObject> _targetPosition;
  RoutineHandle flight_;
  bool flying_ = false;
};

}  // namespace cw
