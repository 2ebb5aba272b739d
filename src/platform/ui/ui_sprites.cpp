/*
 * Draws a set of shapes into one 512 x 512 texture and hands out sprites that are rectangles of
 * it. Each shape is a function giving the signed distance from a pixel to its outline, which
 * Coverage turns into alpha; the coin mixes several such layers into colours. Paint runs a shape
 * over its cell and makes the sprite. The whole atlas is built once, on the first call that needs
 * it, and the accessors return references into that static object.
 */
#include "platform/ui/ui_sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace cw {
namespace {

// --- signed distances in pixels (negative inside) ------------------------------
float Circle(Vec2 p, float r) {
  return glm::length(p) - r;
}

// `half` includes the rounded corners. By symmetry one corner stands for all four: q is the offset
// from that corner's arc centre. With half 31 and r 24, the point (31, 0) gives q = (24, -7) and
// distance 24 - 24 = 0, while the centre gives -7 - 24 = -31.
float RoundBox(Vec2 p, Vec2 half, float r) {
  const Vec2 q = glm::abs(p) - half + Vec2(r);
  return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Distance to the centre line; callers subtract half the stroke width. The ends must differ, or
// the division is 0 / 0.
float Segment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float h = Clamp01(glm::dot(pa, ba) / glm::dot(ba, ba));
  return glm::length(pa - ba * h);
}

// Keeps the smallest squared distance to an edge and flips the sign for each edge that a ray to
// the right crosses, so an odd count means inside in either winding. The half-open y tests count a
// vertex shared by two edges once. Needs at least one point and no repeated neighbours.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = glm::dot(p - v[0], p - v[0]);
  float s = 1.0f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const Vec2 b = w - e * Clamp01(glm::dot(w, e) / glm::dot(e, e));
    d = std::min(d, glm::dot(b, b));
    const bool c0 = p.y >= v[i].y;
    const bool c1 = p.y < v[j].y;
    const bool c2 = e.x * w.y > e.y * w.x;
    if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
  }
  return s * std::sqrt(d);
}

std::vector<Vec2> StarPoints(float outer, float inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    const float a = (90.0f + 36.0f * static_cast<float>(i)) * kDeg2Rad;
    pts.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return pts;
}

// Coverage of a pixel by a shape from its distance at the pixel centre.
float Coverage(float distance) {
  // A ramp one pixel wide: distance -0.5 gives 1, the outline itself 0.5, and +0.5 gives 0.
  return Clamp01(0.5f - distance);
}

using Shader = std::function<Color(Vec2)>;

Shader White(std::function<float(Vec2)> sdf) {
  // Colour stays white even at alpha 0, so filtering across an edge brings in no dark fringe.
  return [sdf = std::move(sdf)](Vec2 p) { return Color(1, 1, 1, Coverage(sdf(p))); };
}

float LockDistance(Vec2 p) {
  const float body = RoundBox(p - Vec2(0.0f, -18.0f), Vec2(40.0f, 32.0f), 10.0f);
  const Vec2 c(0.0f, 14.0f);
  const float shackle = p.y >= c.y ? std::abs(glm::length(p - c) - 26.0f) - 6.0f
                                   : std::min(Segment(p, Vec2(-26.0f, c.y), Vec2(-26.0f, -10.0f)),
                                              Segment(p, Vec2(26.0f, c.y), Vec2(26.0f, -10.0f))) -
                                         6.0f;
  const float keyhole = std::min(Circle(p - Vec2(0.0f, -10.0f), 8.0f),
                                 RoundBox(p - Vec2(0.0f, -24.0f), Vec2(4.0f, 11.0f), 2.0f));
  // The max cuts the keyhole out of the body: at its centre (0, -10) body is -24 and -keyhole is
  // 8, so the point counts as outside. The shackle joins afterwards and is not cut.
  return std::min(std::max(body, -keyhole), shackle);
}

Color CoinColor(Vec2 p) {
  const Color rim(0.80f, 0.52f, 0.08f);
  const Color face(1.00f, 0.80f, 0.20f);
  const Color line(0.88f, 0.60f, 0.10f);
  const Color mark(0.92f, 0.64f, 0.12f);
  static const std::vector<Vec2> star = StarPoints(24.0f, 11.0f);
  Color c = rim;
  c = LerpUnclamped(c, face, Coverage(Circle(p, 51.0f)));
  c = LerpUnclamped(c, line, Coverage(std::abs(glm::length(p) - 43.0f) - 1.5f));
  c = LerpUnclamped(c, mark, Coverage(Polygon(p, star)));
  // Set last, so the layers mixed above have no say in the coin's outline.
  c.a = Coverage(Circle(p, 62.0f));
  return c;
}

struct Atlas {
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Sprite> white, roundedRect, circle, ring, check, lock, arrow, coin, star;
};

std::shared_ptr<Sprite> Paint(Texture2D& tex, const std::shared_ptr<Texture2D>& shared, int x0,
                              int y0, int w, int h, const Shader& shader, const char* name) {
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Samples pixel centres with the cell's middle as origin: 128 pixels run from -63.5 to 63.5,
      // so a radius of 62 still fades out inside the cell.
      const Vec2 p(static_cast<float>(x) + 0.5f - w * 0.5f,
                   static_cast<float>(y) + 0.5f - h * 0.5f);
      tex.SetPixel(x0 + x, y0 + y, shader(p));
    }
  }
  auto sprite = Sprite::Create(shared, name);
  sprite->rect = Vec4(x0, y0, w, h);
  return sprite;
}

Atlas BuildAtlas() {
  Atlas a;
  a.texture = std::make_shared<Texture2D>(512, 512, Color(1, 1, 1, 0));
  a.texture->name = "UiSprites";
  Texture2D& t = *a.texture;
  constexpr int kCell = 132;  // 128 and a 2 pixel gap on each side
  // Cells start at 2, 134 and 266. A fourth would start at 398 and end at 526, past the texture's
  // edge.
  auto cell = [](int i) { return 2 + kCell * i; };

  a.circle = Paint(t, a.texture, cell(0), cell(0), 128, 128,
                   White([](Vec2 p) { return Circle(p, 62.0f); }), "Circle");
  a.ring = Paint(t, a.texture, cell(1), cell(0), 128, 128,
                 White([](Vec2 p) { return std::abs(glm::length(p) - 55.0f) - 7.0f; }), "Ring");
  a.check = Paint(t, a.texture, cell(2), cell(0), 128, 128, White([](Vec2 p) {
                    const Vec2 a0(-40.0f, 2.0f), a1(-12.0f, -28.0f), a2(42.0f, 32.0f);
                    return std::min(Segment(p, a0, a1), Segment(p, a1, a2)) - 10.0f;
                  }),
                  "CheckMark");
  a.lock = Paint(t, a.texture, cell(0), cell(1), 128, 128, White(LockDistance), "Lock");
  a.arrow = Paint(t, a.texture, cell(1), cell(1), 128, 128, White([](Vec2 p) {
                    static const std::vector<Vec2> arrow = {{-44, -12}, {4, -12}, {4, -36}, {48, 0},
                                                            {4, 36},    {4, 12},  {-44, 12}};
                    return Polygon(p, arrow);
                  }),
                  "Arrow");
  a.coin = Paint(t, a.texture, cell(2), cell(1), 128, 128, CoinColor, "Coin");
  a.star = Paint(t, a.texture, cell(0), cell(2), 128, 128, White([](Vec2 p) {
                   static const std::vector<Vec2> star = StarPoints(58.0f, 28.0f);
                   // Subtracting 2 grows the outline by 2 pixels and rounds the tips.
                   return Polygon(p, star) - 2.0f;
                 }),
                 "Star");
  a.roundedRect =
      Paint(t, a.texture, cell(1), cell(2), 64, 64,
            White([](Vec2 p) { return RoundBox(p, Vec2(31.0f), 24.0f); }), "RoundedRect");
  // The corner arcs end 25 pixels from the edge, so a border of 28 holds them whole and the
  // stretched middle is straight.
  a.roundedRect->border = Vec4(28, 28, 28, 28);

  const int wx = cell(1) + 72;
  const int wy = cell(2);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) t.SetPixel(wx + x, wy + y, Color::white());
  }
  a.white = Sprite::Create(a.texture, "WhitePixel");
  a.white->rect = Vec4(wx + 2, wy + 2, 4, 4);  // inside the block: bilinear reads pure white
  t.Apply();
  return a;
}

const Atlas& Get() {
  // A local static is initialised once, even if several threads make the first call.
  static const Atlas atlas = BuildAtlas();
  return atlas;
}

}  // namespace

void UiSprites::Init() {
  Get();
}
const std::shared_ptr<Texture2D>& UiSprites::Atlas() {
  return Get().texture;
}
const std::shared_ptr<Sprite>& UiSprites::WhitePixel() {
  return Get().white;
}
const std::shared_ptr<Sprite>& UiSprites::RoundedRect() {
  return Get().roundedRect;
}
const std::shared_ptr<Sprite>& UiSprites::Circle() {
  return Get().circle;
}
const std::shared_ptr<Sprite>& UiSprites::Ring() {
  return Get().ring;
}
const std::shared_ptr<Sprite>& UiSprites::CheckMark() {
  return Get().check;
}
const std::shared_ptr<Sprite>& UiSprites::Lock() {
  return Get().lock;
}
const std::shared_ptr<Sprite>& UiSprites::Arrow() {
  return Get().arrow;
}
const std::shared_ptr<Sprite>& UiSprites::Coin() {
  return Get().coin;
}
const std::shared_ptr<Sprite>& UiSprites::Star() {
  return Get().star;
}

}  // namespace cw
