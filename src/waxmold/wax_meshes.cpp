#include "waxmold/wax_meshes.h"

#include <algorithm>
#include <cmath>

namespace cw::content {
namespace {

// Extruded along Z, the back face (-Z) is the one seen from a camera looking along +Z with the
// silhouette the right way round; lying down, that face looks up: (x, y, z) -> (x, -z + d/2, y).
std::shared_ptr<Mesh> LayDown(const std::shared_ptr<Mesh>& m, float depth) {
  std::vector<Vec3> v = m->GetVertices();
  std::vector<Vec3> n = m->GetNormals();
  for (Vec3& p : v) p = Vec3(p.x, -p.z + depth * 0.5f, p.y);
  for (Vec3& q : n) q = Vec3(q.x, -q.z, q.y);
  m->SetVertices(std::move(v));
  m->SetNormals(std::move(n));
  m->RecalculateBounds();
  return m;
}

}  // namespace

std::shared_ptr<Mesh> CavityMesh(const Silhouette& shape) {
  // A rounded top where the vertex budget (800..2,500) allows it; thin shapes refine the bevel's
  // grid a lot, so they fall back to softer or square edges.
  struct Try {
    float bevel;
    int segments;
    int resolution;
  };
  constexpr Try kTries[] = {{0.22f, 2, 40}, {0.3f, 2, 32}, {0.4f, 1, 28}, {0.0f, 1, 64},
                            {0.0f, 1, 48},  {0.0f, 1, 36}, {0.0f, 1, 28}};
  std::shared_ptr<Mesh> best;
  for (const Try& t : kTries) {
    auto mesh = meshes::Extrude(shape, kCavityHeight, t.bevel, t.segments, t.resolution);
    const std::size_t n = mesh->vertexCount();
    if (n >= 800 && n <= 2500) {
      best = mesh;
      break;
    }
    if (!best || (n <= 2500 && (best->vertexCount() > 2500 || n > best->vertexCount())) ||
        (n > 2500 && best->vertexCount() > 2500 && n < best->vertexCount())) {
      best = mesh;
    }
  }
  best->name = "Cavity";
  return LayDown(best, kCavityHeight);
}

std::shared_ptr<Mesh> StampMesh(const Silhouette& shape) {
  auto mesh = meshes::Extrude(shape, kCavityHeight, 0.12f, 2, 40);
  mesh->name = "Stamp";
  return LayDown(mesh, kCavityHeight);
}

std::shared_ptr<Mesh> SandMesh(const std::vector<std::pair<const Silhouette*, Vec2>>& shapes,
                               float size, int segments, float depth) {
  auto mesh = meshes::PlaneGrid(size, size, segments, segments);
  mesh->name = "Sand";
  std::vector<Vec3> base = mesh->GetVertices();
  // A gentle, uneven surface.
  for (Vec3& p : base) {
    p.y = 0.03f * std::sin(p.x * 2.1f) * std::cos(p.z * 1.7f) +
          0.02f * std::sin(p.x * 5.3f + p.z * 3.1f);
  }
  mesh->SetVertices(base);
  mesh->RecalculateNormals();
  const std::vector<Vec3> baseNormals = mesh->GetNormals();
  std::vector<Vec3> pressed = base;
  for (Vec3& p : pressed) {
    float d = 1e9f;
    for (const auto& [shape, offset] : shapes) {
      // The lying silhouette: its y is world z.
      d = std::min(d, shape->Distance(Vec2(p.x - offset.x, p.z - offset.y)));
    }
    // Steep walls that soften over the last few centimetres (no stair steps between grid
    // cells), and a low rim of pushed-up sand around the imprint.
    const float inside = std::clamp((0.05f - d) / 0.12f, 0.0f, 1.0f);
    p.y -= depth * inside * inside * (3.0f - 2.0f * inside);
    if (d > 0.0f && d < 0.35f) {
      const float k = 1.0f - d / 0.35f;
      p.y += 0.12f * k * k;
    }
  }
  auto imprinted = mesh->Clone();
  imprinted->SetVertices(pressed);
  imprinted->RecalculateNormals();
  std::vector<Vec3> dv(base.size()), dn(base.size());
  for (std::size_t i = 0; i < base.size(); ++i) {
    dv[i] = pressed[i] - base[i];
    dn[i] = imprinted->normals()[i] - baseNormals[i];
  }
  mesh->AddBlendShapeFrame("Imprint", std::move(dv), std::move(dn));
  return mesh;
}

std::shared_ptr<Mesh> BottleMesh() {
  const std::vector<Vec2> profile = {{0.0f, 0.0f},  {0.42f, 0.0f}, {0.46f, 0.1f}, {0.46f, 1.0f},
                                     {0.4f, 1.2f},  {0.16f, 1.4f}, {0.15f, 1.6f}, {0.08f, 1.7f},
                                     {0.05f, 1.9f}, {0.0f, 1.92f}};
  auto mesh = meshes::Lathe(profile, 28, true);
  mesh->name = "Bottle";
  std::vector<Vec3> dv(mesh->vertexCount(), Vec3(0.0f));
  const auto& v = mesh->vertices();
  for (std::size_t i = 0; i < v.size(); ++i) {
    // Squeezed in the middle of the body.
    const float k = std::clamp(1.0f - std::abs(v[i].y - 0.55f) / 0.55f, 0.0f, 1.0f);
    dv[i] = Vec3(-v[i].x * 0.28f * k, 0.0f, -v[i].z * 0.28f * k);
  }
  mesh->AddBlendShapeFrame("Squeeze", std::move(dv));
  return mesh;
}

std::vector<Vec2> SilhouetteTriangles(const Silhouette& shape) {
  // The front face of a flat extrusion is exactly the filled silhouette.
  auto mesh = meshes::Extrude(shape, 0.01f, 0.0f, 1, 48);
  std::vector<Vec2> out;
  const auto& v = mesh->vertices();
  const auto& t = mesh->triangles();
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const Vec3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
    if (a.z > 0.0f && b.z > 0.0f && c.z > 0.0f) {
      out.emplace_back(a.x, a.y);
      out.emplace_back(b.x, b.y);
      out.emplace_back(c.x, c.y);
    }
  }
  return out;
}

}  // namespace cw::content
