#pragma once
// Keyframed curves and colour gradients, as authored for animation and tint ramps.

#include <vector>

#include "platform/base/mathf.h"

namespace cw {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per unit time) arriving at and leaving the key. An infinite tangent on
  // either side of a segment makes it a step that holds the earlier key's value.
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

// A float curve over time: cubic Hermite between keys, held flat before the first key and after
// the last one.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line through (t0,v0) and (t1,v1).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // An S-shaped ramp with flat tangents at both ends.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  // 0 for a curve without keys; a NaN time gives the first key's value.
  float Evaluate(float time) const;

  // Inserts in time order and returns the new key's index; -1 (and no change) when a key
  // already sits at that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value);
  // Ignores an index out of range.
  void RemoveKey(int index);
  // Replaces every key; they are sorted by time.
  void SetKeys(std::vector<Keyframe> keys);

  const std::vector<Keyframe>& keys() const noexcept { return keys_; }
  int length() const noexcept { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

struct GradientColorKey {
  Color color;
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

enum class GradientMode {
  Blend,  // colours and alphas are interpolated between keys
  Fixed,  // each key holds from the previous key's time up to its own time
};

// Colour and alpha keys are evaluated separately and combined. A new gradient is opaque white.
class Gradient {
 public:
  Gradient();

  // Keys are sorted by time. An empty list evaluates as white / opaque.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

  Color Evaluate(float time) const;

  const std::vector<GradientColorKey>& colorKeys() const noexcept { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const noexcept { return alphaKeys_; }
  GradientMode mode() const noexcept { return mode_; }
  void SetMode(GradientMode mode) noexcept { mode_ = mode; }

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
  GradientMode mode_ = GradientMode::Blend;
};

}  // namespace cw
