#pragma once
// TrueType fonts for UI text.
//
// Metrics are read at any size from the font file, so text lays out the same at
// every screen size. Glyph bitmaps are rendered on demand into atlas textures,
// one per pixel-size step (16 to 128 pixels); text is drawn from the step just
// above its size on screen. Atlas textures hold white with the glyph coverage in
// alpha.
//
// The game's font is DejaVu Sans (regular and bold) from the system's
// fonts-dejavu-core package. The CW_FONT environment variable names another TTF
// file to use for both styles. A font that cannot be found or read logs one error
// and text using it draws nothing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/base/rect.h"
#include "platform/render/texture.h"

namespace cw {

enum class FontStyle { Normal, Bold };

class Font {
 public:
  // Where the default fonts are looked for.
  static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  static constexpr const char* kEnvVar = "CW_FONT";

  // A font from a TTF file (cached by path); nullptr, with one error logged per path,
  // when it cannot be read or is not a font.
  static std::shared_ptr<Font> Load(const std::string& path);
  // The game's font in a style: CW_FONT when set, else DejaVu Sans.
  static std::shared_ptr<Font> Default(FontStyle style = FontStyle::Normal);
  // Forgets loaded fonts and remembered failures (a changed CW_FONT is read again).
  static void ClearCache();

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  const std::string& path() const noexcept { return path_; }

  // Vertical metrics at a size (the em size, in the caller's units). Descent is negative.
  float ascent(float size) const;
  float descent(float size) const;
  float lineGap(float size) const;
  // Baseline to baseline.
  float lineHeight(float size) const { return ascent(size) - descent(size) + lineGap(size); }

  bool HasGlyph(char32_t codepoint) const;
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;

  // Pixel-size step used for text `pixelSize` pixels high on screen.
  static int StepFor(float pixelSize);

  // A glyph as drawn at `size` from the atlas of `step`: its box relative to the pen
  // on the baseline (y up), in the caller's units, and its place in the atlas.
  struct GlyphQuad {
    Rect box;
    Vec4 atlasRect{0, 0, 0, 0};  // x, y, w, h in atlas pixels (rows bottom-up)
    bool visible = false;        // false for spaces and glyphs that did not fit
  };
  GlyphQuad Glyph(char32_t codepoint, float size, int step);
  // Bakes the printable ASCII characters (and `extra`) into the atlas of `step` now, so text
  // shown later bakes nothing in its frame.
  void Prebake(int step, std::u32string_view extra = {});
  // Glyph bitmaps baked so far by every font (tests and the frame statistics watch it: a
  // glyph baked in play costs its frame an atlas upload).
  static std::uint64_t glyphsBaked() noexcept;
  // The characters baked so far at each step, by step (what a warm-up list keeps).
  std::vector<std::pair<int, std::u32string>> BakedCharacters() const;
  // The atlas of a step as it stands; it may be replaced by a larger texture when
  // glyphs are added, so read it after adding the glyphs of a text.
  std::shared_ptr<Texture2D> Atlas(int step) const;

 private:
  // Default's search (CW_FONT's value in `env`, or null), without the remembered answer.
  static std::shared_ptr<Font> Find(FontStyle style, const char* env);
  struct Baked {
    int x = 0, y = 0, w = 0, h = 0;  // in the atlas
    int offsetX = 0, offsetY = 0;    // bitmap box of the glyph at the step size (y down)
  };
  struct StepAtlas {
    std::shared_ptr<Texture2D> texture;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    std::unordered_map<int, Baked> glyphs;  // by glyph index
    std::u32string characters;              // the characters baked, in order
    bool full = false;
  };

  Font(std::string path, std::vector<unsigned char> data);
  bool Init();
  int GlyphIndex(char32_t codepoint) const;
  float ScaleFor(float size) const;
  const Baked* Bake(StepAtlas& atlas, int glyph, int step);
  bool Reserve(StepAtlas& atlas, int w, int h, int& x, int& y);

  std::string path_;
  std::vector<unsigned char> data_;
  struct Info;
  std::unique_ptr<Info> info_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
  // Font-unit metrics looked up once (kerning tables are slow to search): printable ASCII in
  // flat tables filled on first use (no allocation in a frame), everything else in maps.
  static constexpr int kAsciiFirst = 32, kAsciiCount = 95;
  static constexpr int kUnknown = -0x7fffffff;
  mutable std::array<int, kAsciiCount> asciiIndex_;
  mutable std::array<int, kAsciiCount> asciiAdvance_;
  mutable std::vector<int> asciiKerning_;  // kAsciiCount * kAsciiCount, made at Init
  std::vector<unsigned char> bitmap_;      // a glyph's coverage while it is baked
  mutable std::unordered_map<char32_t, int> glyphIndex_;
  mutable std::unordered_map<int, int> advance_;
  mutable std::unordered_map<std::uint64_t, int> kerning_;
  std::unordered_map<int, StepAtlas> atlases_;
};

}  // namespace cw
