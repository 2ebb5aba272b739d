/*
 * Draws a text panel in the top left corner by appending two batches to a UI draw list, a dark
 * backing and then the glyphs. The text is walked twice: once to measure it and fill the font
 * atlas, once to place the quads. Y grows upwards, and each space in the text starts a new line.
 */
#include "app/stats_overlay.h"

#include <algorithm>

#include "platform/ui/font_atlas.h"

namespace cw::app {
namespace {

constexpr float kTextPixels = 18.0f;
constexpr float kMargin = 8.0f;
const Color kPanel{0.0f, 0.0f, 0.0f, 0.6f};
const Color kText{0.85f, 1.0f, 0.85f, 1.0f};

// uv holds two corners, (x, y) and (z, w), not a size. Indices are offset by the vertices already
// in the batch, so many quads can share one.
void AddQuad(UiBatch& batch, const Rect& r, Vec4 uv, Color color) {
  const auto base = static_cast<std::uint32_t>(batch.vertices.size());
  batch.vertices.push_back({Vec2(r.x, r.y), Vec2(uv.x, uv.y), color});
  batch.vertices.push_back({Vec2(r.x + r.width, r.y), Vec2(uv.z, uv.y), color});
  batch.vertices.push_back({Vec2(r.x + r.width, r.y + r.height), Vec2(uv.z, uv.w), color});
  batch.vertices.push_back({Vec2(r.x, r.y + r.height), Vec2(uv.x, uv.w), color});
  for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(base + i);
}

}  // namespace

void AppendStatsPanel(UiDrawList& list, const std::string& text, int screenHeight) {
  const std::shared_ptr<Font> font = Font::Default(FontStyle::Bold);
  if (!font) return;
  const int step = Font::StepFor(kTextPixels);
  const float lineHeight = font->lineHeight(kTextPixels);
  // Glyphs first: the atlas may grow while they are added.
  std::size_t lines = 1;
  float width = 0.0f, pen = 0.0f;
  for (char c : text) {
    if (c == ' ') {
      ++lines;
      pen = 0.0f;
      continue;
    }
    font->Glyph(static_cast<char32_t>(c), kTextPixels, step);
    pen += font->Advance(static_cast<char32_t>(c), kTextPixels);
    width = std::max(width, pen);
  }
  const std::shared_ptr<Texture2D> atlas = font->Atlas(step);
  // Both early returns come before AddBatch, so the list is untouched without a font or atlas.
  if (!atlas) return;
  const float top = static_cast<float>(screenHeight) - kMargin;
  UiBatch& panel = list.AddBatch();
  // Text starts at 16 and the panel spans 8 to width + 24, leaving 8 pixels on each side.
  AddQuad(panel,
          Rect(kMargin, top - lineHeight * static_cast<float>(lines) - kMargin,
               width + 2.0f * kMargin, lineHeight * static_cast<float>(lines) + kMargin),
          Vec4(0.0f), kPanel);
  UiBatch& glyphs = list.AddBatch();
  glyphs.texture = atlas;
  glyphs.alphaOnlyTexture = true;
  // Read after the first pass, when the atlas has its final size; a glyph 16 wide at 32 in a 256
  // atlas gets u from 0.125 to 0.1875.
  const float tw = static_cast<float>(atlas->width());
  const float th = static_cast<float>(atlas->height());
  float x = 2.0f * kMargin;
  float baseline = top - font->ascent(kTextPixels);
  for (char c : text) {
    if (c == ' ') {
      x = 2.0f * kMargin;
      baseline -= lineHeight;
      continue;
    }
    const Font::GlyphQuad q = font->Glyph(static_cast<char32_t>(c), kTextPixels, step);
    if (q.visible) {
      const Vec4 a = q.atlasRect;
      AddQuad(glyphs, Rect(x + q.box.x, baseline + q.box.y, q.box.width, q.box.height),
              Vec4(a.x / tw, a.y / th, (a.x + a.z) / tw, (a.y + a.w) / th), kText);
    }
    // Advances for invisible glyphs too, matching the measured width.
    x += font->Advance(static_cast<char32_t>(c), kTextPixels);
  }
}

}  // namespace cw::app
