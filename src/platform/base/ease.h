#pragma once
// Easing functions for tweens: the classic Penner set plus the Flash family.
//
// Evaluate returns the eased progress for `elapsed` seconds of a `duration`-second tween:
// 0 at the start and 1 at the end (Back and Elastic pass beyond [0,1] in between).
// `elapsed` is clamped to [0,duration] (a NaN counts as the start); a duration of zero or less
// counts as finished.
//
// - Back: `overshootOrAmplitude` is the overshoot (1.70158 by default).
// - Elastic: `overshootOrAmplitude` is the amplitude (values below 1 count as 1) and `period`
//   the oscillation period in seconds; 0 picks 0.3 * duration (0.45 * duration for InOutElastic).
// - Flash: `overshootOrAmplitude` is the number of flashes: the value runs 0 -> 1 -> 0 ... that
//   many times, so an odd count ends at 1 and an even one back at 0 (a fractional count stops
//   part-way through the last flash). `period` in [-1,1] is the power: 0 keeps every flash at
//   full strength; towards 1 the flashes fade into the value the tween ends on; towards -1 they
//   start weak and grow to full strength. InFlash/OutFlash/InOutFlash shape each flash with the
//   quadratic in/out/in-out curve.
// - Unset, and INTERNAL_Custom without a custom function, evaluate as OutQuad.

#include <functional>
#include <optional>
#include <string_view>

namespace cw {

class AnimationCurve;

enum class Ease {
  Unset,
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
  INTERNAL_Custom,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// A custom ease: (elapsed, duration, overshootOrAmplitude, period) -> eased progress.
using EaseFunction = std::function<float(float, float, float, float)>;

float Evaluate(Ease ease, float elapsed, float duration,
               float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);
// As above; INTERNAL_Custom calls `custom` (when set) with the unclamped arguments.
float Evaluate(Ease ease, const EaseFunction& custom, float elapsed, float duration,
               float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// Uses a curve as the ease: the tween's progress is mapped onto the span from the curve's first
// key to its last, and the curve's value there is the eased progress.
float EvaluateCurve(const AnimationCurve& curve, float elapsed, float duration);
// The same, packaged as a custom ease (the curve is copied).
EaseFunction CurveEase(const AnimationCurve& curve);

// Names as written in data: "Linear", "InOutSine", "OutBack", ...
std::string_view EaseName(Ease ease);
// Exact, case-sensitive match of EaseName; nullopt for anything else.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace cw
