/*
 * Expands a 64-bit seed into four 32-bit words and steps them to produce all the random values.
 * The other draws go through NextUInt, directly or by way of NextValue and NextRange, so each one
 * advances the same state and shifts what later draws return. Rejection loops take a varying
 * number of steps. Seed and SetState both keep the state from becoming all zero, which the step
 * function could never leave.
 */
#include "platform/base/random.h"

#include <algorithm>
#include <cmath>

namespace cw {
namespace {

// Advances x in place, so two calls on the same variable give two different, well-mixed words.
std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must stay within 1 to 31: a k of 0 would shift right by 32, which is undefined for a 32-bit
// value.
constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

bool AllZero(const Random::State& s) {
  return (s[0] | s[1] | s[2] | s[3]) == 0;
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = SplitMix64(x);
  const std::uint64_t b = SplitMix64(x);
  state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
            static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
  if (AllZero(state_)) state_[0] = 1;
}

void Random::SetState(const State& state) {
  // The all-zero state would only ever produce zeros.
  if (AllZero(state)) {
    Seed(0);
    return;
  }
  state_ = state;
}

std::uint32_t Random::NextUInt() {
  const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
  // Taken before state_[1] changes below; the xor steps depend on this exact order.
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = Rotl(state_[3], 11);
  return result;
}

float Random::NextValue() {
  // 24 bits give every value a float can hold exactly, and 1 itself.
  return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

float Random::NextRange(float min, float max) {
  return min + (max - min) * NextValue();
}

int Random::NextRange(int min, int maxExclusive) {
  // An empty range returns without drawing, so the state does not advance.
  if (maxExclusive <= min) return min;
  // Subtracts in 64 bits because the distance between two ints can exceed INT_MAX.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Lemire's multiply-and-reject: unbiased for any span.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * span;
  auto low = static_cast<std::uint32_t>(m);
  if (low < span) {
    // This is 2^32 mod span, always below span, so the division is needed only when low < span.
    // For span 6 it is 4: draws with low 0 to 3 are repeated, leaving each result equally many
    // draws.
    const std::uint32_t threshold = (0u - span) % span;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * span;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

Vec3 Random::NextInsideUnitSphere() {
  // Redraws points from the enclosing cube until one falls inside; about 52% do.
  for (;;) {
    const Vec3 p(NextRange(-1.0f, 1.0f), NextRange(-1.0f, 1.0f), NextRange(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec2 Random::NextInsideUnitCircle() {
  for (;;) {
    const Vec2 p(NextRange(-1.0f, 1.0f), NextRange(-1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

Vec3 Random::NextOnUnitSphere() {
  // A uniform z gives uniform area, since sphere slices of equal height have equal surface.
  const float z = NextRange(-1.0f, 1.0f);
  const float phi = NextRange(0.0f, kTwoPi);
  const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return glm::normalize(Vec3(r * std::cos(phi), r * std::sin(phi), z));
}

Quat Random::NextRotation() {
  const float u1 = NextValue();
  const float u2 = NextValue() * kTwoPi;
  const float u3 = NextValue() * kTwoPi;
  // a and b satisfy a² + b² = 1, so the four components form a unit quaternion; Quat takes w
  // first.
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  return glm::normalize(
      Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

Color Random::NextColorHSV(float hueMin, float hueMax, float saturationMin, float saturationMax,
                           float valueMin, float valueMax, float alphaMin, float alphaMax) {
  const float h = LerpUnclamped(hueMin, hueMax, NextValue());
  const float s = LerpUnclamped(saturationMin, saturationMax, NextValue());
  const float v = LerpUnclamped(valueMin, valueMax, NextValue());
  Color c = HSVToRGB(h, s, v);
  c.a = LerpUnclamped(alphaMin, alphaMax, NextValue());
  return c;
}

Random& Random::Shared() {
  static Random shared(0);
  return shared;
}

}  // namespace cw
