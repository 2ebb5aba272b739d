/*
 * Breaks a string into lines, places its glyphs in a rect and turns them into textured quads. The
 * preferred sizes and the full layout share one line breaker and one set of scratch buffers, so a
 * result must be read before another text is measured. PopulateMesh goes through CachedLayout,
 * which runs LayoutInto again only when an input has changed. Layout works in rect units; the
 * pixel scale affects only which glyph resolution is taken from the font's atlas.
 */
#include "platform/ui/ui_text.h"

#include <algorithm>

#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_format.h"

namespace cw {

CW_REGISTER_COMPONENT(Text);

namespace {
// Text laid out to exactly a rect's width must not wrap through rounding.
constexpr float kFitSlack = 0.01f;

// Code points from begin up to, but not including, end. The width leaves out trailing spaces, so
// they don't shift centred or right-aligned lines.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width;
};

class LineBreaker {
 public:
  // Keeps references to the font and the text, so both must outlive the breaker.
  LineBreaker(const Font& font, const std::u32string& text, float size)
      : font_(font), text_(text), size_(size) {}

  // Width from begin to end, leaving out trailing spaces when `trim` is set.
  float Measure(std::size_t begin, std::size_t end, bool trim) const {
    if (trim) {
      while (end > begin && text_[end - 1] == U' ') --end;
    }
    float w = 0.0f;
    for (std::size_t i = begin; i < end; ++i) w += Step(begin, i);
    return w;
  }

  // Fills `lines` (its storage reused).
  void Break(float maxWidth, std::vector<Line>& lines) const {
    lines.clear();
    const std::size_t n = text_.size();
    std::size_t begin = 0;
    std::size_t breakAt = std::u32string::npos;  // last space on the line
    float pen = 0.0f;
    auto push = [&](std::size_t end) { lines.push_back({begin, end, Measure(begin, end, true)}); };
    for (std::size_t i = 0; i < n; ++i) {
      const char32_t c = text_[i];
      if (c == U'\n') {
        push(i);
        begin = i + 1;
        pen = 0.0f;
        breakAt = std::u32string::npos;
        continue;
      }
      float advance = Step(begin, i);
      // A space never forces a wrap, so spaces may hang past the edge. Requiring i > begin leaves
      // at least one character on each wrapped line, so the loop advances even at width 0.
      if (c != U' ' && i > begin && pen + advance > maxWidth + kFitSlack) {
        // Wraps at the last space, which belongs to neither line. With advances of 10, no kerning
        // and a width of 35, "ab cd" overflows at 'c' (30 + 10): "ab" is pushed with width 20, and
        // the new line starts at 'c' with the pen back at 0.
        if (breakAt != std::u32string::npos) {
          push(breakAt);
          begin = breakAt + 1;
          breakAt = std::u32string::npos;
          pen = Measure(begin, i, false);
          advance = Step(begin, i);
        }
        // A word wider than the line breaks between letters.
        if (i > begin && pen + advance > maxWidth + kFitSlack) {
          push(i);
          begin = i;
          pen = 0.0f;
          advance = Step(begin, i);
        }
      }
      if (c == U' ') breakAt = i;
      pen += advance;
    }
    // The rest is pushed even when empty, so an empty text counts as one line and a final newline
    // adds a blank one.
    push(n);
  }

 private:
  // Advance of text_[i] on a line starting at `begin`, with kerning against the
  // letter before it.
  float Step(std::size_t begin, std::size_t i) const {
    float a = font_.Advance(text_[i], size_);
    // The first letter of a line has no neighbour to kern against, which is why advances are taken
    // again after each wrap.
    if (i > begin) a += font_.Kerning(text_[i - 1], text_[i], size_);
    return a;
  }

  const Font& font_;
  const std::u32string& text_;
  float size_;
};

// The text as code points, into `out` (its storage reused).
void Prepare(const std::string& text, std::u32string& out) {
  DecodeUtf8Into(text, out);
  // Dropping carriage returns makes CR LF a single break. Tabs become spaces, so lines can wrap at
  // them too.
  std::erase(out, U'\r');
  std::replace(out.begin(), out.end(), U'\t', U' ');
}

// Layout scratch, reused by every text (layout never runs inside another layout).
struct Scratch {
  std::u32string codepoints;
  std::vector<Line> lines;
};
Scratch& LayoutScratch() {
  static Scratch scratch;
  return scratch;
}

float BlockHeight(const Font& font, float size, float lineSpacing, std::size_t lines) {
  if (lines == 0) return 0.0f;
  // Line spacing applies only between baselines: three lines add two line steps to the height of
  // one.
  return font.ascent(size) - font.descent(size) +
         static_cast<float>(lines - 1) * font.lineHeight(size) * lineSpacing;
}

float Widest(const std::vector<Line>& lines) {
  float w = 0.0f;
  for (const Line& l : lines) w = std::max(w, l.width);
  return w;
}
}  // namespace

std::shared_ptr<Font> Text::activeFont() const {
  return font ? font : Font::Default(fontStyle);
}

float Text::preferredWidth() const {
  const auto f = activeFont();
  if (!f) return 0.0f;
  Scratch& s = LayoutScratch();
  Prepare(text, s.codepoints);
  // The infinite width leaves newlines as the only breaks.
  LineBreaker(*f, s.codepoints, static_cast<float>(std::max(1, fontSize)))
      .Break(kInfinity, s.lines);
  return Widest(s.lines);
}

float Text::preferredHeight() const {
  const auto f = activeFont();
  if (!f) return 0.0f;
  Scratch& s = LayoutScratch();
  Prepare(text, s.codepoints);
  const float size = static_cast<float>(std::max(1, fontSize));
  // Wrapped height depends on the rect's current width, so the width has to be settled before this
  // is asked.
  const float width =
      horizontalOverflow == HorizontalWrapMode::Wrap ? rectTransform().rect().width : kInfinity;
  LineBreaker(*f, s.codepoints, size).Break(width, s.lines);
  return BlockHeight(*f, size, lineSpacing, s.lines.size());
}

TextLayout Text::Layout(const Rect& rect) const {
  TextLayout out;
  LayoutInto(rect, out);
  return out;
}

void Text::LayoutInto(const Rect& rect, TextLayout& out) const {
  out.glyphs.clear();
  out.lineWidths.clear();
  out.fontSize = 0.0f;
  out.height = 0.0f;
  const auto f = activeFont();
  if (!f || text.empty()) return;
  Scratch& scratch = LayoutScratch();
  Prepare(text, scratch.codepoints);
  const std::u32string& cps = scratch.codepoints;
  std::vector<Line>& lines = scratch.lines;
  const float wrapWidth =
      horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(0.0f, rect.width) : kInfinity;

  float size = static_cast<float>(std::max(1, fontSize));
  if (resizeTextForBestFit) {
    // Each try overwrites the shared lines, and the last size tried need not be the chosen one, so
    // the text is broken again after the search.
    auto fits = [&](int s) {
      LineBreaker(*f, cps, static_cast<float>(s)).Break(wrapWidth, lines);
      return BlockHeight(*f, static_cast<float>(s), lineSpacing, lines.size()) <=
                 rect.height + kFitSlack &&
             Widest(lines) <= rect.width + kFitSlack;
    };
    int lo = std::max(1, resizeTextMinSize);
    int hi = std::max(lo, resizeTextMaxSize);
    // When even the smallest size doesn't fit, it is used anyway and the overflow settings decide
    // what shows.
    if (!fits(lo)) {
      hi = lo;
    } else {
      while (lo < hi) {
        // Rounds up so that lo = mid always makes progress. With lo 10 and hi 11, mid is 11;
        // rounding down would give 10 and repeat forever once it fits.
        const int mid = lo + (hi - lo + 1) / 2;
        if (fits(mid)) {
          lo = mid;
        } else {
          hi = mid - 1;
        }
      }
    }
    size = static_cast<float>(hi);
  }
  out.fontSize = size;

  LineBreaker(*f, cps, size).Break(wrapWidth, lines);
  std::size_t shown = lines.size();
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    // Drops whole lines from the end, possibly all of them. If one line is 20 high and the step is
    // 24, a rect of height 50 keeps two of three lines (44, not 68).
    while (shown > 0 && BlockHeight(*f, size, lineSpacing, shown) > rect.height + kFitSlack)
      --shown;
  }
  out.height = BlockHeight(*f, size, lineSpacing, shown);
  const Vec2 anchor = AnchorPoint(alignment);
  // y grows upwards. A block 40 high in a rect 100 high from y 0 has its top at 100 for upper, 70
  // for middle and 40 for lower alignment.
  const float top = rect.yMin() + out.height + (rect.height - out.height) * anchor.y;
  const float firstBaseline = top - f->ascent(size);
  const float lineStep = f->lineHeight(size) * lineSpacing;

  for (std::size_t li = 0; li < shown; ++li) {
    const Line& line = lines[li];
    out.lineWidths.push_back(line.width);
    // Each line is aligned by its own width. A line wider than the rect gives a negative offset,
    // so centred text sticks out equally on both sides.
    Vec2 pen(rect.xMin() + (rect.width - line.width) * anchor.x,
             firstBaseline - static_cast<float>(li) * lineStep);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      if (i > line.begin) pen.x += f->Kerning(cps[i - 1], cps[i], size);
      // Spaces move the pen but produce no glyph.
      if (cps[i] != U' ') out.glyphs.push_back({cps[i], pen});
      pen.x += f->Advance(cps[i], size);
    }
  }
}

bool Text::KeyMatches(const Font* activeFont, const Rect& rect) const {
  const LayoutKey& k = layoutKey_;
  // Every field LayoutInto reads must be compared here, or a change to it would leave the old
  // layout on screen. The font style is covered by the active font, and colour is absent because
  // it doesn't move glyphs.
  return layoutCached_ && k.font.get() == activeFont && k.rect == rect && k.text == text &&
         k.fontSize == fontSize && k.alignment == alignment && k.lineSpacing == lineSpacing &&
         k.horizontalOverflow == horizontalOverflow && k.verticalOverflow == verticalOverflow &&
         k.resizeTextForBestFit == resizeTextForBestFit &&
         k.resizeTextMinSize == resizeTextMinSize && k.resizeTextMaxSize == resizeTextMaxSize;
}

// The returned reference is to this text's own layout, which the next call with changed inputs
// overwrites.
const TextLayout& Text::CachedLayout(const Rect& rect) const {
  std::shared_ptr<Font> f = activeFont();
  if (KeyMatches(f.get(), rect)) return layout_;
  LayoutInto(rect, layout_);
  LayoutKey& k = layoutKey_;
  k.text = text;  // reuses the key's storage when it is long enough
  k.font = std::move(f);
  k.fontSize = fontSize;
  k.alignment = alignment;
  k.lineSpacing = lineSpacing;
  k.horizontalOverflow = horizontalOverflow;
  k.verticalOverflow = verticalOverflow;
  k.resizeTextForBestFit = resizeTextForBestFit;
  k.resizeTextMinSize = resizeTextMinSize;
  k.resizeTextMaxSize = resizeTextMaxSize;
  k.rect = rect;
  layoutCached_ = true;
  return layout_;
}

void Text::PopulateMesh(UiMesh& mesh, const Rect& rect, float pixelScale) const {
  const auto f = activeFont();
  if (!f) return;
  const TextLayout& layout = CachedLayout(rect);
  if (layout.glyphs.empty()) return;
  // Uses the size the layout settled on, which best fit may have changed from fontSize, scaled to
  // screen pixels.
  const int step = Font::StepFor(layout.fontSize * pixelScale);
  std::vector<Font::GlyphQuad>& quads = quads_;
  quads.clear();
  quads.reserve(layout.glyphs.size());
  for (const auto& g : layout.glyphs) quads.push_back(f->Glyph(g.codepoint, layout.fontSize, step));
  // Read the atlas after adding every glyph: it may have grown meanwhile.
  const auto atlas = f->Atlas(step);
  if (!atlas) return;
  mesh.texture = atlas;
  mesh.alphaOnlyTexture = true;
  const float tw = static_cast<float>(atlas->width());
  const float th = static_cast<float>(atlas->height());
  const Color c = drawColor();
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const Font::GlyphQuad& q = quads[i];
    // Invisible quads are skipped here rather than left out earlier, because quads and
    // layout.glyphs are matched by index.
    if (!q.visible) continue;
    const Rect box(q.box.x + layout.glyphs[i].pen.x, q.box.y + layout.glyphs[i].pen.y, q.box.width,
                   q.box.height);
    // The atlas rect is x, y, width, height in texels. In an atlas 256 wide, x 64 and width 32
    // give u from 0.25 to 0.375.
    const Vec4 a = q.atlasRect;
    mesh.AddRect(box, Vec4(a.x / tw, a.y / th, (a.x + a.z) / tw, (a.y + a.w) / th), c);
  }
}

void Text::PrebakeGlyphs() const {
  const std::shared_ptr<Font> f = activeFont();
  if (!f) return;
  const Canvas* canvas = gameObject().GetComponentInParent<Canvas>(true);
  const float scale = canvas != nullptr ? canvas->rootCanvas().scale() : 1.0f;
  const std::u32string own = DecodeUtf8(text);
  // The step comes from font size times canvas scale, as in PopulateMesh, so the glyphs are baked
  // at the resolution drawing will ask for.
  f->Prebake(Font::StepFor(static_cast<float>(fontSize) * scale), own);
  if (resizeTextForBestFit) {
    f->Prebake(Font::StepFor(static_cast<float>(resizeTextMaxSize) * scale), own);
  }
}

void Text::PrebakeAll() {
  for (const Text* t : FindObjectsOfType<Text>(true)) t->PrebakeGlyphs();
}

}  // namespace cw
