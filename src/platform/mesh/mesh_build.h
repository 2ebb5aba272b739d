#pragma once
// Internal to the mesh builders: the vertex and index arrays a builder fills, and the surface
// of revolution the primitives and the lathe share.

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/mesh/lathe.h"
#include "platform/mesh/mesh.h"

namespace cw::meshes::detail {

// Vertex and index arrays being built, turned into a Mesh at the end.
struct Builder {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(Vec3 p, Vec3 n, Vec2 t) {
    positions.push_back(p);
    normals.push_back(n);
    uv.push_back(t);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices.insert(indices.end(), {a, b, c});
  }

  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = Mesh::Create(std::move(name));
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetUVs(std::move(uv));
    mesh->SetTriangles(indices);
    return mesh;
  }
};

inline float NonNegative(float v) {
  return std::isfinite(v) && v > 0.0f ? v : 0.0f;
}

// The lathe behind Lathe, Sphere, Cylinder and Capsule; `radiusScale` may be null.
std::shared_ptr<Mesh> LatheImpl(std::span<const Vec2> profile, int segments, bool capped,
                                const LatheRadiusScale* radiusScale, const char* name);

}  // namespace cw::meshes::detail
