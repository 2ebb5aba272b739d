#pragma once
// A text label: UTF-8 text in a font, sized in canvas units (the font size is the
// em size), aligned at one of nine anchors of the rect. Lines break at "\n" and,
// with horizontalOverflow Wrap, at spaces so they fit the rect's width (a word
// longer than the width breaks between letters). verticalOverflow Truncate drops
// the lines that do not fit the rect's height; Overflow (the default) lets them run
// out of the rect. Best fit picks the largest size from min to max at which the
// text fits the rect.
//
// Add an Outline or Shadow component to the same object for an outline.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/font_atlas.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_rect.h"

namespace cw {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

// Text laid out in a rect: pen positions on the baselines, in rect units.
struct TextLayout {
  struct Glyph {
    char32_t codepoint;
    Vec2 pen;
  };
  std::vector<Glyph> glyphs;
  std::vector<float> lineWidths;  // of the lines shown
  float fontSize = 0.0f;          // the size used (best fit may change it)
  float height = 0.0f;            // of the block of lines shown
};

class Text final : public Graphic {
  CW_COMPONENT(Text)

 public:
  Text() = default;
  Text(const Text&) = default;

  std::string text;
  // nullptr: the game's font in fontStyle.
  std::shared_ptr<Font> font;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 40;
  TextAnchor alignment = TextAnchor::UpperLeft;
  // Multiplies the font's line height.
  float lineSpacing = 1.0f;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  // The font drawn with (nullptr when none could be loaded).
  std::shared_ptr<Font> activeFont() const;
  // Width of the widest line without wrapping.
  float preferredWidth() const;
  // Height of the text wrapped in the current rect's width.
  float preferredHeight() const;
  float PreferredSize(int axis) const override {
    return axis == 0 ? preferredWidth() : preferredHeight();
  }

  // A fresh layout in `rect`.
  TextLayout Layout(const Rect& rect) const;
  // Same, into `out` (its storage reused).
  void LayoutInto(const Rect& rect, TextLayout& out) const;
  // The layout in `rect`, kept until the text, its font, size, alignment,
  // spacing, overflow, best fit or the rect change (a frame redrawing the same
  // label lays nothing out and allocates nothing). Valid until the next call.
  const TextLayout& CachedLayout(const Rect& rect) const;
  void PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelScale) const override;

  // Bakes the glyphs this text can show (printable ASCII and its own characters) at the size it
  // is drawn at on the current screen, so that showing it later bakes nothing in that frame.
  void PrebakeGlyphs() const;
  // PrebakeGlyphs of every text in the loaded scenes, shown or not (for a loading screen).
  static void PrebakeAll();

 private:
  // What a layout depends on.
  struct LayoutKey {
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0.0f;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 0;
    int resizeTextMaxSize = 0;
    Rect rect;
  };
  bool KeyMatches(const Font* activeFont, const Rect& rect) const;

  mutable bool layoutCached_ = false;
  mutable LayoutKey layoutKey_;
  mutable TextLayout layout_;
  mutable std::vector<Font::GlyphQuad> quads_;
};

}  // namespace cw
