#include "candles/hotwater/hot_water_meshes.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/mesh/lathe.h"
#include "platform/mesh/mesh.h"

namespace cw::content {
namespace {

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

// Where a vertex at height y goes under one shape at full weight (its delta).
Vec3 Delta(const SoftShape& s, Vec3 p, float height, float radius) {
  const float h = std::clamp(p.y / height, 0.0f, 1.0f);
  switch (s.kind) {
    case SoftShape::Kind::Bend: {
      // Sideways by a curve that starts flat at `from`, bends to `to` and leans straight on.
      const float span = std::max(0.05f, s.to - s.from);
      const float u = std::clamp((h - s.from) / span, 0.0f, 1.0f);
      const float curved = u * u * span * 0.5f;
      const float beyond = std::max(0.0f, h - s.to);
      const float offset = (curved + beyond * u) * height * 0.9f * s.amount;
      // Leaning also lowers the top a little, so the candle keeps its length.
      const float drop = offset * offset / (height * 2.0f);
      // The screen's left is world -x when the camera looks along +z.
      return Vec3(offset * s.side, -drop * u, 0.0f);
    }
    case SoftShape::Kind::Twist: {
      const float a =
          s.amount * 2.4f * Smooth((h - s.from) / std::max(0.05f, s.to - s.from)) * s.side;
      const float c = std::cos(a), sn = std::sin(a);
      return Vec3(p.x * c - p.z * sn - p.x, 0.0f, p.x * sn + p.z * c - p.z);
    }
    case SoftShape::Kind::Squash: {
      const float k = 0.25f * s.amount;
      return Vec3(p.x * k * 0.8f, -p.y * k, p.z * k * 0.8f);
    }
    case SoftShape::Kind::Stretch: {
      const float k = 0.2f * s.amount;
      return Vec3(-p.x * k * 0.4f, p.y * k, -p.z * k * 0.4f);
    }
    case SoftShape::Kind::Wave: {
      const float w = std::sin(h * 9.42f) * radius * 0.6f * s.amount * h;
      return Vec3(w * s.side, 0.0f, 0.0f);
    }
  }
  return Vec3(0.0f);
}

std::string ShapeName(const SoftShape& s, std::size_t i) {
  const char* kinds[] = {"Bend", "Twist", "Squash", "Stretch", "Wave"};
  return std::string(kinds[static_cast<int>(s.kind)]) + std::to_string(i);
}

// Per shape, how its full weight changes each normal.
std::vector<std::vector<Vec3>> NormalTurns(const Mesh& mesh, std::size_t shapes) {
  const std::shared_ptr<Mesh> straight = mesh.Bake({});
  straight->RecalculateNormals();
  std::vector<std::vector<Vec3>> turns(shapes);
  std::vector<float> weights(shapes, 0.0f);
  for (std::size_t i = 0; i < shapes; ++i) {
    std::fill(weights.begin(), weights.end(), 0.0f);
    weights[i] = 100.0f;
    const std::shared_ptr<Mesh> bent = mesh.Bake(weights);
    bent->RecalculateNormals();
    const std::vector<Vec3>& from = straight->normals();
    const std::vector<Vec3>& to = bent->normals();
    turns[i].resize(from.size());
    for (std::size_t v = 0; v < from.size(); ++v) turns[i][v] = to[v] - from[v];
  }
  return turns;
}

}  // namespace

std::shared_ptr<Mesh> SoftCandleMesh(const std::vector<SoftShape>& shapes, float radius,
                                     float height, int flutes) {
  // Profile: a slightly wider foot, the column, a rounded shoulder and a flat top.
  std::vector<Vec2> profile;
  profile.emplace_back(radius * 1.08f, 0.0f);
  constexpr int kColumn = 30;
  for (int i = 1; i <= kColumn; ++i) {
    const float y = height * 0.94f * static_cast<float>(i) / kColumn;
    profile.emplace_back(radius * (1.04f - 0.06f * y / height), y);
  }
  for (int i = 1; i <= 4; ++i) {
    const float a = static_cast<float>(i) / 4.0f * 1.5707963f;
    profile.emplace_back(radius * 0.98f * (0.55f + 0.45f * std::cos(a)),
                         height * 0.94f + height * 0.06f * std::sin(a));
  }
  const float f = static_cast<float>(flutes);
  auto mesh = meshes::Lathe(profile, 40, true, [f, height](float theta, float y) {
    return 1.0f + 0.12f * std::cos(f * theta + y / height * 2.2f);
  });
  mesh->name = "Soft Candle";
  const std::vector<Vec3> base = mesh->GetVertices();
  std::vector<std::vector<Vec3>> deltas(shapes.size());
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    deltas[i].resize(base.size());
    for (std::size_t v = 0; v < base.size(); ++v)
      deltas[i][v] = Delta(shapes[i], base[v], height, radius);
    mesh->AddBlendShapeFrame(ShapeName(shapes[i], i), deltas[i]);
  }
  // Each shape also turns the normals, so the light follows the bend: the normals of the
  // fully bent candle less those of the straight one (both worked out the same way).
  std::vector<std::vector<Vec3>> turns = NormalTurns(*mesh, shapes.size());
  mesh->ClearBlendShapes();
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    mesh->AddBlendShapeFrame(ShapeName(shapes[i], i), std::move(deltas[i]), std::move(turns[i]));
  }
  return mesh;
}

}  // namespace cw::content
