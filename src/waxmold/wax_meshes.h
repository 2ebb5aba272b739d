#pragma once
// Procedural meshes of the wax-mold level: the cavity relief and the stamp of a silhouette (both
// lying in XZ with their base at y = 0, the silhouette's top towards +Z), the sand with the
// imprint blend shape, the squeezable bottle and the flat icon of a silhouette for the UI.

#include <memory>
#include <vector>

#include "platform/mesh/mesh_builders.h"

namespace cw::content {

inline constexpr float kCavityHeight = 1.2f;

// The wax body: 800..2,500 vertices, planar uv over the silhouette.
std::shared_ptr<Mesh> CavityMesh(const Silhouette& shape);
// The stamp that presses the imprint (the same solid, bevelled).
std::shared_ptr<Mesh> StampMesh(const Silhouette& shape);
// Sand grid with blend shape 0 the imprint of `shape` (placed at `offset`) `depth` deep with a
// raised rim.
std::shared_ptr<Mesh> SandMesh(const std::vector<std::pair<const Silhouette*, Vec2>>& shapes,
                               float size, int segments, float depth);
// The bottle: lathed body with blend shape 0 a squeeze.
std::shared_ptr<Mesh> BottleMesh();
// Triangles (three points each) filling the silhouette, in its own coordinates.
std::vector<Vec2> SilhouetteTriangles(const Silhouette& shape);

}  // namespace cw::content
