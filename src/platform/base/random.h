#pragma once
// The game's seeded random source (xoshiro128**). One seed always gives one sequence, on every
// platform. Subsystems that need their own stream own a Random; everything else uses the
// process-wide stream through the static functions. Not thread-safe: use it from the frame loop.

#include <array>
#include <cstdint>

#include "platform/base/mathf.h"

namespace cw {

class Random {
 public:
  using State = std::array<std::uint32_t, 4>;

  explicit Random(std::uint64_t seed = 0) { Seed(seed); }

  void Seed(std::uint64_t seed);
  const State& state() const noexcept { return state_; }
  void SetState(const State& state);

  std::uint32_t NextUInt();
  // In [0,1], both ends included.
  float NextValue();
  // In [min,max], both ends included.
  float NextRange(float min, float max);
  // In [min,maxExclusive); min when maxExclusive <= min.
  int NextRange(int min, int maxExclusive);
  Vec3 NextInsideUnitSphere();
  Vec2 NextInsideUnitCircle();
  Vec3 NextOnUnitSphere();
  // Uniformly distributed over all rotations.
  Quat NextRotation();
  // Hue, saturation, value and alpha each drawn from their range.
  Color NextColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                     float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                     float alphaMin = 1.0f, float alphaMax = 1.0f);

  // --- the process-wide stream (seeded with 0 until InitState is called) ---
  static Random& Shared();
  static void InitState(std::uint64_t seed) { Shared().Seed(seed); }
  static float value() { return Shared().NextValue(); }
  static float Range(float min, float max) { return Shared().NextRange(min, max); }
  static int Range(int min, int maxExclusive) { return Shared().NextRange(min, maxExclusive); }
  static Vec3 insideUnitSphere() { return Shared().NextInsideUnitSphere(); }
  static Vec2 insideUnitCircle() { return Shared().NextInsideUnitCircle(); }
  static Vec3 onUnitSphere() { return Shared().NextOnUnitSphere(); }
  static Quat rotation() { return Shared().NextRotation(); }
  static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                        float saturationMax = 1.0f, float valueMin = 0.0f, float valueMax = 1.0f,
                        float alphaMin = 1.0f, float alphaMax = 1.0f) {
    return Shared().NextColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax,
                                 alphaMin, alphaMax);
  }

 private:
  State state_{};
};

}  // namespace cw
