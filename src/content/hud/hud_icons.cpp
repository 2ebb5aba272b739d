/*
 * Describes each icon as coloured layers of signed distance functions, samples them per pixel into
 * one shared texture and hands out sprites that point at their cells. The shape helpers return
 * closures, the icon lists combine them, Shade turns a layer stack into a pixel colour and Build
 * lays the results out in a grid. The work runs once, on the first request for an icon, and later
 * calls read the kept atlas. Getters use an enum value or index as the position in a list, so the
 * order of entries in the icon lists is part of the contract.
 */
#include "content/hud/hud_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/stand_kinds.h"
#include "framework/ui/palette.h"

namespace cw::content {
namespace {

// --- signed distances in pixels of a 128 x 128 cell (origin at its centre, y up) ---
using Sdf = std::function<float(Vec2)>;

// The result is negative inside, zero on the edge and positive outside. Union and Shade depend on
// that sign, so a new shape must keep it.
Sdf Circle(float x, float y, float r) {
  return [=](Vec2 p) { return glm::length(p - Vec2(x, y)) - r; };
}
// The half-sizes hw and hh already include the rounding r: with hw = 20 and r = 6, the point 20
// right of the centre gives q.x = 6, and 6 - 6 = 0 is the edge. Keep r at or below both
// half-sizes, or the sides bulge and the ends fall short.
Sdf Box(float x, float y, float hw, float hh, float r = 6.0f) {
  return [=](Vec2 p) {
    const Vec2 q = glm::abs(p - Vec2(x, y)) - Vec2(hw, hh) + Vec2(r);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
  };
}
// A line with round ends, where w is half its thickness. Clamping h keeps the nearest point
// between the two ends, so a line up to y = 48 with w = 4 reaches y = 52. The ends must differ,
// since the squared length is a divisor.
Sdf Seg(float ax, float ay, float bx, float by, float w) {
  return [=](Vec2 p) {
    const Vec2 a(ax, ay), b(bx, by);
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - w;
  };
}
// Here w is half the band's width: r = 40 and w = 6 cover the radii from 34 to 46.
Sdf Ring(float x, float y, float r, float w) {
  return [=](Vec2 p) { return std::abs(glm::length(p - Vec2(x, y)) - r) - w; };
}
// Needs at least one vertex, because v[0] is read up front, and no two neighbouring vertices may
// coincide, as an edge of length zero would divide by zero. The outline closes itself from the
// last vertex to the first, and either winding works.
Sdf Poly(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    // Distances stay squared until the end, so one square root serves the whole outline.
    float d = glm::dot(p - v[0], p - v[0]);
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
      d = std::min(d, glm::dot(b, b));
      // Counts the edges that a ray from p towards +x crosses, and each one flips the sign, so an
      // odd count means inside. Using >= at one end and < at the other makes a vertex shared by
      // two edges count once.
      const bool c0 = p.y >= v[i].y, c1 = p.y<v[j].y, c2 = e.x * w.y> e.y * w.x;
      if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
    }
    return s * std::sqrt(d);
  };
}
// Outer and inner radii alternate round the centre, starting with an outer tip at the angle turn,
// in degrees. Five points give ten vertices 36 degrees apart: the first tip at 90 points straight
// up, and the first notch follows at 126.
Sdf Star(float x, float y, int points, float outer, float inner, float turn = 90.0f) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 == 0 ? outer : inner;
    const float a = (turn + 180.0f / points * i) * kDeg2Rad;
    v.emplace_back(x + r * std::cos(a), y + r * std::sin(a));
  }
  return Poly(std::move(v));
}
Sdf Union(std::vector<Sdf> parts) {
  return [parts = std::move(parts)](Vec2 p) {
    // The start value lies far outside the cell, so an empty list draws nothing.
    float d = 1e9f;
    for (const Sdf& s : parts) d = std::min(d, s(p));
    return d;
  };
}
// Two circles form the lobes and a triangle the point. At s = 36 the lobes have radius 19.8 and
// sit 18 to each side, and the tip lies 37.8 below the centre.
Sdf Heart(float x, float y, float s) {
  return Union(
      {Circle(x - 0.5f * s, y + 0.3f * s, 0.55f * s), Circle(x + 0.5f * s, y + 0.3f * s, 0.55f * s),
       Poly({{x - 1.02f * s, y + 0.1f * s}, {x + 1.02f * s, y + 0.1f * s}, {x, y - 1.05f * s}})});
}

// Layers are painted in list order, later ones on top. The first one also sets the shape and
// colour of the rim, so an icon needs at least one layer, and the parts to be outlined belong in
// it.
struct Layer {
  Sdf shape;
  Color color;
};
using Icon = std::vector<Layer>;

// Every icon gets a soft darker rim of its first layer, so it reads on any card.
Color Shade(const Icon& icon, Vec2 p) {
  Color c(0, 0, 0, 0);
  // Taking 3 off the distance grows the first shape by 3 pixels, which is the width of the rim.
  const float rim = icon.front().shape(p) - 3.0f;
  const Color rimColor = icon.front().color * Color(0.62f, 0.58f, 0.62f, 1.0f);
  c = Color(rimColor.r, rimColor.g, rimColor.b, std::clamp(0.5f - rim, 0.0f, 1.0f));
  for (const Layer& layer : icon) {
    // Turns distance into coverage for a smooth edge: 1 from half a pixel inside, 0.5 on the edge
    // and 0 from half a pixel outside.
    const float a = std::clamp(0.5f - layer.shape(p), 0.0f, 1.0f) * layer.color.a;
    // Colour is mixed by coverage, but alpha takes the larger value. Parts beyond the rim, such as
    // a flame above a lighter, therefore still become opaque, and their edge pixels blend from the
    // rim colour.
    c = Color(c.r + (layer.color.r - c.r) * a, c.g + (layer.color.g - c.g) * a,
              c.b + (layer.color.b - c.b) * a, std::max(c.a, a));
  }
  return c;
}

constexpr Color kCream = palette::kCream, kInk = palette::kDeepPlum;
constexpr Color kPink = palette::kPink, kPeach = palette::kPeach;
constexpr Color kMint = palette::kPastelMint, kSky = palette::kSky;
constexpr Color kLilac = palette::kLilac, kLemon = palette::kLemon;
constexpr Color kBrown = palette::kBrown, kRed = palette::kRed;
constexpr Color kGrey = palette::kGrey, kWhite = palette::kWhite;

// Mold looks an entry up by the number of its MoldType, so a new icon goes at its enum position
// and not at its place in the choice bar.
std::vector<Icon> MoldIcons() {
  return {
      {{Union({Circle(-36, 0, 20), Circle(36, 0, 20), Box(0, 0, 36, 7, 4)}), kLilac}},  // Dumbbell
      {{Union({Seg(-22, 0, -26, 44, 7), Seg(-6, 4, -8, 50, 7), Seg(10, 2, 12, 48, 7),
               Seg(24, 0, 28, 40, 7)}),
        kLemon},
       {Poly({{-40, 14}, {40, 14}, {30, -48}, {-30, -48}}), kRed}},  // Fries
      {{Union({Box(0, -4, 30, 42, 26), Box(-34, -6, 8, 20, 6)}), kRed},
       {Box(10, 14, 18, 11, 10), Color(0.7f, 0.9f, 1.0f, 1)}},  // AmongAs
      {{Union({Box(10, -10, 26, 32, 10), Seg(-6, 20, 4, 50, 9)}), kPeach},
       {Box(-34, -12, 10, 30, 5), kSky}},  // Like
      {{Poly({{-50, -6}, {30, -6}, {48, 18}, {-50, 10}}), kGrey},
       {Box(-40, -4, 20, 9, 5), kBrown}},  // Knife
      {{Union({Circle(0, 0, 30), Seg(0, 0, 0, 48, 4), Seg(0, 0, 0, -48, 4), Seg(0, 0, 48, 0, 4),
               Seg(0, 0, -48, 0, 4), Seg(0, 0, 34, 34, 4), Seg(0, 0, -34, -34, 4),
               Seg(0, 0, 34, -34, 4), Seg(0, 0, -34, 34, 4)}),
        kMint},
       {Circle(-10, 8, 6), Color(0.35f, 0.65f, 0.5f, 1)}},  // Covid
      {{Union({Box(0, -14, 22, 40, 12), Box(0, 36, 9, 16, 4)}), kRed},
       {Box(0, -10, 22, 10, 2), kCream}},  // Coke
      {{Union({Ring(-10, -8, 22, 8), Seg(8, 8, 20, 46, 8), Seg(20, 4, 36, 40, 8),
               Seg(30, -4, 46, 26, 8)}),
        kPeach}},                                                     // Ok
      {{Box(0, 0, 28, 50, 12), kInk}, {Box(0, 2, 22, 40, 4), kSky}},  // Phone
      {{Union({Circle(-18, -6, 20), Circle(6, 8, 24), Circle(26, -8, 18), Box(2, -16, 38, 10, 8)}),
        kGrey}},  // Smoke
      {{Box(0, 0, 46, 26, 22), kBrown},
       {Ring(26, 0, 14, 3), Color(0.85f, 0.65f, 0.45f, 1)}},  // Wood
      {{Union({Poly({{0, 52}, {30, 4}, {-30, 4}}), Seg(-20, 4, -30, -44, 6),
               Seg(-6, 4, -10, -48, 6), Seg(6, 4, 10, -48, 6), Seg(20, 4, 30, -44, 6)}),
        kPink}},  // Squid
      {{Union(
            {Poly({{-50, 10}, {0, -20}, {50, 10}, {0, 2}}), Poly({{-10, -4}, {10, -4}, {0, 40}})}),
        kPeach},
       {Circle(0, 30, 8), kRed}},  // Fennix
      {{Union({Seg(-24, -40, -14, 46, 5), Seg(0, -40, 4, 50, 5), Seg(24, -40, 22, 46, 5)}), kGrey},
       {Box(0, -40, 34, 9, 4), kLemon}},                                         // Volverine
      {{Union({Ring(0, 0, 40, 6), Ring(0, 0, 22, 6), Circle(0, 0, 7)}), kSky}},  // Quorl
      {{Box(0, 0, 28, 50, 12), kMint},
       {Poly({{0, 30}, {16, 0}, {-16, 0}}), Color(0.25f, 0.6f, 0.4f, 1)},
       {Poly({{0, 12}, {20, -22}, {-20, -22}}), Color(0.25f, 0.6f, 0.4f, 1)}},  // PinePhone
  };
}

// Indexed by PopitType. Small details follow the shapes they sit on: the owl's dark pupils come
// after its cream eyes, or the eyes would cover them.
std::vector<Icon> PopitIcons() {
  return {
      {{Heart(0, 0, 36), kPink}, {Circle(-16, 14, 6), kWhite}},  // Heart
      {{Poly({{-26, 4}, {26, 4}, {0, -52}}), kPeach},
       {Union({Circle(-12, 16, 18), Circle(12, 16, 18), Circle(0, 34, 16)}), kPink}},
      {{Box(0, 0, 28, 44, 10), kSky}, {Box(0, 0, 28, 10, 2), kCream}},  // JuiceCan
      {{Union({Circle(0, -6, 38), Poly({{-36, 20}, {-20, 52}, {-6, 26}}),
               Poly({{36, 20}, {20, 52}, {6, 26}})}),
        kBrown},
       {Circle(-14, 4, 11), kCream},
       {Circle(14, 4, 11), kCream},
       {Circle(-14, 4, 5), kInk},
       {Circle(14, 4, 5), kInk}},
      {{Union({Box(0, -10, 30, 38, 24)}), kLemon},
       {Poly({{-16, 26}, {0, 58}, {16, 26}}), kMint}},  // Pineapple
      {{Union({Circle(-8, -14, 32), Circle(16, 22, 20)}), kLemon},
       {Poly({{32, 22}, {52, 16}, {32, 12}}), kPeach}},                               // Duck
      {{Box(0, 8, 26, 40, 20), kLilac}, {Seg(0, -32, 0, -54, 6), kBrown}},            // Popsicle
      {{Union({Circle(0, -8, 32), Circle(-34, 30, 20), Circle(34, 30, 20)}), kInk}},  // Mickey
      {{Union({Circle(0, -8, 34), Poly({{-8, 24}, {8, 24}, {4, 62}})}), kCream},
       {Poly({{-8, 24}, {8, 24}, {4, 60}}), kLemon},
       {Circle(-22, 16, 10), kLilac}},  // Unicorn
  };
}

// Follows the values of DecorationType. The bar in DecorationOptions has another order, with
// flowers second where the butterfly stands here.
std::vector<Icon> DecorationIcons() {
  return {
      {{Circle(0, 0, 44), kLemon},
       {Circle(-15, 10, 6), kInk},
       {Circle(15, 10, 6), kInk},
       {Seg(-18, -14, 18, -14, 5), kInk}},  // Emojis
      {{Union({Circle(-22, 14, 22), Circle(22, 14, 22), Circle(-16, -20, 15), Circle(16, -20, 15)}),
        kSky},
       {Box(0, 0, 5, 34, 5), kInk}},  // Butterfly
      {{Union({Circle(0, 24, 16), Circle(24, 4, 16), Circle(14, -22, 16), Circle(-14, -22, 16),
               Circle(-24, 4, 16)}),
        kPink},
       {Circle(0, 0, 14), kLemon}},  // Flowers
      {{Union({Circle(0, 22, 20), Box(0, -14, 22, 24, 14), Circle(-26, -4, 9), Circle(26, -4, 9)}),
        kMint}},                          // Gummy
      {{Star(0, 0, 5, 50, 22), kLemon}},  // Stars
  };
}

// Runs parallel to the lighter templates: the match is third here and in kLighters, though second
// in the bar. The number of entries must stay equal to HudIcons::kLighterCount.
std::vector<Icon> LighterIcons() {
  const Color flame{1.0f, 0.62f, 0.25f, 1};
  return {
      {{Box(0, -14, 22, 36, 8), kRed},
       {Poly({{0, 56}, {12, 30}, {-12, 30}}), flame},
       {Box(0, 24, 14, 6, 2), kGrey}},
      {{Union({Box(-10, -20, 16, 26, 6), Seg(0, 0, 46, 14, 6)}), kSky}, {Circle(52, 16, 8), flame}},
      {{Box(0, -4, 10, 48, 4), kCream}, {Poly({{0, 62}, {9, 42}, {-9, 42}}), flame}},  // match
      {{Box(0, -10, 24, 40, 14), kLilac}, {Circle(0, 42, 10), flame}, {Circle(0, -10, 10), kCream}},
  };
}

// Same order as the firework templates, with the rocket last, and as many entries as
// HudIcons::kFireworkCount.
std::vector<Icon> FireworkIcons() {
  return {
      {{Star(0, 0, 8, 50, 14), kPink}, {Circle(0, 0, 10), kLemon}},
      {{Union({Seg(0, 0, 0, 50, 4), Seg(0, 0, 44, 24, 4), Seg(0, 0, -44, 24, 4),
               Seg(0, 0, 30, -40, 4), Seg(0, 0, -30, -40, 4)}),
        kSky},
       {Circle(0, 0, 12), kLemon}},
      {{Poly({{-12, -50}, {12, -50}, {12, 20}, {0, 40}, {-12, 20}}), kRed},
       {Star(0, 44, 5, 16, 7), kLemon}},
  };
}

// A stand's side view, drawn from the very profile its prop is turned from: twice as
// tall as the prop (HudIcons::kStandIconStretch) so a flat plate still reads at icon size.
Sdf StandSilhouette(const std::vector<Vec2>& profile, float scale, float top) {
  // Collects the right-hand side first. Points on the axis are left out because their mirror image
  // would be the same point, giving Poly an edge of length zero. At least one point must lie off
  // the axis.
  std::vector<Vec2> outline;
  for (const Vec2& p : profile) {
    if (p.x > 0.0f) outline.emplace_back(p.x * scale, top + p.y * scale * HudIcons::kStandIconStretch);
  }
  // The mirrored side runs backwards so that the outline goes round in one loop: right top to
  // right bottom, then left bottom to left top.
  for (std::size_t i = outline.size(); i-- > 0;) outline.emplace_back(-outline[i].x, outline[i].y);
  return Poly(std::move(outline));
}

std::vector<Icon> StandIcons() {
  // Drawn from the stands' one list: the colour and the shape of the prop each brings.
  std::vector<Icon> icons;
  // The stand hangs down from this height, which leaves the upper part of the cell to the candle.
  const float top = -12.0f;
  for (const StandKind& kind : StandKinds()) {
    const std::vector<Vec2> profile = StandProfile(kind.shape);
    float radius = 0.0f, depth = 0.0f;
    for (const Vec2& p : profile) {
      radius = std::max(radius, p.x);
      depth = std::max(depth, -p.y);
    }
    // Fits the stand into 48 pixels to each side and 48 down, whichever is tighter. Radius 1.2 and
    // depth 0.2 allow 40 and 120, so the scale is 40: the plate is 96 wide and 0.2 * 40 * 2 = 16
    // high. The radius must be above zero.
    const float scale = std::min(48.0f / radius, 48.0f / (depth * HudIcons::kStandIconStretch));
    Icon icon = {{StandSilhouette(profile, scale, top), kind.color}};
    if (kind.shape == StandKind::Shape::Coaster) {
      // The white band round the coaster.
      const float mid = top - 0.14f * scale * HudIcons::kStandIconStretch;
      // The band is measured in the profile's own units, so it takes the same scale and stretch as
      // the outline and stays in place on it.
      icon.push_back({Box(0, mid, 1.32f * scale, 0.05f * scale * HudIcons::kStandIconStretch, 1), kWhite});
    }
    // A little candle on every stand.
    icon.push_back({Box(0, top + 24, 12, 24, 5), kCream});
    // The candle stands on the stand's top and ends at top + 48, and the flame begins 2 pixels
    // above it. Its tip is at y = 52, still inside the cell.
    icon.push_back(
        {Poly({{0, top + 64}, {6, top + 50}, {-6, top + 50}}), Color(1.0f, 0.6f, 0.25f, 1)});
    icons.push_back(std::move(icon));
  }
  return icons;
}

// The pointing finger ends at y = 63, right at the cell's upper edge, so it has no room to grow.
Icon HandIcon() {
  const Color skin{1.0f, 0.86f, 0.74f, 1};
  return {{Union({Seg(-6, 0, -6, 52, 11), Box(6, -22, 30, 28, 16), Seg(12, 4, 14, 20, 10),
                  Seg(28, 2, 30, 16, 9), Seg(-30, -10, -20, -26, 9)}),
           skin},
          {Box(6, -56, 24, 8, 4), kSky}};
}

Icon AdIcon() {
  return {{Box(0, 0, 50, 36, 16), kLemon}, {Poly({{-14, 20}, {22, 0}, {-14, -20}}), kWhite}};
}

// One sprite list per choice bar, kept apart so that each can be indexed from zero. All the
// sprites share the one texture.
struct Atlas {
  std::shared_ptr<Texture2D> texture;
  std::vector<std::shared_ptr<Sprite>> molds, popits, decorations, lighters, fireworks, stands;
  std::shared_ptr<Sprite> hand, ad;
};

Atlas Build() {
  Atlas a;
  // A cell is the 128-pixel icon plus 2 clear pixels on each side, which keeps filtering from
  // picking up a neighbour. The grid holds 64 cells; the fixed icons, with the hand and badge,
  // take 39, leaving 25 for stands.
  constexpr int kCell = 132, kGrid = 8;
  a.texture = std::make_shared<Texture2D>(kCell * kGrid, kCell * kGrid, Color(1, 1, 1, 0));
  a.texture->name = "HudIcons";
  int next = 0;
  auto paint = [&](const Icon& icon) {
    // Cells fill row by row: the first icon starts at (2, 2), and the ninth opens the second row
    // at (2, 134).
    const int x0 = 2 + kCell * (next % kGrid), y0 = 2 + kCell * (next / kGrid);
    ++next;
    for (int y = 0; y < 128; ++y) {
      for (int x = 0; x < 128; ++x) {
        // Moves the origin to the middle of the cell: pixels 0 and 127 map to -63.5 and 63.5, so a
        // symmetric shape comes out symmetric.
        a.texture->SetPixel(x0 + x, y0 + y, Shade(icon, Vec2(x - 63.5f, y - 63.5f)));
      }
    }
    auto sprite = Sprite::Create(a.texture, "HudIcon");
    sprite->rect = Vec4(x0, y0, 128, 128);
    return sprite;
  };
  for (const Icon& i : MoldIcons()) a.molds.push_back(paint(i));
  for (const Icon& i : PopitIcons()) a.popits.push_back(paint(i));
  for (const Icon& i : DecorationIcons()) a.decorations.push_back(paint(i));
  for (const Icon& i : LighterIcons()) a.lighters.push_back(paint(i));
  for (const Icon& i : FireworkIcons()) a.fireworks.push_back(paint(i));
  for (const Icon& i : StandIcons()) a.stands.push_back(paint(i));
  a.hand = paint(HandIcon());
  a.ad = paint(AdIcon());
  a.texture->Apply();
  return a;
}

const Atlas& Icons() {
  // A function-local static is initialised once, even with several threads calling. The references
  // that the getters return point into it and stay valid while the program runs.
  static const Atlas atlas = Build();
  return atlas;
}

const std::shared_ptr<Sprite>& At(const std::vector<std::shared_ptr<Sprite>>& list, int i) {
  // Clamps instead of failing: -1 gives the first sprite, and an index past the end gives the
  // last. The list must not be empty, because std::clamp needs its lower bound to be no greater
  // than its upper one.
  return list[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

const std::shared_ptr<Sprite>& HudIcons::Mold(MoldType t) {
  return At(Icons().molds, static_cast<int>(t));
}
const std::shared_ptr<Sprite>& HudIcons::Popit(PopitType t) {
  return At(Icons().popits, static_cast<int>(t));
}
const std::shared_ptr<Sprite>& HudIcons::Decoration(DecorationType t) {
  return At(Icons().decorations, static_cast<int>(t));
}
const std::shared_ptr<Sprite>& HudIcons::Lighter(int i) {
  return At(Icons().lighters, i);
}
const std::shared_ptr<Sprite>& HudIcons::Firework(int i) {
  return At(Icons().fireworks, i);
}
const std::shared_ptr<Sprite>& HudIcons::Stand(StandType t) {
  // Stand values count from one and the list from zero. A value of 0 becomes -1, which At clamps
  // to the first stand.
  return At(Icons().stands, static_cast<int>(t) - 1);
}
const std::shared_ptr<Sprite>& HudIcons::Hand() {
  return Icons().hand;
}
const std::shared_ptr<Sprite>& HudIcons::AdBadge() {
  return Icons().ad;
}

}  // namespace cw::content
