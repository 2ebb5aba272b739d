/*
 * Turns a newest-first list of layer colours into a fixed-step gradient, bakes gradients into
 * pixel rows, and finds the layer at a given distance from the axis. The gradient and the distance
 * lookup run in opposite directions: gradient position 0 is the outer surface, while distance 0 is
 * the axis.
 */
#include "candles/shaping/layer_gradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/texture.h"

namespace cw {
namespace {

std::uint8_t ToByte(float v) {
  const float scaled = std::clamp(v, 0.0f, 1.0f) * 255.0f;
  return static_cast<std::uint8_t>(std::nearbyint(scaled));  // the default rounding: half to even
}

}  // namespace

Gradient CreateLayerGradient(std::span<const ColorData> colors, int layerSize) {
  Gradient g;
  g.SetMode(GradientMode::Fixed);
  const int n = static_cast<int>(colors.size());
  const float size = static_cast<float>(std::max(layerSize, 1));
  std::vector<GradientColorKey> keys;
  keys.reserve(colors.size());
  for (int i = 0; i < n; ++i) {
    // With 2 colours and 4 layers the keys land at 0.75 and 1. When n - 1 exceeds the layer size
    // the first times go negative and are clamped to 0.
    const float time = 1.0f - static_cast<float>(n - i - 1) / size;
    keys.push_back({colors[static_cast<std::size_t>(i)].color, std::clamp(time, 0.0f, 1.0f)});
  }
  g.SetKeys(std::move(keys), {{1.0f, 0.0f}, {1.0f, 1.0f}});
  return g;
}

std::optional<ColorData> ColorDataAtDistance(std::span<const ColorData> colors, float d) {
  if (colors.empty()) return std::nullopt;
  const int n = static_cast<int>(colors.size());
  float sum = 0.0f;
  // Walks from the oldest colour outward. With n = 4 and d = 0.6 the sum first passes 0.5999 at
  // 0.75, which is index 1.
  for (int i = n - 1; i >= 0; --i) {
    sum += 1.0f / static_cast<float>(n);
    // The small slack lets d = 1 match even when the summed fractions round to just under 1.
    if (sum > d - 0.0001f) return colors[static_cast<std::size_t>(i)];
  }
  return colors.front();
}

void BakeGradient(const Gradient& gradient, Texture2D& texture) {
  std::vector<std::uint8_t>& px = texture.mutablePixels();
  const int w = texture.width();
  // Sampling divides by the constant width, so the last column reads 255 / 256 and not 1.
  for (int i = 0; i < w && i < kGradientTextureWidth; ++i) {
    const Color c =
        gradient.Evaluate(static_cast<float>(i) / static_cast<float>(kGradientTextureWidth));
    for (int y = 0; y < texture.height(); ++y) {
      std::uint8_t* p = &px[static_cast<std::size_t>((y * w + i) * 4)];
      p[0] = ToByte(c.r);
      p[1] = ToByte(c.g);
      p[2] = ToByte(c.b);
      p[3] = 255;
    }
  }
  texture.Apply();
}

std::shared_ptr<Texture2D> CreateGradientTexture() {
  auto t = std::make_shared<Texture2D>(kGradientTextureWidth, 1);
  t->name = "CandleLayerGradient";
  t->filterMode = FilterMode::Point;
  t->wrapMode = WrapMode::Clamp;
  t->mipmaps = true;
  return t;
}

}  // namespace cw
