#include <gtest/gtest.h>

#include "candles/shaping/layer_gradient.h"
#include "platform/render/texture.h"

namespace cw::test {
namespace {

const ColorData kRed{ColorType::Red, Color(1.0f, 0.0f, 0.0f, 1.0f)};
const ColorData kGreen{ColorType::Green, Color(0.0f, 1.0f, 0.0f, 1.0f)};
const ColorData kBlue{ColorType::Blue, Color(0.0f, 0.0f, 1.0f, 1.0f)};

TEST(LayerGradient, TheNewestLayerFillsWhatTheOlderOnesLeaveEachOlderOneABand) {
  struct Case {
    std::vector<ColorData> colors;  // newest first
    int layerSize;
    std::vector<std::pair<float, ColorType>> samples;
  };
  const Case cases[] = {
      // One dip of three: the newest covers everything.
      {{kRed}, 3, {{0.0f, ColorType::Red}, {0.5f, ColorType::Red}, {1.0f, ColorType::Red}}},
      // Two of three: the newest to 2/3, the older the last third.
      {{kGreen, kRed},
       3,
       {{0.1f, ColorType::Green}, {0.6f, ColorType::Green}, {0.7f, ColorType::Red}}},
      // Three of three: thirds, newest outside (0), oldest at the axis (1).
      {{kBlue, kGreen, kRed},
       3,
       {{0.2f, ColorType::Blue}, {0.5f, ColorType::Green}, {0.9f, ColorType::Red}}},
      // A layer size of 0 counts as 1 (no division by zero, the newest everywhere).
      {{kBlue}, 0, {{0.0f, ColorType::Blue}, {1.0f, ColorType::Blue}}},
  };
  for (const Case& c : cases) {
    const Gradient g = CreateLayerGradient(c.colors, c.layerSize);
    for (const auto& [t, type] : c.samples) {
      const Color expected = type == ColorType::Red
                                 ? kRed.color
                                 : (type == ColorType::Green ? kGreen.color : kBlue.color);
      const Color got = g.Evaluate(t);
      EXPECT_FLOAT_EQ(got.r, expected.r) << c.colors.size() << " at " << t;
      EXPECT_FLOAT_EQ(got.g, expected.g) << c.colors.size() << " at " << t;
      EXPECT_FLOAT_EQ(got.b, expected.b) << c.colors.size() << " at " << t;
    }
  }
}

TEST(LayerGradient, TheColourAtADistanceRunsFromTheOldestAtTheAxisToTheNewestOutside) {
  const std::vector<ColorData> colors = {kBlue, kGreen, kRed};  // newest first
  EXPECT_EQ(ColorDataAtDistance(colors, 0.0f)->colorType, ColorType::Red);
  EXPECT_EQ(ColorDataAtDistance(colors, 0.5f)->colorType, ColorType::Green);
  EXPECT_EQ(ColorDataAtDistance(colors, 0.95f)->colorType, ColorType::Blue);
  EXPECT_EQ(ColorDataAtDistance(colors, 1.0f)->colorType, ColorType::Blue);
  EXPECT_EQ(ColorDataAtDistance(colors, 7.0f)->colorType, ColorType::Blue);
  EXPECT_FALSE(ColorDataAtDistance({}, 0.5f).has_value());
}

TEST(LayerGradient, TheBakedTextureIs256By1WithEachChannelRoundedHalfToEven) {
  auto texture = CreateGradientTexture();
  ASSERT_EQ(texture->width(), 256);
  ASSERT_EQ(texture->height(), 1);
  const std::uint64_t version = texture->version();
  // 0.5 * 255 = 127.5 rounds to 128 (the even neighbour); out-of-range channels are clamped.
  const ColorData half{ColorType::White, Color(0.5f, -0.2f, 1.5f, 1.0f)};
  const std::vector<ColorData> one = {half};
  BakeGradient(CreateLayerGradient(one, 1), *texture);
  EXPECT_GT(texture->version(), version);
  const auto& px = texture->GetRawTextureData();
  EXPECT_EQ(px[0], 128);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[2], 255);  // clamped
  EXPECT_EQ(px[255 * 4], 128);
}

}  // namespace
}  // namespace cw::test
