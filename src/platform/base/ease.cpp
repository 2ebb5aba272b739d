/*
 * Maps a tween's elapsed time to eased progress. Evaluate reduces the time to a fraction p in 0..1
 * with Progress, then picks a formula by ease, leaving the elastic, bounce and flash shapes to
 * helpers. Custom functions receive the raw times instead, so the one made by CurveEase does its
 * own clamping through EvaluateCurve. The name table serves lookups in both directions.
 */
#include "platform/base/ease.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/base/curve.h"
#include "platform/base/mathf.h"

namespace cw {
namespace {

constexpr float kHalfPi = 0.5f * kPi;

// Indexed by the enum's value, so the names must stay in the order of Ease. A missing name would
// still compile and leave an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::INTERNAL_Custom) + 1> kNames = {
    "Unset",          "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",        "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",       "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",        "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic",     "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",      "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
    "INTERNAL_Custom"};

float Progress(float elapsed, float duration) {
  // Written as a negated test so that a NaN duration also counts as finished.
  if (!(duration > 0.0f)) return 1.0f;
  const float p = elapsed / duration;
  if (std::isnan(p)) return 0.0f;  // std::clamp would let it through
  return std::clamp(p, 0.0f, 1.0f);
}

// Clamps at zero because the root of a negative number would be NaN.
float SafeSqrt(float x) {
  return std::sqrt(std::max(x, 0.0f));
}

float OutQuad(float p) {
  return -p * (p - 2.0f);
}

// Two parabolas that meet at 0.5. For p = 0.75, q goes from 1.5 to 0.5 and the result is 0.875.
float InOutQuad(float p) {
  float q = p * 2.0f;
  if (q < 1.0f) return 0.5f * q * q;
  q -= 1.0f;
  return -0.5f * (q * (q - 2.0f) - 1.0f);
}

// Four arcs of the same parabola, each moved to its own centre and raised to its own low point. As
// 7.5625 is 2.75 squared, the first arc reaches 1 at p = 1/2.75. For p = 0.5 the second arc gives
// 0.765625.
float OutBounce(float p) {
  if (p < 1.0f / 2.75f) return 7.5625f * p * p;
  if (p < 2.0f / 2.75f) {
    p -= 1.5f / 2.75f;
    return 7.5625f * p * p + 0.75f;
  }
  if (p < 2.5f / 2.75f) {
    p -= 2.25f / 2.75f;
    return 7.5625f * p * p + 0.9375f;
  }
  p -= 2.625f / 2.75f;
  return 7.5625f * p * p + 0.984375f;
}

// OutBounce mirrored in both time and value, so p = 0.5 gives 1 - 0.765625 = 0.234375.
float InBounce(float p) {
  return 1.0f - OutBounce(1.0f - p);
}

// Elastic phase shift for an amplitude; amplitudes below 1 are raised to 1.
float ElasticShift(float& amplitude, float period) {
  // The amplitude is a reference, so the caller goes on with the raised value. Below 1 the asin
  // further down would be NaN; at exactly 1 it gives the same quarter period as here.
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    return period / 4.0f;
  }
  return period / kTwoPi * std::asin(1.0f / amplitude);
}

float Elastic(Ease ease, float p, float duration, float amplitude, float period) {
  // The ends are returned exactly, because the decaying factor only falls to 2^-10 and would leave
  // a small error.
  if (p <= 0.0f) return 0.0f;
  if (p >= 1.0f) return 1.0f;
  const float base = ease == Ease::InOutElastic ? 0.45f : 0.3f;
  // P is the period as a fraction of the tween: 0.5 seconds in a 2-second tween gives 0.25.
  const float P = period == 0.0f ? base : period / duration;
  const float s = ElasticShift(amplitude, P);
  // The shift s makes the wave equal -1/amplitude at q = 0. This lets OutElastic start at 0 and
  // the two halves of InOutElastic meet at 0.5, whatever the amplitude.
  auto wave = [&](float q) { return std::sin((q - s) * kTwoPi / P); };
  switch (ease) {
    case Ease::InElastic: {
      const float q = p - 1.0f;
      return -(amplitude * std::pow(2.0f, 10.0f * q) * wave(q));
    }
    case Ease::OutElastic:
      return amplitude * std::pow(2.0f, -10.0f * p) * wave(p) + 1.0f;
    default: {
      const float q = p * 2.0f - 1.0f;
      if (q < 0.0f) return -0.5f * amplitude * std::pow(2.0f, 10.0f * q) * wave(q);
      return amplitude * std::pow(2.0f, -10.0f * q) * wave(q) * 0.5f + 1.0f;
    }
  }
}

float FlashShape(Ease ease, float h) {
  switch (ease) {
    case Ease::InFlash:
      return h * h;
    case Ease::OutFlash:
      return OutQuad(h);
    case Ease::InOutFlash:
      return InOutQuad(h);
    default:
      return h;
  }
}

// The undamped flash: rises on odd flashes, falls on even ones.
float FlashWave(Ease ease, float p, float flashes) {
  // With 3 flashes, p = 0.6 gives phase 1.8, step 2 and f = 0.8; step 2 falls, so the shape is
  // read at 0.2. A whole phase belongs to the flash it ends, so phase 1 is the peak of the first.
  const float phase = p * flashes;
  const float step = std::max(1.0f, std::ceil(phase));
  const float f = phase - (step - 1.0f);
  const bool rising = std::fmod(step, 2.0f) == 1.0f;
  return FlashShape(ease, rising ? f : 1.0f - f);
}

float Flash(Ease ease, float p, float flashes, float power) {
  // The negated test turns NaN, as well as zero or a negative count, into a single flash.
  if (!(flashes > 0.0f)) flashes = 1.0f;
  power = std::clamp(power, -1.0f, 1.0f);
  const float wave = FlashWave(ease, p, flashes);
  if (power > 0.0f) {
    // The distance from the final value shrinks as p grows. With 2 flashes and power 1, rest is 0
    // and p = 0.25 gives 0.5 * 0.75 = 0.375.
    const float rest = FlashWave(ease, 1.0f, flashes);
    return rest + (wave - rest) * (1.0f - power * p);
  }
  // The factor climbs from 1 + power at the start to 1 at the end: with power -1 and 2 flashes, p
  // = 0.25 gives 0.5 * 0.25 = 0.125.
  if (power < 0.0f) return wave * (1.0f + power * (1.0f - p));
  return wave;
}

}  // namespace

float Evaluate(Ease ease, float elapsed, float duration, float overshootOrAmplitude, float period) {
  const float p = Progress(elapsed, duration);
  const float o = overshootOrAmplitude;
  switch (ease) {
    case Ease::Linear:
      return p;
    case Ease::InSine:
      return 1.0f - std::cos(p * kHalfPi);
    case Ease::OutSine:
      return std::sin(p * kHalfPi);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * p) - 1.0f);
    case Ease::InQuad:
      return p * p;
    case Ease::InOutQuad:
      return InOutQuad(p);
    case Ease::InCubic:
      return p * p * p;
    case Ease::OutCubic: {
      const float q = p - 1.0f;
      return q * q * q + 1.0f;
    }
    case Ease::InOutCubic: {
      float q = p * 2.0f;
      if (q < 1.0f) return 0.5f * q * q * q;
      q -= 2.0f;
      return 0.5f * (q * q * q + 2.0f);
    }
    case Ease::InQuart:
      return p * p * p * p;
    case Ease::OutQuart: {
      const float q = p - 1.0f;
      return 1.0f - q * q * q * q;
    }
    case Ease::InOutQuart: {
      float q = p * 2.0f;
      if (q < 1.0f) return 0.5f * q * q * q * q;
      q -= 2.0f;
      return -0.5f * (q * q * q * q - 2.0f);
    }
    case Ease::InQuint:
      return p * p * p * p * p;
    case Ease::OutQuint: {
      const float q = p - 1.0f;
      return q * q * q * q * q + 1.0f;
    }
    case Ease::InOutQuint: {
      float q = p * 2.0f;
      if (q < 1.0f) return 0.5f * q * q * q * q * q;
      q -= 2.0f;
      return 0.5f * (q * q * q * q * q + 2.0f);
    }
    case Ease::InExpo:
      // The power is still 2^-10 at p = 0, so the start is set to 0 by hand; the other Expo cases
      // fix their ends likewise.
      return p == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (p - 1.0f));
    case Ease::OutExpo:
      return p == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * p);
    case Ease::InOutExpo: {
      if (p == 0.0f) return 0.0f;
      if (p == 1.0f) return 1.0f;
      const float q = p * 2.0f;
      if (q < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (q - 1.0f));
      return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (q - 1.0f)));
    }
    case Ease::InCirc:
      return 1.0f - SafeSqrt(1.0f - p * p);
    case Ease::OutCirc: {
      const float q = p - 1.0f;
      return SafeSqrt(1.0f - q * q);
    }
    case Ease::InOutCirc: {
      float q = p * 2.0f;
      if (q < 1.0f) return -0.5f * (SafeSqrt(1.0f - q * q) - 1.0f);
      q -= 2.0f;
      return 0.5f * (SafeSqrt(1.0f - q * q) + 1.0f);
    }
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, p, duration, o, period);
    case Ease::InBack:
      // Negative while p is below o / (o + 1), about 0.63 for the default overshoot, which is the
      // pull back before the move; p = 0.5 gives about -0.088.
      return p * p * ((o + 1.0f) * p - o);
    case Ease::OutBack: {
      const float q = p - 1.0f;
      return q * q * ((o + 1.0f) * q + o) + 1.0f;
    }
    case Ease::InOutBack: {
      // Both halves use the same scaled overshoot and meet at 0.5 whatever its value, as s cancels
      // out at q = 1 and at q = -1.
      const float s = o * 1.525f;
      float q = p * 2.0f;
      if (q < 1.0f) return 0.5f * (q * q * ((s + 1.0f) * q - s));
      q -= 2.0f;
      return 0.5f * (q * q * ((s + 1.0f) * q + s) + 2.0f);
    }
    case Ease::InBounce:
      return InBounce(p);
    case Ease::OutBounce:
      return OutBounce(p);
    case Ease::InOutBounce:
      // Each half plays a full bounce at half height: p = 0.25 gives InBounce(0.5) * 0.5, about
      // 0.117.
      return p < 0.5f ? InBounce(p * 2.0f) * 0.5f : OutBounce(p * 2.0f - 1.0f) * 0.5f + 0.5f;
    case Ease::Flash:
    case Ease::InFlash:
    case Ease::OutFlash:
    case Ease::InOutFlash:
      return Flash(ease, p, o, period);
    // These cases leave the switch for the OutQuad below, as does a value outside the enum, which
    // matches no case.
    case Ease::Unset:
    case Ease::OutQuad:
    case Ease::INTERNAL_Custom:
      break;
  }
  return OutQuad(p);
}

float Evaluate(Ease ease, const EaseFunction& custom, float elapsed, float duration,
               float overshootOrAmplitude, float period) {
  // Calling an empty std::function throws, so an unset custom ease goes on to the plain overload
  // and ends as OutQuad.
  if (ease == Ease::INTERNAL_Custom && custom) {
    return custom(elapsed, duration, overshootOrAmplitude, period);
  }
  return Evaluate(ease, elapsed, duration, overshootOrAmplitude, period);
}

float EvaluateCurve(const AnimationCurve& curve, float elapsed, float duration) {
  // Must come first, since front() and back() are undefined on an empty vector.
  if (curve.length() == 0) return 0.0f;
  const float start = curve.keys().front().time;
  const float end = curve.keys().back().time;
  // For keys running from time 1 to time 3, a half-finished tween reads the curve at 2.
  return curve.Evaluate(start + (end - start) * Progress(elapsed, duration));
}

// Capturing by value lets the returned function outlive the curve passed in, and later edits to
// that curve do not reach it.
EaseFunction CurveEase(const AnimationCurve& curve) {
  return [curve](float elapsed, float duration, float, float) {
    return EvaluateCurve(curve, elapsed, duration);
  };
}

std::string_view EaseName(Ease ease) {
  // A negative value becomes a huge index when cast, so the one upper bound check covers both
  // ends.
  const auto index = static_cast<size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

// A linear scan in which the position of the match is itself the enum value.
std::optional<Ease> EaseFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace cw
