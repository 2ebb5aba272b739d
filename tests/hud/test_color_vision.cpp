// The colour-vision simulation and the clash check: the simulation keeps what it must keep and
// confuses what a dichromat confuses, and the check finds a pair that only one vision mixes up.

#include <gtest/gtest.h>

#include "hud/color_vision.h"

namespace cw {
namespace {

Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
}

TEST(ColorVision, GreysStayGreyAndTypicalVisionChangesNothing) {
  for (ColorVision v : kColorVisions) {
    SCOPED_TRACE(ToString(v));
    for (float g : {0.0f, 0.2f, 0.5f, 1.0f}) {
      EXPECT_LT(PerceivedDifference(SeenWith({g, g, g, 1}, v), {g, g, g, 1}), 1.5f);
    }
  }
  const Color c = Hex(0xE8555A);
  EXPECT_FLOAT_EQ(PerceivedDifference(SeenWith(c, ColorVision::Typical), c), 0.0f);
}

TEST(ColorVision, EachDichromacyConfusesItsOwnPair) {
  struct Row {
    ColorVision vision;
    unsigned a, b;
  };
  // Pairs far apart for typical vision that one deficiency brings together.
  for (const Row& r : {Row{ColorVision::Protanopia, 0x5DA9E9, 0xC39BE8},
                       Row{ColorVision::Deuteranopia, 0xD66A2E, 0x8A9A2B},
                       Row{ColorVision::Tritanopia, 0xED1F77, 0xE74943}}) {
    SCOPED_TRACE(ToString(r.vision));
    const Color a = Hex(r.a), b = Hex(r.b);
    EXPECT_GT(PerceivedDifference(a, b), 15.0f);
    EXPECT_LT(PerceivedDifference(SeenWith(a, r.vision), SeenWith(b, r.vision)),
              kMinSwatchDifference);
  }
}

TEST(ColorVision, TheCheckReportsThePairAndTheVisionThatClash) {
  const std::vector<OfferedColor> bar = {{ColorType::Blue, Hex(0x5DA9E9)},
                                         {ColorType::Purple2, Hex(0xC39BE8)},
                                         {ColorType::Black, Hex(0x2E2A33)}};
  const auto clashes = FindColorClashes(bar);
  ASSERT_FALSE(clashes.empty());
  EXPECT_EQ(clashes.front().a, ColorType::Blue);
  EXPECT_EQ(clashes.front().b, ColorType::Purple2);
  EXPECT_EQ(clashes.front().vision, ColorVision::Protanopia);
  for (const ColorClash& c : clashes) EXPECT_NE(c.b, ColorType::Black);
  EXPECT_TRUE(FindColorClashes({bar[0], bar[2]}).empty());
}

}  // namespace
}  // namespace cw
