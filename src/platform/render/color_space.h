#pragma once
// Colour spaces. Colours are authored as they look on screen (sRGB); lighting, blending and
// the glow add up light in linear space, and the tone map brings the sum back to what a
// screen shows. These are the CPU forms; the shaders carry the same formulas.

#include <algorithm>
#include <cmath>

#include "platform/base/mathf.h"

namespace cw {

// Values above 1 (HDR colours) continue the curve.
inline float SrgbToLinear(float c) {
  if (c <= 0.04045f) return c / 12.92f;
  return std::pow((c + 0.055f) / 1.055f, 2.4f);
}
inline float LinearToSrgb(float c) {
  if (c <= 0.0031308f) return std::max(c, 0.0f) * 12.92f;
  return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}
// rgb converted, alpha kept.
inline Color SrgbToLinear(Color c) {
  return {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b), c.a};
}
inline Color LinearToSrgb(Color c) {
  return {LinearToSrgb(c.r), LinearToSrgb(c.g), LinearToSrgb(c.b), c.a};
}

// The filmic curve of the resolve pass (linear in, linear out, 0..1). Up to 0.8 it is the
// identity, so an unlit colour shows as authored; from there the shoulder rolls
// highlights off towards white and takes some saturation with them, the way film does,
// instead of clipping each channel.
inline Color FilmicToneMap(Color c) {
  constexpr float kStart = 0.8f;
  constexpr float kDesaturation = 0.15f;
  const Color out = c;
  const float peak = std::max({out.r, out.g, out.b});
  if (peak < kStart) return out;
  const float d = 1.0f - kStart;
  const float newPeak = 1.0f - d * d / (peak + d - kStart);
  const float scale = newPeak / peak;
  const float g = 1.0f - 1.0f / (kDesaturation * (peak - newPeak) + 1.0f);
  auto channel = [&](float v) { return Lerp(v * scale, newPeak, g); };
  return {channel(out.r), channel(out.g), channel(out.b), c.a};
}

}  // namespace cw
