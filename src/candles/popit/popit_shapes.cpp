/*
 * Describes each toy as a union of circles, capsules, rounded boxes and polygons, and derives
 * everything else from that outline. PopitOutline is the one source: the bubble rows, the row
 * colours and the plate, rim and wax meshes are all computed from it, so editing a shape moves
 * them all. The parts differ only in how far the outline is grown or shrunk, which sets how they
 * fit into each other. Bubbles and colours use the ungrown outline, so they agree between the
 * meshes.
 */
#include "candles/popit/popit_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/mesh/mesh_builders.h"

namespace cw::content {
namespace {

constexpr float kPi = 3.14159265f;

// A polygon grown by `g`: the polygon with a capsule along each edge.
void Poly(Silhouette& s, std::vector<Vec2> points, float g) {
  // Capsules can only add to the polygon, so a g of zero or less leaves it as it is. The shapes
  // below pass at least 0.05 on top of their own g, so the wax body's -0.02 still arrives as 0.03
  // or more and the polygon shrinks along with the other parts.
  if (g > 0.0f) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      s.AddCapsule(points[i], points[(i + 1) % points.size()], g);
    }
  }
  // The points are moved away last, since the loop above still reads them.
  s.AddPolygon(std::move(points));
}

void Circle(Silhouette& s, Vec2 c, float r, float g) {
  // The floor keeps the radius positive however far the outline is shrunk.
  s.AddCircle(c, std::max(0.01f, r + g));
}
void Rect(Silhouette& s, Vec2 c, Vec2 size, float corner, float g, float turn = 0.0f) {
  // Growth counts on both sides, hence twice g on the size, and once on the corner so that the
  // edge moves out evenly. A 1.8 by 2.9 box with corner 0.3 and g 0.14 becomes 2.08 by 3.18 with
  // corner 0.44.
  s.AddRoundedRect(c, size + Vec2(2.0f * g), corner + g, turn);
}
void Capsule(Silhouette& s, Vec2 a, Vec2 b, float r, float g) {
  s.AddCapsule(a, b, r + g);
}

// Two circles and a triangle overlap into one outline. The additional 0.08 rounds the triangle's
// corners, so its tip at y -1.55 reaches down to -1.63 when g is 0.
Silhouette Heart(float g) {
  Silhouette s;
  Circle(s, {-0.72f, 0.45f}, 0.82f, g);
  Circle(s, {0.72f, 0.45f}, 0.82f, g);
  Poly(s, {{-1.45f, 0.25f}, {1.45f, 0.25f}, {0.0f, -1.55f}}, g + 0.08f);
  return s;
}

Silhouette IceCream(float g) {
  Silhouette s;
  Poly(s, {{-0.85f, 0.1f}, {0.85f, 0.1f}, {0.0f, -1.7f}}, g + 0.06f);
  Circle(s, {0.0f, 0.55f}, 0.95f, g);
  Circle(s, {-0.7f, 0.2f}, 0.45f, g);
  Circle(s, {0.7f, 0.2f}, 0.45f, g);
  // This circle reaches down to 1.38 and the large one up to 1.5, so they stay joined, even in the
  // slightly shrunk wax body.
  Circle(s, {0.0f, 1.6f}, 0.22f, g);
  return s;
}

Silhouette JuiceCan(float g) {
  Silhouette s;
  Rect(s, {0.0f, -0.2f}, {1.8f, 2.9f}, 0.3f, g);
  // The capsule starts at y 1.2, inside the box whose top is at 1.25, so there is no gap between
  // them.
  Capsule(s, {0.3f, 1.2f}, {0.6f, 1.85f}, 0.1f, g);
  return s;
}

Silhouette Owl(float g) {
  Silhouette s;
  Rect(s, {0.0f, -0.15f}, {2.3f, 2.7f}, 1.0f, g);
  Poly(s, {{-1.1f, 0.7f}, {-0.45f, 1.15f}, {-1.05f, 1.55f}}, g + 0.05f);
  Poly(s, {{1.1f, 0.7f}, {0.45f, 1.15f}, {1.05f, 1.55f}}, g + 0.05f);
  Circle(s, {-0.65f, -1.45f}, 0.25f, g);
  Circle(s, {0.65f, -1.45f}, 0.25f, g);
  return s;
}

Silhouette Pineapple(float g) {
  Silhouette s;
  Rect(s, {0.0f, -0.45f}, {2.1f, 2.4f}, 1.0f, g);
  // This and the four capsules after it start at y 0.7, just below the body's top at 0.75, so that
  // they grow out of it.
  Capsule(s, {0.0f, 0.7f}, {0.0f, 1.75f}, 0.17f, g);
  Capsule(s, {-0.2f, 0.7f}, {-0.65f, 1.5f}, 0.15f, g);
  Capsule(s, {0.2f, 0.7f}, {0.65f, 1.5f}, 0.15f, g);
  Capsule(s, {-0.3f, 0.7f}, {-0.95f, 1.05f}, 0.13f, g);
  Capsule(s, {0.3f, 0.7f}, {0.95f, 1.05f}, 0.13f, g);
  return s;
}

Silhouette Duck(float g) {
  Silhouette s;
  Capsule(s, {-0.8f, -0.55f}, {0.55f, -0.55f}, 0.8f, g);
  Circle(s, {0.55f, 0.75f}, 0.68f, g);
  Poly(s, {{1.05f, 0.65f}, {1.65f, 0.5f}, {1.1f, 0.3f}}, g + 0.07f);
  Poly(s, {{-1.3f, -0.3f}, {-1.75f, 0.35f}, {-1.1f, 0.05f}}, g + 0.07f);
  return s;
}

Silhouette Popsicle(float g) {
  Silhouette s;
  Rect(s, {0.0f, 0.3f}, {1.7f, 2.6f}, 0.8f, g);
  // The lower box ends at y -0.9 and the upper one begins at -1.0. The overlap of 0.1 is what
  // keeps the toy, and its wax, in one piece.
  Rect(s, {0.0f, -1.35f}, {0.42f, 0.9f}, 0.2f, g);
  return s;
}

Silhouette Mickey(float g) {
  Silhouette s;
  Circle(s, {0.0f, -0.3f}, 1.2f, g);
  Circle(s, {-1.15f, 0.95f}, 0.72f, g);
  Circle(s, {1.15f, 0.95f}, 0.72f, g);
  return s;
}

Silhouette Unicorn(float g) {
  Silhouette s;
  Rect(s, {-0.1f, -0.3f}, {1.7f, 2.1f}, 0.8f, g, -12.0f);
  Capsule(s, {0.2f, -0.6f}, {1.05f, -1.05f}, 0.5f, g);
  Poly(s, {{-0.35f, 0.65f}, {0.15f, 0.75f}, {0.15f, 1.85f}}, g + 0.06f);
  Poly(s, {{-0.9f, 0.45f}, {-0.55f, 0.7f}, {-0.95f, 1.15f}}, g + 0.05f);
  Capsule(s, {-0.95f, 0.2f}, {-1.35f, -0.9f}, 0.25f, g);
  return s;
}

// Pastel rainbow rows, top to bottom.
constexpr std::array<Color, 6> kRainbow = {
    Color(1.0f, 0.62f, 0.72f, 1.0f), Color(1.0f, 0.76f, 0.55f, 1.0f),
    Color(1.0f, 0.93f, 0.55f, 1.0f), Color(0.62f, 0.92f, 0.7f, 1.0f),
    Color(0.6f, 0.8f, 1.0f, 1.0f),   Color(0.78f, 0.66f, 0.98f, 1.0f)};

int RowOf(PopitType type, float y) {
  const Silhouette s = PopitOutline(type);
  const float top = s.max().y, bottom = s.min().y;
  // Measures from 0 at the top to just under 1 at the bottom. The cap of 0.999 keeps the row at 5
  // or less, where a full 1 would index past the six colours, and points of a grown mesh beyond
  // either end take the first or last row. On a toy from 1.5 to -1.5, y 0.4 gives 1.1 / 3 = 0.367,
  // times 6 is 2.2, so row 2.
  const float t = std::clamp((top - y) / std::max(0.01f, top - bottom), 0.0f, 0.999f);
  return static_cast<int>(t * static_cast<float>(kRainbow.size()));
}

void PaintRows(Mesh& mesh, PopitType type, float lighten) {
  const std::vector<Vec3> v = mesh.GetVertices();
  std::vector<Color> colors(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Color c = PopitRainbow(type, v[i].y);
    // Moves each channel towards white by the given share: 0.62 lightened by 0.15 becomes 0.62 +
    // 0.38 * 0.15 = 0.677, and a share of 0 keeps the colour.
    colors[i] = Color(c.r + (1.0f - c.r) * lighten, c.g + (1.0f - c.g) * lighten,
                      c.b + (1.0f - c.b) * lighten, 1.0f);
  }
  mesh.SetColors(std::move(colors));
}

}  // namespace

Silhouette PopitOutline(PopitType type, float grow) {
  switch (type) {
    case PopitType::Heart:
      return Heart(grow);
    case PopitType::IceCream:
      return IceCream(grow);
    case PopitType::JuiceCan:
      return JuiceCan(grow);
    case PopitType::Owl:
      return Owl(grow);
    case PopitType::PineappleFinal:
      return Pineapple(grow);
    case PopitType::Duck:
      return Duck(grow);
    case PopitType::Popsicle:
      return Popsicle(grow);
    case PopitType::Mickey:
      return Mickey(grow);
    case PopitType::Unicorn:
      return Unicorn(grow);
  }
  // The switch has no default, so a value outside the enum ends up here and gets the heart.
  return Heart(grow);
}

std::vector<Vec2> PopitBubbles(PopitType type) {
  const Silhouette s = PopitOutline(type);
  // Centres are 0.38 + 0.09 = 0.47 apart in a row, and rows are about 0.41 apart. They can be
  // closer because odd rows are shifted by half a step, which puts their bubbles between those
  // above.
  const float step = kBubbleRadius * 2.0f + 0.09f;
  const float rowStep = step * 0.88f;
  std::vector<Vec2> out;
  const Vec2 lo = s.min(), hi = s.max();
  int row = 0;
  for (float y = hi.y - kBubbleRadius - 0.12f; y > lo.y + kBubbleRadius; y -= rowStep, ++row) {
    const float shift = (row % 2) * step * 0.5f;
    for (float x = lo.x + kBubbleRadius + shift; x < hi.x; x += step) {
      // Distance is negative inside the outline, so a centre counts only when it lies more than
      // 0.26 inside: the bubble's radius of 0.19 and a margin of 0.07. A row with no room adds
      // nothing but still counts for the shift.
      if (s.Distance({x, y}) < -(kBubbleRadius + 0.07f)) out.emplace_back(x, y);
    }
  }
  return out;
}

Color PopitRainbow(PopitType type, float y) {
  return kRainbow[static_cast<std::size_t>(RowOf(type, y))];
}

std::shared_ptr<Mesh> PopitPlateMesh(PopitType type) {
  // A hole under every bubble, a little narrower than its dome: a popped bubble shows as a
  // dimple through it.
  Silhouette plate = PopitOutline(type, 0.14f);
  for (const Vec2& b : PopitBubbles(type)) plate.CutCircle(b, kBubbleRadius * 0.9f);
  auto mesh = meshes::Extrude(plate, 0.1f, 0.04f, 1, 180);
  PaintRows(*mesh, type, 0.15f);
  mesh->name = "Popit Plate";
  return mesh;
}

std::shared_ptr<Mesh> PopitRimMesh(PopitType type) {
  // A ring of capsules along the outline: the union encloses the cavity.
  Silhouette ring;
  // The capsules run 0.07 outside the plain outline with radius 0.075, so the ring covers from
  // -0.005 to 0.145 around it. That meets the plate's edge at 0.14 and leaves the wax, shrunk by
  // 0.02, just free of the wall.
  const Silhouette outline = PopitOutline(type, 0.07f);
  for (const std::vector<Vec2>& loop : outline.Outline(72)) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      ring.AddCapsule(loop[i], loop[(i + 1) % loop.size()], 0.075f);
    }
  }
  auto mesh = meshes::Extrude(ring, kPopitHalfDepth * 2.0f + 0.1f, 0.05f, 1, 128);
  PaintRows(*mesh, type, 0.0f);
  mesh->name = "Popit Rim";
  return mesh;
}

std::shared_ptr<Mesh> PopitBubbleMesh(Color color) {
  std::vector<Vec2> profile;
  constexpr int kSteps = 7;
  for (int i = 0; i <= kSteps; ++i) {
    // The angle runs from 0 to a quarter turn, so the profile goes from the base edge (0.19, 0) to
    // the peak (0, 0.13).
    const float a = static_cast<float>(i) / kSteps * kPi * 0.5f;
    profile.emplace_back(kBubbleRadius * std::cos(a), kBubbleHeight * std::sin(a));
  }
  auto mesh = meshes::Lathe(profile, 18, false);
  // Lathed about Y; the dome rises along +Z instead.
  std::vector<Vec3> v = mesh->GetVertices();
  std::vector<Vec3> n = mesh->GetNormals();
  // This is a quarter turn about X, with the minus sign on z. Swapping y and z alone would mirror
  // the dome and turn its triangles inside out. The base has to end on z = 0, because
  // SubMeshDeformer pops a bubble by mirroring it through that plane.
  for (Vec3& p : v) p = Vec3(p.x, -p.z, p.y);
  for (Vec3& q : n) q = Vec3(q.x, -q.z, q.y);
  mesh->SetVertices(std::move(v));
  mesh->SetNormals(std::move(n));
  mesh->SetColors(std::vector<Color>(mesh->vertexCount(), color));
  mesh->RecalculateBounds();
  mesh->name = "Popit Bubble";
  return mesh;
}

std::shared_ptr<Mesh> PopitCavityMesh(PopitType type) {
  auto mesh =
      meshes::Extrude(PopitOutline(type, -0.02f), kPopitHalfDepth * 2.0f - 0.02f, 0.1f, 2, 34);
  mesh->name = "Popit Cavity";
  return mesh;
}

}  // namespace cw::content
