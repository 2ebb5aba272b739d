/*
 * Paints the shop's surface textures and icons from formulas. A surface goes from a painter
 * function and a name made by Key() to the texture cache, and Paint() runs the painter at each
 * texel centre when the cache has no copy. An icon is built on a Canvas from signed distance
 * shapes, later ones over earlier ones, and then copied to a sprite. The randomness comes from
 * Hash(), so equal parameters and seeds give equal pictures. Four icons without parameters are
 * kept after their first drawing, while those that take a colour or a surface are painted again at
 * each call.
 */
#include "content/shop/shop_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "content/shop/texture_cache.h"
#include "framework/ui/palette.h"

namespace cw::content::shop {

namespace {

constexpr int kSurfaceSize = 256;
constexpr int kIconSize = 128;

float Fract(float x) {
  return x - std::floor(x);
}

// The arithmetic is unsigned because the products overflow, which is defined to wrap for unsigned
// numbers but undefined for int. Changing a constant here changes the look of each pattern that
// draws on it.
std::uint32_t Hash(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                    static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2147483647u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

float Hash01(int x, int y, int seed) {
  return static_cast<float>(Hash(x, y, seed) & 0xffffu) / 65535.0f;
}

Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
               a.a + (b.a - a.a) * t);
}

Color Shade(Color c, float f) {
  return Color(std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f),
               std::clamp(c.b * f, 0.0f, 1.0f), c.a);
}

// Coverage of a shape with signed distance d (in icon units, 2 across) at one pixel.
float Cover(float d) {
  // An edge is one pixel soft: with 128 pixels over 2 units a pixel is 0.0156, so d = 0 gives 0.5,
  // and from half a pixel inside, d = -0.0078, the cover is full. A Canvas of another size would
  // get edges too hard or too blurred.
  const float pixel = 2.0f / static_cast<float>(kIconSize);
  return std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
}

float CircleD(Vec2 p, Vec2 c, float r) {
  return glm::length(p - c) - r;
}

// Negative inside, like the other distances. `half` includes the rounding: with half 0.5 and round
// 0.1, the point 0.5 to the right of the centre has q.x = 0.1, and 0.1 - 0.1 puts it on the edge.
float BoxD(Vec2 p, Vec2 c, Vec2 half, float round) {
  const Vec2 q = glm::abs(p - c) - half + Vec2(round);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - round;
}

float SegmentD(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a, ba = b - a;
  // The clamp makes the ends round, as points beyond an end measure from the end itself. The two
  // ends must differ, or this divides zero by zero.
  const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h) - r;
}

// An icon canvas in -1..1 both ways, painted shape over shape.
class Canvas {
 public:
  explicit Canvas(int size)
      : size_(size), px_(static_cast<std::size_t>(size * size), Color(0, 0, 0, 0)) {}
  // `distance` gets the pixel's centre in icon units and returns how far it lies outside the
  // shape, negative inside. Row 0 is next to y = -1, and the icons treat larger y as up.
  template <class D>
  void Fill(Color c, D distance) {
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x) {
        const Vec2 p((x + 0.5f) / size_ * 2.0f - 1.0f, (y + 0.5f) / size_ * 2.0f - 1.0f);
        const float a = Cover(distance(p)) * c.a;
        if (a <= 0.0f) continue;
        Color& d = px_[static_cast<std::size_t>(y * size_ + x)];
        // Colours are stored without alpha multiplied in, hence the division by outA. A half
        // covered edge over an empty pixel gives outA 0.5 and the full colour c, so outlines get
        // no dark fringe from the transparent black beneath.
        const float outA = a + d.a * (1.0f - a);
        if (outA <= 0.0f) continue;
        d = Color((c.r * a + d.r * d.a * (1.0f - a)) / outA,
                  (c.g * a + d.g * d.a * (1.0f - a)) / outA,
                  (c.b * a + d.b * d.a * (1.0f - a)) / outA, outA);
      }
    }
  }
  void Circle(Color c, Vec2 at, float r) {
    Fill(c, [=](Vec2 p) { return CircleD(p, at, r); });
  }
  void Box(Color c, Vec2 at, Vec2 half, float round = 0.02f) {
    Fill(c, [=](Vec2 p) { return BoxD(p, at, half, round); });
  }
  void Line(Color c, Vec2 a, Vec2 b, float r) {
    Fill(c, [=](Vec2 p) { return SegmentD(p, a, b, r); });
  }
  std::shared_ptr<Sprite> ToSprite() const {
    auto t = std::make_shared<Texture2D>(size_, size_, Color(0, 0, 0, 0));
    for (int y = 0; y < size_; ++y) {
      for (int x = 0; x < size_; ++x)
        t->SetPixel(x, y, px_[static_cast<std::size_t>(y * size_ + x)]);
    }
    t->Apply();
    return Sprite::Create(t);
  }

 private:
  int size_;
  std::vector<Color> px_;
};

constexpr Color kInk = palette::kCocoa;
constexpr Color kCream = palette::kCream;
constexpr Color kFlame = palette::kFlame;
constexpr Color kLeaf = palette::kLeaf;

void Flame(Canvas& c, Vec2 at, float s) {
  c.Fill(kFlame, [=](Vec2 p) {
    // Measured in units of the flame's size and multiplied back by s at the end, since Cover()
    // expects icon units. Without that a small flame's edge would be too sharp.
    const Vec2 q = (p - at) / s;
    return (glm::length(Vec2(q.x * 1.6f, q.y + 0.3f * q.y * q.y)) - 0.6f) * s;
  });
  c.Circle(Color(1.0f, 0.95f, 0.7f, 1.0f), at + Vec2(0, -0.15f * s), 0.25f * s);
}

void SmallCandle(Canvas& c, Vec2 base, float w, float h, Color wax) {
  c.Box(wax, base + Vec2(0, h * 0.5f), Vec2(w * 0.5f, h * 0.5f), 0.03f);
  c.Box(Shade(wax, 1.12f), base + Vec2(-w * 0.18f, h * 0.5f), Vec2(w * 0.12f, h * 0.42f), 0.02f);
  Flame(c, base + Vec2(0, h + 0.1f), 0.13f);
}

}  // namespace

// Samples texel centres, from 0.5 / size to 1 - 0.5 / size, so a painter never sees exactly 0 or
// 1. A repeating picture needs a painter whose opposite edges fit together; the wrap mode alone
// doesn't hide a seam.
std::shared_ptr<Texture2D> Paint(int size, const Painter& painter, bool repeat) {
  auto t = std::make_shared<Texture2D>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      t->SetPixel(x, y, painter((x + 0.5f) / size, (y + 0.5f) / size));
    }
  }
  t->wrapMode = repeat ? WrapMode::Repeat : WrapMode::Clamp;
  t->filterMode = FilterMode::Trilinear;
  t->mipmaps = true;
  t->Apply();
  return t;
}

namespace {

// A texture's cache key: its kind and every parameter (colours exactly, as hex floats).
std::string Key(const char* kind, std::initializer_list<Color> colors,
                std::initializer_list<int> numbers) {
  // Names a picture by its parameters only. Constants inside a painter, such as the noise seed 5
  // in Checker(), are not part of the key, so two pictures that differ just there need a different
  // `kind`.
  std::string key = kind;
  // Four values of about 16 characters with their separators come to some 68, which fits.
  // snprintf() would cut a longer text rather than write past the end.
  char text[96];
  for (const Color& c : colors) {
    std::snprintf(text, sizeof text, "|%a,%a,%a,%a", c.r, c.g, c.b, c.a);
    key += text;
  }
  for (int n : numbers) {
    key += '|';
    key += std::to_string(n);
  }
  return key;
}

// A repeating surface, read from the texture cache when it was painted before.
std::shared_ptr<Texture2D> Surface(const std::string& key, const Painter& painter) {
  // With the size in the key, a change of kSurfaceSize can't bring back a picture of the old size.
  std::string sized = key;
  sized += '|';
  sized += std::to_string(kSurfaceSize);
  std::shared_ptr<Texture2D> t = CachedTexture(sized, [&] { return Paint(kSurfaceSize, painter); });
  // Paint() sets the same, but it only runs on a cache miss, so a texture that came from the cache
  // needs it here.
  t->wrapMode = WrapMode::Repeat;
  t->filterMode = FilterMode::Trilinear;
  t->mipmaps = true;
  t->Apply();
  return t;
}

}  // namespace

// Smooth noise from 0 to 1 over a grid of period x period random values, blended between the four
// around the point. It repeats after 1 in u and v, as the tiling surfaces need.
float TileNoise(float u, float v, int period, int seed) {
  const float x = Fract(u) * period, y = Fract(v) * period;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) {
    // The grid wraps, which closes the seam: with period 8 and u = 0.99, x is 7.92 and the right
    // neighbour 8 reads column 0, the same value that starts the next repeat.
    return Hash01((i % period + period) % period, (j % period + period) % period, seed);
  };
  const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
  return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

std::shared_ptr<Texture2D> Planks(Color wood, int rows, int seed) {
  return Surface(Key("planks", {wood}, {rows, seed}), [=](float u, float v) {
    const float y = v * rows;
    const int row = static_cast<int>(std::floor(y));
    // Moves each row by up to half the repeat, the length of one plank, so that the end joints of
    // neighbouring rows don't form one line across the floor.
    const float shift = Hash01(row, 0, seed) * 0.5f;
    const float x = Fract(u + shift) * 2.0f;
    const int plank = static_cast<int>(std::floor(x));
    const float tone = 0.88f + 0.22f * Hash01(row, plank, seed + 1);
    const float grain =
        0.94f + 0.06f * std::sin((y * 14.0f + TileNoise(u, v, 8, seed) * 6.0f) * 3.1f);
    Color c = Shade(wood, tone * grain);
    const float edgeY = std::min(Fract(y), 1.0f - Fract(y));
    const float edgeX = std::min(Fract(x), 1.0f - Fract(x));
    if (edgeY < 0.04f || edgeX < 0.012f) c = Shade(wood, 0.62f);
    return c;
  });
}

std::shared_ptr<Texture2D> Tiles(Color tile, Color grout, int count, int seed) {
  return Surface(Key("tiles", {tile, grout}, {count, seed}), [=](float u, float v) {
    const float x = u * count, y = v * count;
    const int i = static_cast<int>(std::floor(x)), j = static_cast<int>(std::floor(y));
    const float fx = Fract(x), fy = Fract(y);
    const float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    if (edge < 0.035f) return grout;
    const float tone = 0.92f + 0.14f * Hash01(i, j, seed);
    // From the grout at 0.035 up to 0.09 the tile rises from 0.92 to full brightness, like a
    // rounded rim: at 0.0625, halfway, it is 0.96.
    const float bevel = edge < 0.09f ? 0.92f + 0.08f * (edge - 0.035f) / 0.055f : 1.0f;
    return Shade(tile, tone * bevel * (0.97f + 0.05f * TileNoise(u, v, 16, seed)));
  });
}

// `count` should be even. With 3, columns 0 and 2 have the same colour and meet where the texture
// repeats; with 4, columns 3 and 0 differ.
std::shared_ptr<Texture2D> Checker(Color a, Color b, int count) {
  return Surface(Key("checker", {a, b}, {count}), [=](float u, float v) {
    const int i = static_cast<int>(std::floor(u * count)),
              j = static_cast<int>(std::floor(v * count));
    const float fx = Fract(u * count), fy = Fract(v * count);
    const float edge = std::min(std::min(fx, 1 - fx), std::min(fy, 1 - fy));
    Color c = ((i + j) % 2 == 0) ? a : b;
    if (edge < 0.02f) c = Shade(c, 0.85f);
    return Shade(c, 0.96f + 0.06f * TileNoise(u, v, 8, 5));
  });
}

std::shared_ptr<Texture2D> Herringbone(Color wood, int seed) {
  constexpr int kColumns = 8;
  return Surface(Key("herringbone", {wood}, {seed}), [=](float u, float v) {
    const float x = u * kColumns;
    const int column = static_cast<int>(std::floor(x));
    const float fx = Fract(x);
    // The slant rises in even columns and falls in odd ones, so both sides of a column edge agree:
    // it is 1 at the end of column 0 and 1 at the start of column 1. The even number of columns
    // carries this on across the seam.
    const float slant = column % 2 == 0 ? fx : 1.0f - fx;
    const float y = v * kColumns * 2.0f + slant;
    const int plank = static_cast<int>(std::floor(y));
    const float tone = 0.86f + 0.24f * Hash01(column, plank, seed);
    Color c = Shade(wood, tone * (0.95f + 0.05f * std::sin(fx * 40.0f + plank)));
    if (Fract(y) < 0.07f || fx < 0.025f || fx > 0.975f) c = Shade(wood, 0.6f);
    return c;
  });
}

std::shared_ptr<Texture2D> Stripes(Color a, Color b, int count) {
  return Surface(Key("stripes", {a, b}, {count}), [=](float u, float v) {
    const float x = Fract(u * count);
    const float band = std::clamp((std::abs(x - 0.5f) - 0.22f) * 40.0f, 0.0f, 1.0f);
    Color c = Mix(b, a, band);
    if (std::abs(x - 0.5f) < 0.012f) c = Shade(b, 1.08f);
    return Shade(c, 0.97f + 0.04f * TileNoise(u, v, 12, 3));
  });
}

std::shared_ptr<Texture2D> Dots(Color paper, Color dot, int count) {
  return Surface(Key("dots", {paper, dot}, {count}), [=](float u, float v) {
    const float y = v * count;
    const int row = static_cast<int>(std::floor(y));
    // Odd rows move by half a cell. `count` should be even, so that the last row is an odd one and
    // stays staggered against row 0 of the next repeat.
    const float x = u * count + (row % 2 == 0 ? 0.0f : 0.5f);
    const Vec2 local(Fract(x) - 0.5f, Fract(y) - 0.5f);
    const float d = glm::length(local);
    const Color c = Mix(dot, paper, std::clamp((d - 0.16f) * 30.0f, 0.0f, 1.0f));
    return Shade(c, 0.97f + 0.04f * TileNoise(u, v, 12, 9));
  });
}

std::shared_ptr<Texture2D> SoftNoise(Color a, Color b, int seed) {
  return Surface(Key("softnoise", {a, b}, {seed}), [=](float u, float v) {
    const float n = 0.55f * TileNoise(u, v, 4, seed) + 0.3f * TileNoise(u, v, 8, seed + 1) +
                    0.15f * TileNoise(u, v, 32, seed + 2);
    return Mix(a, b, n);
  });
}

std::shared_ptr<Texture2D> LockPicture() {
  Canvas c(kIconSize);
  c.Box(Color(0.93f, 0.86f, 0.78f, 1.0f), Vec2(0), Vec2(1.0f), 0.0f);
  c.Circle(Color(0.88f, 0.79f, 0.70f, 1.0f), Vec2(0, -0.05f), 0.62f);
  // A ring from radius 0.145 to 0.255. The added 1 pushes its lower half outside the shape, so an
  // arch remains, and the bar and the body painted next close it below.
  c.Fill(Color(0.62f, 0.50f, 0.44f, 1.0f), [](Vec2 p) {
    return std::abs(CircleD(p, Vec2(0, 0.05f), 0.2f)) - 0.055f + (p.y < 0.05f ? 1.0f : 0.0f);
  });
  c.Box(Color(0.62f, 0.50f, 0.44f, 1.0f), Vec2(0, 0.05f - 0.0f), Vec2(0.255f, 0.02f), 0.01f);
  c.Box(Color(0.76f, 0.58f, 0.36f, 1.0f), Vec2(0, -0.2f), Vec2(0.3f, 0.24f), 0.07f);
  c.Circle(Color(0.45f, 0.33f, 0.26f, 1.0f), Vec2(0, -0.16f), 0.06f);
  c.Box(Color(0.45f, 0.33f, 0.26f, 1.0f), Vec2(0, -0.27f), Vec2(0.025f, 0.08f), 0.02f);
  return c.ToSprite()->texture;
}

std::shared_ptr<Sprite> SwatchIcon(const Texture2D& surface) {
  Canvas c(kIconSize);
  const Texture2D* s = &surface;
  c.Fill(Color(1, 1, 1, 1), [](Vec2 p) { return BoxD(p, Vec2(0), Vec2(0.92f), 0.24f); });
  std::shared_ptr<Sprite> sprite = c.ToSprite();
  Texture2D& t = *sprite->texture;
  for (int y = 0; y < t.height(); ++y) {
    for (int x = 0; x < t.width(); ++x) {
      Color mask = t.GetPixel(x, y);
      if (mask.a <= 0.0f) continue;
      // Half the surface each way is stretched over the icon, so the pattern shows at twice the
      // size. The mask's alpha is kept to preserve the soft, rounded edge.
      Color texel =
          s->GetPixelBilinear((x + 0.5f) / t.width() * 0.5f, (y + 0.5f) / t.height() * 0.5f);
      texel.a = mask.a;
      t.SetPixel(x, y, texel);
    }
  }
  // ToSprite() applied the white mask, so the changed pixels have to be applied again.
  t.Apply();
  return sprite;
}

std::shared_ptr<Sprite> PictogramIcon(Pictogram kind, Color accent) {
  Canvas c(kIconSize);
  c.Circle(Color(1.0f, 0.93f, 0.84f, 1.0f), Vec2(0), 0.95f);
  const Color dark = Shade(accent, 0.7f);
  switch (kind) {
    case Pictogram::Rug:
      c.Fill(dark, [](Vec2 p) { return glm::length(p / Vec2(0.75f, 0.42f)) - 1.0f; });
      c.Fill(accent, [](Vec2 p) { return glm::length(p / Vec2(0.62f, 0.32f)) - 1.0f; });
      c.Fill(kCream, [](Vec2 p) { return glm::length(p / Vec2(0.3f, 0.14f)) - 1.0f; });
      break;
    case Pictogram::Shelf:
    case Pictogram::Cabinet:
      c.Box(dark, Vec2(0, 0.35f), Vec2(0.62f, 0.05f));
      c.Box(dark, Vec2(0, -0.25f), Vec2(0.62f, 0.05f));
      if (kind == Pictogram::Cabinet) c.Box(dark, Vec2(0, 0.05f), Vec2(0.62f, 0.62f), 0.06f);
      SmallCandle(c, Vec2(-0.3f, -0.2f), 0.18f, 0.3f, accent);
      SmallCandle(c, Vec2(0.05f, -0.2f), 0.16f, 0.2f, Color(0.98f, 0.9f, 0.75f, 1));
      SmallCandle(c, Vec2(0.35f, -0.2f), 0.18f, 0.36f, Shade(accent, 1.2f));
      break;
    case Pictogram::Plant:
    case Pictogram::Tree:
      for (int i = 0; i < 5; ++i) {
        const float a = -0.9f + 0.45f * i;
        c.Circle(kLeaf, Vec2(std::sin(a) * 0.35f, 0.15f + std::cos(a) * 0.3f),
                 kind == Pictogram::Tree ? 0.26f : 0.2f);
      }
      c.Box(accent, Vec2(0, -0.45f), Vec2(0.3f, 0.25f), 0.06f);
      c.Box(dark, Vec2(0, -0.22f), Vec2(0.34f, 0.05f), 0.03f);
      break;
    case Pictogram::Lamp:
    case Pictogram::Pendant:
      if (kind == Pictogram::Pendant)
        c.Line(kInk, Vec2(0, 0.9f), Vec2(0, 0.2f), 0.03f);
      else
        c.Line(kInk, Vec2(0, 0.1f), Vec2(0, -0.6f), 0.04f);
      if (kind == Pictogram::Lamp) c.Box(kInk, Vec2(0, -0.62f), Vec2(0.28f, 0.05f));
      c.Circle(Color(1.0f, 0.92f, 0.6f, 0.7f), Vec2(0, kind == Pictogram::Pendant ? -0.05f : 0.15f),
               0.42f);
      c.Fill(accent, [kind](Vec2 p) {
        const float top = kind == Pictogram::Pendant ? 0.25f : 0.55f;
        const float h = 0.32f;
        const float y = p.y - (top - h * 0.5f);
        // The shade widens from 0.22 at its top to 0.42 at its foot, and max() cuts this with a
        // strip 0.32 high. The glow was painted before, so the shade covers part of it.
        const float half = 0.22f + 0.2f * std::clamp((top - p.y) / h, 0.0f, 1.0f);
        return std::max(std::abs(y) - h * 0.5f, std::abs(p.x) - half);
      });
      break;
    case Pictogram::Candles:
    case Pictogram::Stand:
      if (kind == Pictogram::Stand) {
        c.Box(dark, Vec2(0, -0.55f), Vec2(0.6f, 0.05f));
        c.Box(dark, Vec2(0, -0.05f), Vec2(0.38f, 0.04f));
        c.Box(dark, Vec2(0, -0.3f), Vec2(0.05f, 0.25f));
        SmallCandle(c, Vec2(0, 0.0f), 0.2f, 0.32f, accent);
        SmallCandle(c, Vec2(-0.4f, -0.5f), 0.2f, 0.28f, Shade(accent, 1.15f));
        SmallCandle(c, Vec2(0.4f, -0.5f), 0.2f, 0.28f, Color(0.98f, 0.9f, 0.75f, 1));
      } else {
        SmallCandle(c, Vec2(-0.38f, -0.55f), 0.26f, 0.55f, Shade(accent, 1.15f));
        SmallCandle(c, Vec2(0.0f, -0.55f), 0.3f, 0.8f, accent);
        SmallCandle(c, Vec2(0.38f, -0.55f), 0.26f, 0.4f, Color(0.98f, 0.9f, 0.75f, 1));
      }
      break;
    case Pictogram::Jars:
      for (int i = 0; i < 3; ++i) {
        const float x = -0.42f + 0.42f * i;
        c.Box(Color(0.75f, 0.88f, 0.92f, 0.9f), Vec2(x, -0.2f), Vec2(0.16f, 0.26f), 0.08f);
        c.Box(i == 1 ? accent : Shade(accent, 1.2f), Vec2(x, -0.3f), Vec2(0.12f, 0.14f), 0.05f);
        c.Box(dark, Vec2(x, 0.1f), Vec2(0.12f, 0.05f), 0.02f);
      }
      break;
    case Pictogram::Clock:
      c.Circle(dark, Vec2(0), 0.62f);
      c.Circle(kCream, Vec2(0), 0.52f);
      c.Line(kInk, Vec2(0), Vec2(0, 0.36f), 0.04f);
      c.Line(kInk, Vec2(0), Vec2(0.26f, -0.1f), 0.04f);
      break;
    case Pictogram::Garland:
      for (int i = 0; i < 7; ++i) {
        const float x = -0.66f + 0.22f * i;
        // The cord hangs as a parabola, with y = -0.1 in the middle and about 0.19 at x = 0.66.
        // Each step draws the cord on to the next bulb's place before that bulb is painted, so
        // bulbs lie over the cord.
        const float y = 0.2f - 0.3f * (1.0f - (x * x) / 0.45f);
        c.Line(kInk, Vec2(x, y + 0.08f),
               Vec2(x + 0.22f, 0.2f - 0.3f * (1.0f - ((x + 0.22f) * (x + 0.22f)) / 0.45f) + 0.08f),
               0.015f);
        c.Circle(i % 2 ? accent : Color(1.0f, 0.86f, 0.45f, 1), Vec2(x, y), 0.1f);
      }
      break;
    case Pictogram::Chair:
    case Pictogram::Stool:
      if (kind == Pictogram::Chair) {
        c.Box(accent, Vec2(0, 0.15f), Vec2(0.5f, 0.35f), 0.14f);
        c.Box(dark, Vec2(-0.52f, -0.15f), Vec2(0.12f, 0.3f), 0.08f);
        c.Box(dark, Vec2(0.52f, -0.15f), Vec2(0.12f, 0.3f), 0.08f);
      }
      c.Box(Shade(accent, 1.1f), Vec2(0, -0.2f), Vec2(0.42f, 0.14f), 0.08f);
      c.Line(kInk, Vec2(-0.3f, -0.35f), Vec2(-0.36f, -0.7f), 0.05f);
      c.Line(kInk, Vec2(0.3f, -0.35f), Vec2(0.36f, -0.7f), 0.05f);
      break;
    case Pictogram::Chandelier:
      c.Line(kInk, Vec2(0, 0.9f), Vec2(0, 0.1f), 0.03f);
      // The lower half of a flat ring. The distance is in units of the radii, and multiplying by
      // 0.2, the short radius, brings it back near icon units at the bottom, so 0.03 is half the
      // thickness there.
      c.Fill(dark, [](Vec2 p) {
        return std::abs(glm::length(p / Vec2(0.6f, 0.2f)) - 1.0f) * 0.2f - 0.03f +
               (p.y > 0.0f ? 1.0f : 0.0f);
      });
      for (float x : {-0.6f, 0.0f, 0.6f})
        SmallCandle(c, Vec2(x, x == 0.0f ? -0.2f : 0.0f), 0.14f, 0.22f, accent);
      break;
  }
  return c.ToSprite();
}

namespace {
std::shared_ptr<Sprite> DrawFramesIcon() {
  Canvas c(kIconSize);
  c.Box(kCream, Vec2(-0.15f, 0.1f), Vec2(0.55f, 0.5f), 0.1f);
  c.Box(Color(0.55f, 0.78f, 0.95f, 1), Vec2(-0.15f, 0.1f), Vec2(0.42f, 0.37f), 0.05f);
  c.Circle(Color(1.0f, 0.84f, 0.4f, 1), Vec2(0.05f, 0.28f), 0.1f);
  c.Fill(Color(0.45f, 0.72f, 0.45f, 1), [](Vec2 p) {
    return std::max(BoxD(p, Vec2(-0.15f, 0.1f), Vec2(0.42f, 0.37f), 0.05f),
                    p.y + 0.1f + 0.25f * std::sin(p.x * 5.0f));
  });
  c.Box(kCream, Vec2(0.3f, -0.35f), Vec2(0.4f, 0.36f), 0.1f);
  c.Box(Color(1.0f, 0.62f, 0.55f, 1), Vec2(0.3f, -0.35f), Vec2(0.29f, 0.25f), 0.05f);
  SmallCandle(c, Vec2(0.3f, -0.55f), 0.14f, 0.25f, kCream);
  return c.ToSprite();
}
}  // namespace

// Drawn once; every button that shows it shares it.
std::shared_ptr<Sprite> FramesIcon() {
  static const std::shared_ptr<Sprite> icon = DrawFramesIcon();
  return icon;
}

namespace {
std::shared_ptr<Sprite> DrawShopIcon() {
  Canvas c(kIconSize);
  c.Box(kCream, Vec2(0, -0.3f), Vec2(0.6f, 0.42f), 0.08f);
  const Color red(1.0f, 0.5f, 0.45f, 1);
  for (int i = 0; i < 4; ++i) {
    // Four stripes of 0.35 side by side fill -0.7 to 0.7. The circles have half that width as
    // their radius and sit on the stripes' lower edge at 0.12, which gives the awning its
    // scallops.
    const float x = -0.525f + 0.35f * i;
    const Color stripe = i % 2 ? kCream : red;
    c.Box(stripe, Vec2(x, 0.32f), Vec2(0.175f, 0.2f), 0.0f);
    c.Circle(stripe, Vec2(x, 0.12f), 0.175f);
  }
  c.Box(Color(0.55f, 0.38f, 0.28f, 1), Vec2(-0.25f, -0.47f), Vec2(0.15f, 0.25f), 0.04f);
  c.Box(Color(0.6f, 0.82f, 0.95f, 1), Vec2(0.25f, -0.4f), Vec2(0.2f, 0.14f), 0.04f);
  return c.ToSprite();
}
}  // namespace

// Drawn once; every button that shows it shares it.
std::shared_ptr<Sprite> ShopIcon() {
  static const std::shared_ptr<Sprite> icon = DrawShopIcon();
  return icon;
}

namespace {
std::shared_ptr<Sprite> DrawHomeIcon() {
  Canvas c(kIconSize);
  c.Fill(kCream, [](Vec2 p) {
    // A triangle with its tip at y = 0.55 and its foot at y = 0, reaching 0.55 to each side. min()
    // joins it to the walls, 0.5 to each side, so the eaves stand out by 0.05.
    const float roof = std::max(std::abs(p.x) * 0.8f + (p.y - 0.55f) * 0.8f, -(p.y - 0.0f));
    return std::min(roof, BoxD(p, Vec2(0, -0.3f), Vec2(0.5f, 0.35f), 0.05f));
  });
  c.Box(Color(1.0f, 0.55f, 0.4f, 1), Vec2(0, -0.42f), Vec2(0.14f, 0.24f), 0.05f);
  return c.ToSprite();
}
}  // namespace

// Drawn once; every button that shows it shares it.
std::shared_ptr<Sprite> HomeIcon() {
  static const std::shared_ptr<Sprite> icon = DrawHomeIcon();
  return icon;
}

namespace {
std::shared_ptr<Sprite> DrawPlayIcon() {
  Canvas c(kIconSize);
  c.Box(Color(1.0f, 1.0f, 1.0f, 1), Vec2(0), Vec2(0.8f, 0.58f), 0.22f);
  c.Fill(Color(0.36f, 0.62f, 0.95f, 1), [](Vec2 p) {
    const Vec2 q = p - Vec2(0.05f, 0);
    // A triangle cut from three half planes, the two slanted ones folded into one by abs(q.y).
    // Taking off 0.02 grows it slightly, so the tip reaches q.x = 0.44 instead of 0.4.
    return std::max(std::max(-q.x - 0.22f, q.x * 0.5f + std::abs(q.y) * 0.866f - 0.2f), 0.0f) -
           0.02f;
  });
  return c.ToSprite();
}
}  // namespace

// Drawn once; every button that shows it shares it.
std::shared_ptr<Sprite> PlayIcon() {
  static const std::shared_ptr<Sprite> icon = DrawPlayIcon();
  return icon;
}

// Paints from back to front: glow, dish, body, its light and dark marks, wick and flame. Each call
// makes a new sprite, so a caller that shows it often should keep it.
std::shared_ptr<Sprite> CandleIcon(Color wax) {
  Canvas c(kIconSize);
  c.Fill(Color(1.0f, 0.88f, 0.55f, 0.35f), [](Vec2 p) { return CircleD(p, Vec2(0, 0.45f), 0.4f); });
  c.Box(Shade(wax, 0.85f), Vec2(0, -0.74f), Vec2(0.46f, 0.07f), 0.05f);
  c.Box(wax, Vec2(0, -0.2f), Vec2(0.3f, 0.5f), 0.1f);
  c.Box(Shade(wax, 1.15f), Vec2(-0.14f, -0.2f), Vec2(0.07f, 0.42f), 0.05f);
  c.Fill(Shade(wax, 0.92f), [](Vec2 p) { return CircleD(p, Vec2(0.12f, 0.22f), 0.1f); });
  c.Line(kInk, Vec2(0, 0.3f), Vec2(0, 0.4f), 0.025f);
  Flame(c, Vec2(0, 0.55f), 0.3f);
  return c.ToSprite();
}

}  // namespace cw::content::shop
