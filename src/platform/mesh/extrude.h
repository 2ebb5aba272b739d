#pragma once
// Extruded silhouettes with bevelled edges (molds, stars, hearts).
//
// Every builder returns a new mesh with one submesh, normals, uv and bounds; Y is up and faces
// wind counter-clockwise seen from outside (see mesh.h). Segment counts below their minimum
// are raised to it; negative sizes count as zero.

#include <memory>

#include "platform/mesh/mesh.h"
#include "platform/mesh/silhouette.h"

namespace cw::meshes {

// Solid of the silhouette extruded along Z from -depth/2 (back face, facing -Z) to +depth/2
// (front face, facing +Z), its outline in the XY plane. bevelRadius rounds the front and back
// edges with a quarter circle of bevelSegments steps (a zero radius gives square edges); the
// radius is limited to depth/2 and halved (down to no bevel) until the outline inset by it
// keeps the shape: no part thinner than two radii may vanish or split off. With a bevel the
// grid is refined so a cell is at most half the radius (up to 256 cells). The faces are
// filled from the marching-squares grid (`resolution` cells along the longer side, 8 to
// 1024), so they
// carry many small triangles. The side walls keep hard edges where the outline turns by more
// than about 45 degrees. The result is closed: every edge, once vertices at the same position
// are merged, belongs to exactly two triangles. Face uv: planar over the silhouette's bounds
// (mirrored on the back so it reads the right way round); sides: u along the outline, v from
// back (0) to front (1). An empty silhouette gives an empty mesh. Costs a few milliseconds: build
// molds at load time, not per frame.
std::shared_ptr<Mesh> Extrude(const Silhouette& silhouette, float depth, float bevelRadius = 0.0f,
                              int bevelSegments = 3, int resolution = 64);

}  // namespace cw::meshes
