/*
 * Evaluates keyframed curves and colour gradients by finding the keys around a time and
 * interpolating between them. SetKeys in both classes sorts by time, and the binary searches used
 * in evaluation depend on that order. AnimationCurve blends a segment with Hermite, while Gradient
 * runs EvaluateKeys once for colour and once for alpha and joins the results.
 */
#include "platform/base/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace cw {
namespace {

bool EarlierKey(const Keyframe& x, const Keyframe& y) {
  return x.time < y.time;
}

// Needs k1 to be later than k0, since it divides by the span; AnimationCurve::Evaluate picks its
// segments so that this holds.
float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
  const float span = k1.time - k0.time;
  const float m0 = k0.outTangent;
  const float m1 = k1.inTangent;
  // Tested before the blend because an infinite slope times a zero weight, as at the start of the
  // segment, would give NaN.
  if (std::isinf(m0) || std::isinf(m1)) return k0.value;
  const float s = (time - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The four weights belong to start value, start slope, end value and end slope. Halfway they are
  // 0.5, 0.125, 0.5 and -0.125, so flat keys of 0 and 10 give 5. Slopes are per unit time, hence
  // the factor span.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * span * m0 + h01 * k1.value + h11 * span * m1;
}

// Shared by colour and alpha keys: Blend interpolates between neighbours, Fixed returns the
// first key at or after `time` (the last key past the end).
template <typename Key, typename Value, typename Get, typename Mix>
Value EvaluateKeys(const std::vector<Key>& keys, GradientMode mode, float time, Value fallback,
                   Get get, Mix mix) {
  if (keys.empty()) return fallback;
  // A NaN time compares false with each key, so the search stops at the first one.
  const auto atOrAfter = std::lower_bound(keys.begin(), keys.end(), time,
                                          [](const Key& k, float t) { return k.time < t; });
  if (atOrAfter == keys.end()) return get(keys.back());
  // In Fixed mode with keys at 0.5 and 1.0, time 0.3 takes the key at 0.5 and time 0.7 the key at
  // 1.0. The begin test also makes sure that a key exists before this one.
  if (mode == GradientMode::Fixed || atOrAfter == keys.begin()) return get(*atOrAfter);
  const Key& before = *(atOrAfter - 1);
  const Key& after = *atOrAfter;
  const float span = after.time - before.time;
  // For keys at 0.2 and 0.6, time 0.3 gives t = 0.25.
  const float t = span > 0.0f ? (time - before.time) / span : 1.0f;
  return mix(get(before), get(after), t);
}

}  // namespace

// --- AnimationCurve -----------------------------------------------------------------------

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  const float span = timeEnd - timeStart;
  // Equal times would divide by zero, so the slope is then 0. Swapped end points still give the
  // same line, as the slope does not change and SetKeys sorts the keys.
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value, 0.0f, 0.0f}, {timeEnd, value, 0.0f, 0.0f}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Written so that a NaN time fails it too and reads as the first key.
  if (!(time > keys_.front().time)) return keys_.front().value;
  // Past this test time lies strictly before the last key, so the search below cannot return
  // end().
  if (time >= keys_.back().time) return keys_.back().value;
  // First key strictly after `time`; the one before it is at or before `time`, so the segment
  // has a positive span even when keys share a time.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
  return Hermite(*(next - 1), *next, time);
}

// The search lands on the first key not earlier than the new one, which is both the place to
// insert and the only place where a key of equal time needs looking for.
int AnimationCurve::AddKey(Keyframe key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierKey);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

// Both tangents are zero, so the curve levels out at the new key.
int AnimationCurve::AddKey(float time, float value) {
  return AddKey(Keyframe{time, value, 0, 0});
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
}

// The stable sort keeps keys of equal time in the order given. Unlike AddKey this allows such
// duplicates: between other keys, the curve jumps at that time from the first one's value to the
// last one's.
void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), EarlierKey);
  keys_ = std::move(keys);
}

// --- Gradient -----------------------------------------------------------------------------

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}},
      alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys,
                       std::vector<GradientAlphaKey> alphaKeys) {
  std::stable_sort(colorKeys.begin(), colorKeys.end(),
                   [](const auto& x, const auto& y) { return x.time < y.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(),
                   [](const auto& x, const auto& y) { return x.time < y.time; });
  colorKeys_ = std::move(colorKeys);
  alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color rgb = EvaluateKeys(
      colorKeys_, mode_, time, Color::white(), [](const GradientColorKey& k) { return k.color; },
      [](Color x, Color y, float t) { return LerpUnclamped(x, y, t); });
  const float alpha = EvaluateKeys(
      alphaKeys_, mode_, time, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
      [](float x, float y, float t) { return LerpUnclamped(x, y, t); });
  // Alpha comes from the alpha keys alone; whatever alpha the colour keys carry is overwritten
  // here.
  rgb.a = alpha;
  return rgb;
}

}  // namespace cw
