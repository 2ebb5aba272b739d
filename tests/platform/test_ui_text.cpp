/*
 * Checks UI text on its way from a string to drawn quads, and the helpers that format numbers,
 * fill patterns and convert UTF-8. The label tests put a centred element on the fixture's 1080 x
 * 1920 canvas, change its settings, then look either at the layout itself or at the glyph batch of
 * a newly built draw list. Layouts leave out spaces; batches hold four vertices per drawn glyph.
 * The font cache is shared between tests, so it is emptied around each label test and again
 * whenever the font variable changes. The formatting tests need neither a world nor a font.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace cw {
namespace {

using test::UiTest;

// The base class sets up the canvas before this constructor runs and goes after this destructor,
// so the cache is cleared inside the life of the fixture's world. Clearing at both ends keeps a
// font loaded by one test from reaching the next.
class UiTextTest : public UiTest {
 protected:
  UiTextTest() { Font::ClearCache(); }
  ~UiTextTest() override { Font::ClearCache(); }

  // A null parent means the canvas root, and anchors and pivot of 0.5 centre the rect on (540,
  // 960), so a width of 1000 spans x 40 to 1040. Settings other than text and alignment keep their
  // defaults until the test changes them.
  Text& Label(const std::string& s, Vec2 size, TextAnchor alignment = TextAnchor::UpperLeft) {
    RectTransform& rt = Element("Label", nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), size);
    Text& t = rt.gameObject().AddComponent<Text>();
    t.text = s;
    t.alignment = alignment;
    return t;
  }

  // The glyph batch of the frame (the only alpha-only one), or an empty batch.
  UiBatch Glyphs() {
    // The list is built anew on each call, so a changed label shows in the next batch without
    // running a frame.
    UiDrawList list = Draw();
    for (UiBatch& b : list.batches) {
      if (b.alphaOnlyTexture) return b;
    }
    return {};
  }
};

TEST_F(UiTextTest, DefaultFontsLoad) {
  const auto regular = Font::Default();
  const auto bold = Font::Default(FontStyle::Bold);
  ASSERT_NE(regular, nullptr);
  ASSERT_NE(bold, nullptr);
  EXPECT_NE(regular, bold);
  // A line is taller than the font size, which the truncation test relies on when it counts how
  // many lines fit.
  EXPECT_GT(regular->lineHeight(40), 40.0f);
  EXPECT_GT(regular->Advance(U'W', 40), regular->Advance(U'i', 40));
  EXPECT_TRUE(regular->HasGlyph(U'\u00E9'));  // Latin-1 letters are in the font
}

// The kept layout follows every setting it depends on, changed one at a time.
TEST_F(UiTextTest, KeptLayoutFollowsEachSettingItDependsOn) {
  // The changes below add up on this one label, so their order matters: the minimum fit size has
  // an effect only once best fit is on, and truncation needs text that already overflows the 200
  // units of height.
  Text& label = Label("Pour the wax slowly into the mold", Vec2(300, 200));
  const std::vector<std::pair<const char*, std::function<void(Text&)>>> changes = {
      {"text",
       [](Text& t) {
         t.text =
             "Light the wick, watch the flame grow, and let the wax pool slowly all "
             "around it before you blow it out";
       }},
      {"size", [](Text& t) { t.fontSize = 28; }},
      {"alignment", [](Text& t) { t.alignment = TextAnchor::MiddleCenter; }},
      {"spacing", [](Text& t) { t.lineSpacing = 1.5f; }},
      {"truncate", [](Text& t) { t.verticalOverflow = VerticalWrapMode::Truncate; }},
      {"overflow", [](Text& t) { t.horizontalOverflow = HorizontalWrapMode::Overflow; }},
      {"best fit", [](Text& t) { t.resizeTextForBestFit = true; }},
      {"fit min", [](Text& t) { t.resizeTextMinSize = 36; }},
      {"font", [](Text& t) { t.fontStyle = FontStyle::Bold; }},
  };
  Rect rect = label.rectTransform().rect();
  // Compares floats exactly, which is fair because both layouts come from the same inputs. The
  // glyph counts are compared first so that the loop can index both lists.
  auto same = [](const TextLayout& a, const TextLayout& b) {
    if (a.glyphs.size() != b.glyphs.size() || a.lineWidths != b.lineWidths ||
        a.fontSize != b.fontSize || a.height != b.height)
      return false;
    for (std::size_t i = 0; i < a.glyphs.size(); ++i) {
      if (a.glyphs[i].codepoint != b.glyphs[i].codepoint || a.glyphs[i].pen != b.glyphs[i].pen)
        return false;
    }
    return true;
  };
  for (const auto& [name, change] : changes) {
    // This has to be a copy taken before the change: a reference could show the new layout and
    // make the second check below meaningless.
    const TextLayout before = label.CachedLayout(rect);
    change(label);
    const TextLayout& kept = label.CachedLayout(rect);
    // Two checks are needed: equal to a fresh layout proves the kept one is not stale, and
    // different from the old one proves the change had any effect to follow.
    EXPECT_TRUE(same(kept, label.Layout(rect))) << name;
    EXPECT_FALSE(same(kept, before)) << name;
  }
  // The rect is an argument rather than a field of the label, but the kept layout must follow it
  // too.
  rect.width = 120;
  EXPECT_TRUE(same(label.CachedLayout(rect), label.Layout(rect))) << "rect";
}

TEST_F(UiTextTest, GlyphQuadsGrowWithTheTextAndWrapInsideANarrowRect) {
  Text& label = Label("Wax", Vec2(1000, 400));
  const UiBatch shortText = Glyphs();
  ASSERT_EQ(shortText.vertices.size(), 3u * 4u);
  label.text = "Wax and wicks";
  const UiBatch longText = Glyphs();
  // Three, three and five letters make 11 quads, or 44 vertices.
  EXPECT_EQ(longText.vertices.size(), 11u * 4u);  // spaces draw nothing
  const Rect a = UiTest::Bounds(shortText);
  const Rect b = UiTest::Bounds(longText);
  EXPECT_GT(b.width, a.width * 2.5f);
  EXPECT_NEAR(a.x, b.x, 0.5f);  // both start at the left edge of the rect
  // 540 - 500 is the left edge of the rect; the tolerance leaves room for the gap between the pen
  // position and the first letter's quad.
  EXPECT_NEAR(a.x, 540 - 500, 6.0f);
  EXPECT_LT(b.height, 60.0f);  // one line

  // Same text in a narrow rect: several lines, all inside the rect's width.
  label.rectTransform().SetSizeDelta(Vec2(160, 400));
  const Rect wrapped = UiTest::Bounds(Glyphs());
  EXPECT_LE(wrapped.width, 160.0f + 1.0f);
  EXPECT_GE(wrapped.x, 540 - 80 - 1.0f);
  // Three lines put two line steps between the first and last baseline, and the letters add their
  // own height. The factor 0.9 leaves some slack.
  EXPECT_GT(wrapped.height, 2.0f * label.activeFont()->lineHeight(40) * 0.9f);
  EXPECT_EQ(label.Layout(label.rectTransform().rect()).lineWidths.size(), 3u);

  // Explicit line breaks always break; a word wider than the rect breaks between letters.
  label.rectTransform().SetSizeDelta(Vec2(1000, 400));
  label.text = "Wax\nwicks";
  EXPECT_EQ(label.Layout(label.rectTransform().rect()).lineWidths.size(), 2u);
  label.rectTransform().SetSizeDelta(Vec2(60, 400));
  label.text = "Candlewright";
  const TextLayout narrow = label.Layout(label.rectTransform().rect());
  EXPECT_GT(narrow.lineWidths.size(), 2u);
  for (float w : narrow.lineWidths) EXPECT_LE(w, 60.0f + 0.01f);
  // All 12 letters survive the breaks, and no hyphen is added.
  EXPECT_EQ(narrow.glyphs.size(), 12u);
}

TEST_F(UiTextTest, AlignmentPlacesTheBlockInTheRect) {
  // Rect 600 x 300 centred: x 240..840, y 810..1110.
  Text& label = Label("Shop", Vec2(600, 300), TextAnchor::UpperRight);
  Rect r = UiTest::Bounds(Glyphs());
  EXPECT_NEAR(r.xMax(), 840, 6.0f);
  // Y grows upwards, so upper text sits just below 1110. The slack of 12 covers the space between
  // the top of the line and the top of the letters.
  EXPECT_GT(r.yMax(), 1110 - 12.0f);
  EXPECT_LE(r.yMax(), 1110.0f);
  label.alignment = TextAnchor::MiddleCenter;
  r = UiTest::Bounds(Glyphs());
  EXPECT_NEAR(r.center().x, 540, 3.0f);
  EXPECT_NEAR(r.center().y, 960, 8.0f);
  label.alignment = TextAnchor::LowerLeft;
  r = UiTest::Bounds(Glyphs());
  EXPECT_NEAR(r.xMin(), 240, 4.0f);
  EXPECT_GE(r.yMin(), 810.0f);
  EXPECT_LT(r.yMin(), 810 + 15.0f);
}

TEST_F(UiTextTest, Utf8LettersDrawAndBrokenBytesDoNotHurt) {
  Text& label = Label("Crème brûlée", Vec2(1000, 200));
  // Five and six letters: an accented letter takes two bytes in UTF-8 but gives one quad.
  EXPECT_EQ(Glyphs().vertices.size(), 11u * 4u);
  // C3 starts a two-byte sequence that FF does not continue, FF and C0 never occur in valid UTF-8,
  // and AF is a continuation byte with no start. Each of the four gives its own replacement.
  label.text = std::string("ok \xC3") + "\xFF\xC0\xAF end";
  const TextLayout layout = label.Layout(label.rectTransform().rect());
  EXPECT_EQ(layout.glyphs.size(), 2u + 4u + 3u);  // "ok", four replacements, "end"
  // The result is not checked; drawing the replacements only has to get through.
  Glyphs();
}

TEST_F(UiTextTest, BestFitAndTruncateKeepTextInsideTheRect) {
  Text& label = Label("Pour the wax slowly and let it set", Vec2(300, 100));
  label.resizeTextForBestFit = true;
  label.resizeTextMinSize = 10;
  label.resizeTextMaxSize = 80;
  const TextLayout fitted = label.Layout(label.rectTransform().rect());
  EXPECT_LT(fitted.fontSize, 80.0f);
  EXPECT_GE(fitted.fontSize, 10.0f);
  EXPECT_LE(fitted.height, 100.0f);
  // One size up no longer fits.
  label.resizeTextForBestFit = false;
  // Best fit is switched off first so that this size is used as given. Failing at one size more
  // shows that best fit picked the largest whole size that fits, not just one that does.
  label.fontSize = static_cast<int>(fitted.fontSize) + 1;
  EXPECT_GT(label.Layout(label.rectTransform().rect()).height, 100.0f);

  label.verticalOverflow = VerticalWrapMode::Truncate;
  label.fontSize = 40;
  // With lines taller than 40 units, three need over 120 and cannot fit in 100, so truncation
  // drops the last one whole.
  label.text = "one\ntwo\nthree";
  // Room for two lines of 40 in 100 units.
  EXPECT_EQ(label.Layout(label.rectTransform().rect()).lineWidths.size(), 2u);
  label.verticalOverflow = VerticalWrapMode::Overflow;
  EXPECT_EQ(label.Layout(label.rectTransform().rect()).lineWidths.size(), 3u);
}

TEST_F(UiTextTest, OutlineDrawsFourCopiesUnderTheText) {
  Text& label = Label("Hi", Vec2(400, 100));
  label.color = Color::white();
  auto& outline = label.gameObject().AddComponent<Outline>();
  outline.effectColor = Color::black();
  const UiBatch b = Glyphs();
  // Two letters, four vertices each, drawn five times: four outline copies and the text itself, 40
  // vertices in all.
  ASSERT_EQ(b.vertices.size(), 2u * 4u * 5u);
  // The copies come first in drawing order, in the outline colour.
  EXPECT_TRUE(ColorEquals(b.vertices[b.indices.front()].color, Color::black()));
  EXPECT_TRUE(ColorEquals(b.vertices[b.indices.back()].color, Color::white()));
}

TEST_F(UiTextTest, GlyphsComeFromAnAtlasMatchingTheScreenSize) {
  Label("Level 12", Vec2(600, 100));
  const UiBatch big = Glyphs();
  // Half the fixture's width and height, so the same label covers half as many pixels and needs
  // smaller glyph images.
  Screen(540, 960);
  const UiBatch small = Glyphs();
  ASSERT_FALSE(big.vertices.empty());
  ASSERT_FALSE(small.vertices.empty());
  EXPECT_NE(big.texture, small.texture);
  // Same layout, half the pixels.
  EXPECT_NEAR(UiTest::Bounds(small).width, UiTest::Bounds(big).width * 0.5f, 2.0f);
}

TEST_F(UiTextTest, MissingFontLogsOneErrorAndDrawsNothing) {
  ::setenv(Font::kEnvVar, "/nonexistent/NoSuchFont.ttf", 1);
  // Must follow the change of the variable, or a font cached under the old value could still be
  // returned.
  Font::ClearCache();
  Text& label = Label("Hello", Vec2(400, 100));
  Label("World", Vec2(400, 100)).fontStyle = FontStyle::Bold;
  // Two labels in two styles over three frames give many chances to report the missing font, yet
  // the count below allows one error in total.
  for (int i = 0; i < 3; ++i) {
    Frames(1);
    EXPECT_TRUE(Glyphs().vertices.empty());
  }
  EXPECT_EQ(label.preferredWidth(), 0.0f);
  int errors = 0;
  for (const LogRecord& r : logs()) errors += r.level == LogLevel::Error ? 1 : 0;
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(Logged(LogLevel::Error, "NoSuchFont.ttf"));

  // A file that is not a font is refused the same way.
  ::setenv(Font::kEnvVar, "/etc/hostname", 1);
  Font::ClearCache();
  EXPECT_EQ(Font::Default(), nullptr);
  EXPECT_EQ(Font::Load("/etc/hostname"), nullptr);
  ::unsetenv(Font::kEnvVar);
  Font::ClearCache();
  // The labels created while the font was missing draw again without being rebuilt.
  EXPECT_FALSE(Glyphs().vertices.empty());
}

TEST_F(UiTextTest, AtlasGrowsWithoutMovingGlyphsAlreadyPlaced) {
  const auto font = Font::Default();
  ASSERT_NE(font, nullptr);
  constexpr int kStep = 128;
  const Font::GlyphQuad a = font->Glyph(U'A', 40, kStep);
  ASSERT_TRUE(a.visible);
  const auto before = font->Atlas(kStep);
  // Sums the alpha inside the box where A was first placed; x and y of the rect are its corner, z
  // and w its size in pixels.
  auto coverage = [&](const Texture2D& t) {
    float sum = 0.0f;
    for (int y = 0; y < static_cast<int>(a.atlasRect.w); ++y) {
      for (int x = 0; x < static_cast<int>(a.atlasRect.z); ++x) {
        sum +=
            t.GetPixel(static_cast<int>(a.atlasRect.x) + x, static_cast<int>(a.atlasRect.y) + y).a;
      }
    }
    return sum;
  };
  const float sumBefore = coverage(*before);
  // Without this, a blank box would compare equal before and after and prove nothing.
  EXPECT_GT(sumBefore, 100.0f);
  // These 57 characters, from B to z with the punctuation between the cases, are enough to make
  // the atlas grow.
  for (char32_t c = U'B'; c <= U'z'; ++c) font->Glyph(c, 40, kStep);
  const auto after = font->Atlas(kStep);
  EXPECT_GT(after->height(), before->height());
  EXPECT_FLOAT_EQ(coverage(*after), sumBefore);
  // Same glyph again: same place, nothing added.
  const Font::GlyphQuad again = font->Glyph(U'A', 40, kStep);
  EXPECT_EQ(again.atlasRect, a.atlasRect);
  // The same texture object comes back, so asking for a known glyph does not replace the atlas.
  EXPECT_EQ(font->Atlas(kStep), after);
}

TEST(UiFormatTest, Thousands) {
  // The sign does not count as a digit, so -999 gets no comma. LLONG_MIN has no positive
  // counterpart in long long, so negating it would overflow.
  const std::pair<long long, const char*> cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {12345, "12,345"},
      {100000, "100,000"},
      {1234567, "1,234,567"},
      {-999, "-999"},
      {-1000, "-1,000"},
      {-1234567, "-1,234,567"},
      {LLONG_MIN, "-9,223,372,036,854,775,808"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(FormatThousands(value), expected);
  EXPECT_EQ(FormatThousands(1234.5, 2), "1,234.50");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FormatThousands(-0.001, 1), "0.0");
  // Rounding comes before grouping: 999.96 becomes 1000.0, which then needs a comma.
  EXPECT_EQ(FormatThousands(999.96, 1), "1,000.0");
}

TEST(UiFormatTest, Patterns) {
  EXPECT_EQ(FormatPattern("{0}%", 42), "42%");
  EXPECT_EQ(FormatPattern("{0} / {1}", 3, 10), "3 / 10");
  EXPECT_EQ(FormatPattern("{1}-{0}-{1}", "a", "b"), "b-a-b");
  EXPECT_EQ(FormatPattern("{0:N0} coins", 1234567), "1,234,567 coins");
  EXPECT_EQ(FormatPattern("{0:N2}", 1234.5), "1,234.50");
  // 2.25 and 2.5 are exact in binary, so these are true ties, and they round away from zero rather
  // than to the even digit.
  EXPECT_EQ(FormatPattern("{0:F1}", 2.25), "2.3");
  EXPECT_EQ(FormatPattern("{0:F0}", 2.5f), "3");
  EXPECT_EQ(FormatPattern("{0:D3}", 7), "007");
  // The width counts digits only; the minus sign comes on top.
  EXPECT_EQ(FormatPattern("{0:D3}", -7), "-007");
  EXPECT_EQ(FormatPattern("{0:P0}", 0.42), "42%");
  EXPECT_EQ(FormatPattern("{0}", 0.5), "0.5");
  EXPECT_EQ(FormatPattern("{0}", std::string("wick")), "wick");
  // Doubled braces stand for single ones: the outer pairs give { and }, and the {0} between them
  // gives 5.
  EXPECT_EQ(FormatPattern("{{{0}}}", 5), "{5}");
  // Mistakes stay visible instead of failing.
  EXPECT_EQ(FormatPattern("{1}", 1), "{1}");
  EXPECT_EQ(FormatPattern("{x} {0", 1), "{x} {0");
  EXPECT_EQ(FormatPattern("no args"), "no args");
}

TEST(UiFormatTest, Utf8) {
  // One character each of one, two, three and four bytes.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x95\xAF"),
            (std::u32string{U'a', U'\u00E9', U'\u20AC', U'\U0001F56F'}));
  // Truncated, stray, overlong and surrogate sequences become replacements.
  EXPECT_EQ(DecodeUtf8("\xC3"), std::u32string(1, U'\uFFFD'));
  EXPECT_EQ(DecodeUtf8("\x80x"), (std::u32string{U'\uFFFD', U'x'}));
  // C0 AF is an overlong spelling of '/'. Both bytes are replaced, so the slash never appears.
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), std::u32string(2, U'\uFFFD'));
  // These bytes would spell U+D800, a surrogate. Only the first result is checked, not how many
  // replacements there are.
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80").front(), U'\uFFFD');
  const std::string text = "Crème brûlée \xF0\x9F\x95\xAF";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
}

}  // namespace
}  // namespace cw
