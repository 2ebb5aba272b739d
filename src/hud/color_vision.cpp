/*
 * Finds offered colours that look too alike under the listed kinds of colour vision. SeenWith
 * simulates how a colour appears by applying a matrix in linear light, and PerceivedDifference
 * measures how far apart two colours are in Lab space. FindColorClashes combines the two for each
 * pair and vision. The functions keep no state.
 */
#include "hud/color_vision.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace cw {
namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

// Dichromat simulation matrices in linear RGB (severity 1 of the physiologically based model
// of Machado, Oliveira and Fernandes, 2009).
constexpr Matrix kDeuteranopia = {{{0.367322f, 0.860646f, -0.227968f},
                                   {0.280085f, 0.672501f, 0.047413f},
                                   {-0.011820f, 0.042940f, 0.968881f}}};
// In all three matrices each row sums to 1 within rounding, so greys stay grey. Negative entries
// can push a channel outside 0..1; pure red gives a blue of -0.003882 here, which ToSrgb clamps to
// 0.
constexpr Matrix kProtanopia = {{{0.152286f, 1.052583f, -0.204868f},
                                 {0.114503f, 0.786281f, 0.099216f},
                                 {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kTritanopia = {{{1.255528f, -0.076749f, -0.178779f},
                                 {-0.078411f, 0.930809f, 0.147602f},
                                 {0.004733f, 0.691367f, 0.303900f}}};

// Standard sRGB decoding, with a straight segment near black; 0.5 becomes about 0.214.
float ToLinear(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

float ToSrgb(float c) {
  c = std::clamp(c, 0.0f, 1.0f);
  return c <= 0.0031308f ? 12.92f * c : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// CIE Lab with the D65 white point, whose X and Z are the divisors. White gives a lightness of 100
// and black 0, both with a and b near 0. Alpha plays no part.
std::array<float, 3> Lab(const Color& srgb) {
  const float r = ToLinear(srgb.r), g = ToLinear(srgb.g), b = ToLinear(srgb.b);
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  // Below the threshold a straight line replaces the cube root, which is too steep near zero.
  auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
  const float fx = f(x), fy = f(y), fz = f(z);
  return {116.0f * fy - 16.0f, 500.0f * (fx - fy), 200.0f * (fy - fz)};
}

const Matrix* MatrixFor(ColorVision vision) {
  switch (vision) {
    case ColorVision::Deuteranopia:
      return &kDeuteranopia;
    case ColorVision::Protanopia:
      return &kProtanopia;
    case ColorVision::Tritanopia:
      return &kTritanopia;
    case ColorVision::Typical:
      break;
  }
  return nullptr;
}

}  // namespace

const char* ToString(ColorVision vision) {
  switch (vision) {
    case ColorVision::Typical:
      return "typical";
    case ColorVision::Deuteranopia:
      return "deuteranopia";
    case ColorVision::Protanopia:
      return "protanopia";
    case ColorVision::Tritanopia:
      return "tritanopia";
  }
  return "?";
}

Color SeenWith(const Color& color, ColorVision vision) {
  const Matrix* m = MatrixFor(vision);
  // Typical vision has no matrix, so the colour returns exactly as given, without the clamping the
  // other visions apply.
  if (m == nullptr) return color;
  const std::array<float, 3> in = {ToLinear(color.r), ToLinear(color.g), ToLinear(color.b)};
  std::array<float, 3> out{};
  for (int i = 0; i < 3; ++i) {
    out[i] = (*m)[i][0] * in[0] + (*m)[i][1] * in[1] + (*m)[i][2] * in[2];
  }
  return {ToSrgb(out[0]), ToSrgb(out[1]), ToSrgb(out[2]), color.a};
}

// Plain Euclidean distance in Lab: 0 for equal colours, about 100 between black and white.
float PerceivedDifference(const Color& a, const Color& b) {
  const auto la = Lab(a), lb = Lab(b);
  return std::sqrt((la[0] - lb[0]) * (la[0] - lb[0]) + (la[1] - lb[1]) * (la[1] - lb[1]) +
                   (la[2] - lb[2]) * (la[2] - lb[2]));
}

std::vector<ColorClash> FindColorClashes(const std::vector<OfferedColor>& offered,
                                         float minDifference) {
  std::vector<ColorClash> clashes;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    // Starting at i + 1 compares each pair once and never a colour with itself: four colours make
    // six pairs, fewer than two make none.
    for (std::size_t j = i + 1; j < offered.size(); ++j) {
      for (ColorVision vision : kColorVisions) {
        const float d = PerceivedDifference(SeenWith(offered[i].color, vision),
                                            SeenWith(offered[j].color, vision));
        // The limit itself is not a clash. A pair can be listed several times, once for each
        // vision that confuses it.
        if (d < minDifference) clashes.push_back({offered[i].type, offered[j].type, vision, d});
      }
    }
  }
  // Most alike first; entries with equal differences come in no fixed order.
  std::sort(clashes.begin(), clashes.end(),
            [](const ColorClash& x, const ColorClash& y) { return x.difference < y.difference; });
  return clashes;
}

}  // namespace cw
