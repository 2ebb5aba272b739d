#pragma once
// How a value smoother moves its value toward the target.

namespace cw {

enum class SpeedCalculatorType {
  SmoothDamp = 0,  // critically damped spring with time constant smoothTime
  Linear = 1,      // at `speed` units per second, stopping exactly on the target
  Direct = 2,      // jumps to the target
};

}  // namespace cw
