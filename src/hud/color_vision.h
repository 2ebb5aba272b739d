#pragma once
// How the wax colours look to players with the common colour-vision deficiencies, and a check
// that the colours one level offers side by side stay apart for all of them. One man in twelve
// confuses red with green or blue with purple; a bar where two swatches look the same to him
// is a level he cannot play.

#include <vector>

#include "hud/color_type.h"
#include "platform/base/mathf.h"

namespace cw {

enum class ColorVision { Typical, Deuteranopia, Protanopia, Tritanopia };
inline constexpr ColorVision kColorVisions[] = {ColorVision::Typical, ColorVision::Deuteranopia,
                                                ColorVision::Protanopia, ColorVision::Tritanopia};
const char* ToString(ColorVision vision);

// The colour (sRGB, 0..1) as seen with `vision`: a full dichromacy, simulated in linear light.
Color SeenWith(const Color& color, ColorVision vision);
// The CIE76 difference of two sRGB colours (in CIELAB, D65); about 2.3 is the smallest a
// person can see on a large patch, swatches a finger apart want several times that.
float PerceivedDifference(const Color& a, const Color& b);

// Swatches in one bar must differ at least this much for every vision.
inline constexpr float kMinSwatchDifference = 10.0f;

struct OfferedColor {
  ColorType type = ColorType::White;
  Color color = Color::white();
};

struct ColorClash {
  ColorType a = ColorType::White;
  ColorType b = ColorType::White;
  ColorVision vision = ColorVision::Typical;
  float difference = 0.0f;
};

// Every pair of `offered` that some vision sees closer than `minDifference`, closest first.
std::vector<ColorClash> FindColorClashes(const std::vector<OfferedColor>& offered,
                                         float minDifference = kMinSwatchDifference);

}  // namespace cw
