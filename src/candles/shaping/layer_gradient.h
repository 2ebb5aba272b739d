#pragma once
// The wax layers of the candle as a stepped gradient and its 256 x 1 texture: position 0 is the
// outer surface (the newest layer), 1 the axis (the oldest).

#include <memory>
#include <optional>
#include <span>

#include "hud/color_data.h"
#include "platform/base/curve.h"

namespace cw {

class Texture2D;

// Stepped gradient of `colors` (newest first) for a candle of `layerSize` layers: colour i
// ends at 1 - (n - i - 1) / layerSize. With no colours it is white. A layer size below 1
// counts as 1.
Gradient CreateLayerGradient(std::span<const ColorData> colors, int layerSize);

// The colour at normalised distance d from the axis (0 the innermost, oldest layer, 1 the
// outermost, newest): each of the n colours takes 1 / n. None without colours.
std::optional<ColorData> ColorDataAtDistance(std::span<const ColorData> colors, float d);

// Pixel i of the 256 x 1 texture is the gradient at i / 256, each channel clamped to 0..1,
// times 255 and rounded half to even.
inline constexpr int kGradientTextureWidth = 256;
void BakeGradient(const Gradient& gradient, Texture2D& texture);
std::shared_ptr<Texture2D> CreateGradientTexture();

}  // namespace cw
