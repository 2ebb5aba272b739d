// Colour symbols: one distinct glyph per colour that the UI font can draw, and a swatch's
// badge that shows its colour's symbol only while the player has the option on.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "hud/color_symbol.h"
#include "hud/color_symbol_badge.h"
#include "platform/io/settings.h"
#include "platform/ui/font_atlas.h"
#include "platform/ui/ui_format.h"
#include "platform/ui/ui_text.h"
#include "framework/accessibility/accessibility.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

// Each symbol must decode to exactly one code point; the size is asserted because glyphs[0] is
// read next.
TEST(ColorSymbol, EveryColourHasItsOwnGlyphInBothFaces) {
  std::set<std::string_view> seen;
  for (int i = 0; i < kColorTypeCount; ++i) {
    const ColorType type = static_cast<ColorType>(i);
    SCOPED_TRACE(ToString(type));
    const std::string_view symbol = ColorSymbol(type);
    EXPECT_TRUE(seen.insert(symbol).second) << "shared symbol " << symbol;
    const std::u32string glyphs = DecodeUtf8(symbol);
    ASSERT_EQ(glyphs.size(), 1u);
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
      const auto font = Font::Default(style);
      if (!font) GTEST_SKIP() << "no UI font";
      EXPECT_TRUE(font->HasGlyph(glyphs[0]));
    }
  }
  // kColorTypeCount is one past the last colour and must yield the fallback instead of reading
  // beyond the symbols.
  EXPECT_EQ(ColorSymbol(static_cast<ColorType>(kColorTypeCount)), "?");
}

// Ink must contrast with the wax: dark, with red below 0.5, on near-white and light on near-black.
TEST(ColorSymbol, InkReadsOnLightAndDarkWax) {
  EXPECT_LT(SymbolInk(Color(0.98f, 0.97f, 0.94f, 1)).r, 0.5f);
  EXPECT_GT(SymbolInk(Color(0.18f, 0.16f, 0.2f, 1)).r, 0.5f);
}

class ColorSymbolBadgeTest : public test::WorldTest {};

TEST_F(ColorSymbolBadgeTest, TheBadgeFollowsTheOptionAndItsSwatch) {
  Accessibility::SetColorSymbols(false);
  GameObject& swatch = GameObject::Create("Swatch");
  ColorSymbolBadge& badge = ColorSymbolBadge::AddTo(swatch, 40);
  Frames(1);
  Text& label = *badge.label.get();
  badge.Show(ColorType::Pink, Color(0.96f, 0.55f, 0.69f, 1));
  EXPECT_FALSE(label.gameObject().activeSelf());

  // No new Show call: the badge has kept Pink from before and redraws when the option changes.
  Accessibility::SetColorSymbols(true);
  EXPECT_TRUE(label.gameObject().activeSelf());
  EXPECT_EQ(label.text, ColorSymbol(ColorType::Pink));
  EXPECT_EQ(PlayerPrefs::GetInt(Accessibility::kColorSymbolsKey), 1);

  badge.Show(ColorType::Black, Color(0.18f, 0.16f, 0.2f, 1));
  EXPECT_EQ(label.text, ColorSymbol(ColorType::Black));
  badge.Clear();
  EXPECT_FALSE(label.gameObject().activeSelf());

  // A badge whose swatch is gone no longer listens.
  Destroy(swatch);
  // Destruction takes effect as the frame runs, so the option is switched after it; a badge still
  // subscribed would then be called after its end.
  Frames(1);
  Accessibility::SetColorSymbols(false);
  EXPECT_FALSE(Accessibility::colorSymbols());
}

TEST_F(ColorSymbolBadgeTest, ReducedMotionShortensFlightsButNotToNothing) {
  Accessibility::SetReduceMotion(false);
  EXPECT_FLOAT_EQ(Accessibility::MotionSeconds(0.9f), 0.9f);
  Accessibility::SetReduceMotion(true);
  EXPECT_FLOAT_EQ(Accessibility::MotionSeconds(0.9f), 0.3f);
  EXPECT_FLOAT_EQ(Accessibility::MotionSeconds(0.06f), 0.05f);
  EXPECT_FLOAT_EQ(Accessibility::MotionSeconds(0.01f), 0.01f);
  Accessibility::SetReduceMotion(false);
}

}  // namespace
}  // namespace cw
