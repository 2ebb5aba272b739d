#pragma once
// How a value smoother moves its value toward the target.

#include "platform/base/mathf.h"

namespace cw {

enum class SpeedCalculatorType {
  SmoothDamp = 0,  // critically damped spring with time constant smoothTime
  Linear = 1,      // at `speed` units per second, stopping exactly on the target
  Direct = 2,      // jumps to the target
};

// One step of a smoother of any value type (float, Vec3).
template <class T>
T SmoothTowards(SpeedCalculatorType type, T current, T target, T& velocity, float smoothTime,
                float speed, float deltaTime) {
  switch (type) {
    case SpeedCalculatorType::SmoothDamp:
      return SmoothDamp(current, target, velocity, smoothTime, deltaTime);
    case SpeedCalculatorType::Linear:
      return MoveTowards(current, target, speed * deltaTime);
    case SpeedCalculatorType::Direct:
      return target;
  }
  return target;
}

}  // namespace cw
