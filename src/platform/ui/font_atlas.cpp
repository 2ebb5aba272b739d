/*
 * Loads TrueType fonts through stb_truetype, measures their characters and draws glyphs into one
 * alpha texture per pixel step. Fonts come from a process-wide cache that also remembers paths
 * that failed, and each must pass Init before it is handed out. Text code picks a step with
 * StepFor and asks Glyph for each character; Glyph finds the glyph index, bakes the bitmap on
 * first use and returns a quad scaled from the step to the wanted size. Metrics are cached in font
 * units and scaled per call, so one entry serves every size.
 */
#include "platform/ui/font_atlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <ios>
#include <iterator>
#include <map>
#include <set>

#include "platform/base/log.h"

namespace cw {

struct Font::Info {
  stbtt_fontinfo font{};
};

namespace {
constexpr int kAtlasWidth = 1024;
constexpr int kAtlasStartHeight = 128;
constexpr int kAtlasMaxHeight = 2048;
// Blank pixels on each side of a glyph, so neighbours sit at least 4 pixels apart and filtered
// sampling at an edge does not pick up the next glyph.
constexpr int kGlyphPad = 2;
// Must stay ascending: StepFor takes the first step that is large enough, and the last entry is
// used as the largest.
constexpr int kSteps[] = {16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 112, 128};

struct Cache {
  std::map<std::string, std::shared_ptr<Font>> fonts;
  std::set<std::string> failed;
  bool defaultErrorLogged = false;
  // What Default last found for each style, and the font variable's value it was found for.
  std::array<std::shared_ptr<Font>, 2> defaults;
  std::array<std::string, 2> defaultsEnv;
};
Cache& TheCache() {
  static Cache cache;
  return cache;
}

// Opens at the end so that tellg gives the size, then seeks back to read. An empty file succeeds
// here and is turned down by the length check in Init.
bool ReadFile(const std::string& path, std::vector<unsigned char>& out) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  // Fonts are a few megabytes at most; anything far larger is not one.
  constexpr std::streamoff kMaxFontBytes = 64 << 20;
  if (size < 0 || size > kMaxFontBytes) return false;
  out.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}
}  // namespace

Font::Font(std::string path, std::vector<unsigned char> data)
    : path_(std::move(path)), data_(std::move(data)), info_(std::make_unique<Info>()) {}

// Defined here, where Info is complete, because the unique_ptr needs the full type to delete it.
Font::~Font() = default;

bool Font::Init() {
  // Smaller than a TrueType header: not a font.
  if (data_.size() < 12) return false;
  // A font collection holds several fonts; index 0 picks the first. The result is negative when
  // the data is no font.
  const int offset = stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (offset < 0 || static_cast<std::size_t>(offset) >= data_.size()) return false;
  // stb_truetype keeps a pointer into data_ instead of copying it, so data_ must not change or be
  // freed while info_ is in use.
  if (stbtt_InitFont(&info_->font, data_.data(), offset) == 0) return false;
  stbtt_GetFontVMetrics(&info_->font, &ascent_, &descent_, &lineGap_);
  asciiIndex_.fill(kUnknown);
  asciiAdvance_.fill(kUnknown);
  asciiKerning_.assign(static_cast<std::size_t>(kAsciiCount * kAsciiCount), kUnknown);
  // Room for the largest glyph of the largest step.
  bitmap_.reserve(static_cast<std::size_t>(kSteps[std::size(kSteps) - 1]) * 2 *
                  kSteps[std::size(kSteps) - 1] * 2);
  // Descent is normally negative, so the difference is the full height: 1900 and -480 give 2380
  // units. A font without height is refused.
  return ascent_ - descent_ > 0;
}

std::shared_ptr<Font> Font::Load(const std::string& path) {
  Cache& cache = TheCache();
  if (auto it = cache.fonts.find(path); it != cache.fonts.end()) return it->second;
  if (cache.failed.count(path) != 0) return nullptr;
  std::vector<unsigned char> data;
  if (!ReadFile(path, data)) {
    cache.failed.insert(path);
    Debug::LogError("Font file not found or unreadable: " + path);
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font(path, std::move(data)));
  if (!font->Init()) {
    cache.failed.insert(path);
    Debug::LogError("Not a usable TrueType font: " + path);
    return nullptr;
  }
  cache.fonts.emplace(path, font);
  return font;
}

// Reuses the last font for a style while the environment variable keeps its value. A null result
// is not reused, so Find runs again, but it skips the paths already marked as failed.
std::shared_ptr<Font> Font::Default(FontStyle style) {
  Cache& cache = TheCache();
  const char* env = std::getenv(kEnvVar);
  const std::size_t slot = style == FontStyle::Bold ? 1 : 0;
  const char* envValue = env != nullptr ? env : "";
  if (cache.defaults[slot] && cache.defaultsEnv[slot] == envValue) return cache.defaults[slot];
  std::shared_ptr<Font> found = Find(style, env);
  cache.defaults[slot] = found;
  cache.defaultsEnv[slot] = envValue;
  return found;
}

// When the variable is set, its path is the only candidate and the built-in paths are not tried. A
// single bad path is skipped without a message; one error follows when no candidate works, and it
// is not repeated until ClearCache.
std::shared_ptr<Font> Font::Find(FontStyle style, const char* env) {
  Cache& cache = TheCache();
  std::vector<std::string> candidates;
  if (env != nullptr && env[0] != '\0') {
    candidates.emplace_back(env);
  } else {
    if (style == FontStyle::Bold) candidates.emplace_back(kBoldPath);
    candidates.emplace_back(kRegularPath);  // bold falls back to regular
  }
  for (const std::string& path : candidates) {
    if (auto it = cache.fonts.find(path); it != cache.fonts.end()) return it->second;
    if (cache.failed.count(path) != 0) continue;
    std::vector<unsigned char> data;
    if (!ReadFile(path, data)) {
      cache.failed.insert(path);
      continue;
    }
    std::shared_ptr<Font> font(new Font(path, std::move(data)));
    if (!font->Init()) {
      cache.failed.insert(path);
      continue;
    }
    cache.fonts.emplace(path, font);
    return font;
  }
  if (!cache.defaultErrorLogged) {
    cache.defaultErrorLogged = true;
    std::string tried;
    for (const std::string& path : candidates) tried += (tried.empty() ? "" : ", ") + path;
    Debug::LogError("No UI font found (tried " + tried + "; install fonts-dejavu-core or set " +
                    kEnvVar + "); text will not be drawn");
  }
  return nullptr;
}

// Fonts still held elsewhere live on; a later Load of the same path reads the file again and makes
// a separate Font with its own atlases.
void Font::ClearCache() {
  Cache& cache = TheCache();
  cache.fonts.clear();
  cache.failed.clear();
  cache.defaultErrorLogged = false;
  cache.defaults = {};
  cache.defaultsEnv = {};
}

// Size is pixels per em: with 2048 units per em, size 32 scales by 1/64, so an advance of 1024
// units becomes 16 pixels.
float Font::ScaleFor(float size) const {
  return stbtt_ScaleForMappingEmToPixels(&info_->font, size);
}

float Font::ascent(float size) const {
  return static_cast<float>(ascent_) * ScaleFor(size);
}
float Font::descent(float size) const {
  return static_cast<float>(descent_) * ScaleFor(size);
}
float Font::lineGap(float size) const {
  return static_cast<float>(lineGap_) * ScaleFor(size);
}

// Const, yet it fills the caches on a miss, so threads must not share a font without a lock.
int Font::GlyphIndex(char32_t codepoint) const {
  // Widened to a signed type so that codepoints below the first ASCII entry turn negative instead
  // of wrapping round.
  const auto ascii = static_cast<std::int64_t>(codepoint) - kAsciiFirst;
  if (ascii >= 0 && ascii < kAsciiCount) {
    int& index = asciiIndex_[static_cast<std::size_t>(ascii)];
    if (index == kUnknown) index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
    return index;
  }
  if (auto it = glyphIndex_.find(codepoint); it != glyphIndex_.end()) return it->second;
  const int index = stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codepoint));
  glyphIndex_.emplace(codepoint, index);
  return index;
}

// Index 0 is the font's missing-glyph shape, which Glyph still draws for such characters.
bool Font::HasGlyph(char32_t codepoint) const {
  return GlyphIndex(codepoint) != 0;
}

float Font::Advance(char32_t codepoint, float size) const {
  const int glyph = GlyphIndex(codepoint);
  const auto ascii = static_cast<std::int64_t>(codepoint) - kAsciiFirst;
  if (ascii >= 0 && ascii < kAsciiCount) {
    int& advance = asciiAdvance_[static_cast<std::size_t>(ascii)];
    if (advance == kUnknown) {
      int bearing = 0;
      stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
    }
    return static_cast<float>(advance) * ScaleFor(size);
  }
  // Keyed by glyph, not character, so characters that share a glyph share the entry.
  auto it = advance_.find(glyph);
  if (it == advance_.end()) {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&info_->font, glyph, &advance, &bearing);
    it = advance_.emplace(glyph, advance).first;
  }
  return static_cast<float>(it->second) * ScaleFor(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  const int a = GlyphIndex(left);
  const int b = GlyphIndex(right);
  const auto l = static_cast<std::int64_t>(left) - kAsciiFirst;
  const auto r = static_cast<std::int64_t>(right) - kAsciiFirst;
  if (l >= 0 && l < kAsciiCount && r >= 0 && r < kAsciiCount &&
      asciiKerning_.size() == static_cast<std::size_t>(kAsciiCount * kAsciiCount)) {
    // Rows are the left character and columns the right, since kerning depends on the order of the
    // pair.
    int& kern = asciiKerning_[static_cast<std::size_t>(l * kAsciiCount + r)];
    if (kern == kUnknown) kern = stbtt_GetGlyphKernAdvance(&info_->font, a, b);
    return static_cast<float>(kern) * ScaleFor(size);
  }
  // The left glyph fills the high 32 bits and the right one the low, so a pair and its reverse get
  // different keys.
  const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
                            static_cast<std::uint32_t>(b);
  auto it = kerning_.find(key);
  if (it == kerning_.end()) {
    it = kerning_.emplace(key, stbtt_GetGlyphKernAdvance(&info_->font, a, b)).first;
  }
  return static_cast<float>(it->second) * ScaleFor(size);
}

// Rounds up so glyphs are shrunk rather than enlarged: 17 gives 20. Above the largest step the
// result stays 128 and glyphs are stretched.
int Font::StepFor(float pixelSize) {
  for (int step : kSteps) {
    if (static_cast<float>(step) >= pixelSize) return step;
  }
  return kSteps[std::size(kSteps) - 1];
}

// Null until Glyph has been called for the step. Growth replaces the texture, so fetch it after
// the glyphs are requested.
std::shared_ptr<Texture2D> Font::Atlas(int step) const {
  auto it = atlases_.find(step);
  return it != atlases_.end() ? it->second.texture : nullptr;
}

// Packs glyphs left to right on shelves as tall as their tallest glyph. With shelfX at 1000, a
// width of 30 would reach 1030, past 1024, so a new shelf starts above the current one. The height
// doubles from 128 up to 2048, after which the call fails.
bool Font::Reserve(StepAtlas& atlas, int w, int h, int& x, int& y) {
  if (w > kAtlasWidth) return false;
  if (atlas.shelfX + w > kAtlasWidth) {
    atlas.shelfY += atlas.shelfHeight;
    atlas.shelfX = 0;
    atlas.shelfHeight = 0;
  }
  while (atlas.shelfY + h > atlas.texture->height()) {
    const int height = atlas.texture->height();
    if (height >= kAtlasMaxHeight) return false;
    // A taller copy: glyphs already placed keep their pixel rects.
    auto grown = std::make_shared<Texture2D>(kAtlasWidth, height * 2, Color(1, 1, 1, 0));
    grown->name = atlas.texture->name;
    const auto& old = atlas.texture->GetRawTextureData();
    // The width never changes, so the old pixels keep their index and the new rows follow them.
    std::copy(old.begin(), old.end(), grown->mutablePixels().begin());
    grown->Apply();
    atlas.texture = std::move(grown);
  }
  x = atlas.shelfX;
  y = atlas.shelfY;
  atlas.shelfX += w;
  atlas.shelfHeight = std::max(atlas.shelfHeight, h);
  return true;
}

namespace {
std::uint64_t gGlyphsBaked = 0;
}  // namespace

std::uint64_t Font::glyphsBaked() noexcept {
  return gGlyphsBaked;
}

const Font::Baked* Font::Bake(StepAtlas& atlas, int glyph, int step) {
  if (auto it = atlas.glyphs.find(glyph); it != atlas.glyphs.end()) return &it->second;
  // Counts for all fonts together, blank glyphs included. A glyph that finds no room is not
  // stored, so each new request counts again.
  ++gGlyphsBaked;
  const float scale = ScaleFor(static_cast<float>(step));
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&info_->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
  Baked baked;
  baked.offsetX = x0;
  baked.offsetY = y0;
  const int w = x1 - x0;
  const int h = y1 - y0;
  // A blank glyph such as the space takes no atlas room but is still stored, so the next call ends
  // at the first lookup.
  if (w > 0 && h > 0) {
    int ax = 0, ay = 0;
    // Once full is set, even a glyph small enough to fit is refused, and the warning appears once
    // per atlas.
    if (atlas.full || !Reserve(atlas, w + 2 * kGlyphPad, h + 2 * kGlyphPad, ax, ay)) {
      if (!atlas.full) {
        atlas.full = true;
        Debug::LogWarning("Glyph atlas of " + path_ + " at " + std::to_string(step) +
                          " px is full; further glyphs are not drawn");
      }
      return nullptr;
    }
    std::vector<unsigned char>& bitmap = bitmap_;
    bitmap.resize(static_cast<std::size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&info_->font, bitmap.data(), w, h, w, scale, scale, glyph);
    baked.x = ax + kGlyphPad;
    baked.y = ay + kGlyphPad;
    baked.w = w;
    baked.h = h;
    // Taken only after Reserve, which may have swapped in a taller texture.
    auto& pixels = atlas.texture->mutablePixels();
    const int texW = atlas.texture->width();
    for (int row = 0; row < h; ++row) {
      // Bitmap rows run top-down, texture rows bottom-up.
      const int ty = baked.y + (h - 1 - row);
      for (int col = 0; col < w; ++col) {
        const std::size_t i = (static_cast<std::size_t>(ty) * texW + baked.x + col) * 4;
        // Only alpha is written; the colour stays white from the fill, so the text colour can tint
        // it.
        pixels[i + 3] = bitmap[static_cast<std::size_t>(row) * w + col];
      }
    }
    atlas.texture->Apply();
  }
  return &atlas.glyphs.emplace(glyph, baked).first->second;
}

Font::GlyphQuad Font::Glyph(char32_t codepoint, float size, int step) {
  GlyphQuad quad;
  StepAtlas& atlas = atlases_[step];
  if (!atlas.texture) {
    atlas.texture = std::make_shared<Texture2D>(kAtlasWidth, kAtlasStartHeight, Color(1, 1, 1, 0));
    atlas.texture->name = "Font " + std::to_string(step) + "px";
  }
  const int index = GlyphIndex(codepoint);
  // Must be read before Bake, which adds the glyph. Characters sharing a glyph are thus listed
  // once, under the first one asked for.
  const bool known = atlas.glyphs.count(index) != 0;
  const Baked* baked = Bake(atlas, index, step);
  if (!known && baked != nullptr) atlas.characters.push_back(codepoint);
  if (baked == nullptr || baked->w <= 0 || baked->h <= 0) return quad;
  const float k = size / static_cast<float>(step);
  // The box is relative to the pen on the baseline with y up, while stb offsets run down. At step
  // 32 and size 16, k is 0.5; offsetY -20 and height 24 give a bottom of -2 and a height of 12.
  quad.box = Rect(static_cast<float>(baked->offsetX) * k,
                  -static_cast<float>(baked->offsetY + baked->h) * k,
                  static_cast<float>(baked->w) * k, static_cast<float>(baked->h) * k);
  // In pixels, not fractions of the texture, so it stays valid when the atlas grows.
  quad.atlasRect = Vec4(baked->x, baked->y, baked->w, baked->h);
  quad.visible = true;
  return quad;
}

std::vector<std::pair<int, std::u32string>> Font::BakedCharacters() const {
  std::vector<std::pair<int, std::u32string>> out;
  for (const auto& [step, atlas] : atlases_) {
    if (!atlas.characters.empty()) out.emplace_back(step, atlas.characters);
  }
  // Ordered by step, so the result does not depend on the container's own order.
  std::sort(out.begin(), out.end());
  return out;
}

// Calls Glyph only for its side effect of baking; characters already in the atlas cost just
// lookups.
void Font::Prebake(int step, std::u32string_view extra) {
  for (int c = kAsciiFirst; c < kAsciiFirst + kAsciiCount; ++c) {
    Glyph(static_cast<char32_t>(c), static_cast<float>(step), step);
  }
  for (char32_t c : extra) Glyph(c, static_cast<float>(step), step);
}

}  // namespace cw
