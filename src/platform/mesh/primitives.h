#pragma once
// Procedural primitives: box, sphere, cylinder, capsule, torus and a deformable grid.
//
// Every builder returns a new mesh with one submesh, normals, uv and bounds; Y is up and faces
// wind counter-clockwise seen from outside (see mesh.h). Segment counts below their minimum
// are raised to it; negative sizes count as zero.

#include <cstdint>
#include <memory>

#include "platform/base/mathf.h"
#include "platform/mesh/mesh.h"

namespace cw::meshes {

// Box of full `size` centred on the origin; 24 vertices (hard edges), uv 0..1 on every face.
std::shared_ptr<Mesh> Box(Vec3 size = Vec3(1.0f));

// UV sphere centred on the origin. segments around Y (min 3), rings from pole to pole (min 2).
// u runs around from +Z, v from the bottom pole (0) to the top (1).
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);

// Cylinder around Y from -height/2 to +height/2. Caps (when `capped`) are flat discs with
// their own vertices (hard rim) and planar uv.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24,
                               bool capped = true);

// Capsule around Y, `height` the full height including the hemispheres (raised to 2*radius),
// centred on the origin. Each hemisphere gets max(2, segments / 4) rings.
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24);

// Ring lying in the XZ plane around the origin (hole along Y). segments around the ring (min 3),
// sides around the tube (min 3).
std::shared_ptr<Mesh> Torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int segments = 32,
                            int sides = 16);

// Flat grid in the XZ plane at y = 0, centred on the origin, facing +Y. Vertex (x, z) for
// x in [0, xSegments], z in [0, zSegments] is at index GridIndex(x, z, xSegments), running from
// -X to +X and -Z to +Z; uv = (x / xSegments, z / zSegments). Deform the heights through
// Mesh::mutableVertices() (then RecalculateNormals / RecalculateBounds).
std::shared_ptr<Mesh> PlaneGrid(float width = 1.0f, float depth = 1.0f, int xSegments = 10,
                                int zSegments = 10);
constexpr std::uint32_t GridIndex(int x, int z, int xSegments) {
  return static_cast<std::uint32_t>(z * (xSegments + 1) + x);
}

}  // namespace cw::meshes
