#pragma once
// Lathed (turned) meshes: candles and anything else round about Y.
//
// Every builder returns a new mesh with one submesh, normals, uv and bounds; Y is up and faces
// wind counter-clockwise seen from outside (see mesh.h). Segment counts below their minimum
// are raised to it; negative sizes count as zero.

#include <functional>
#include <memory>
#include <span>

#include "platform/base/mathf.h"
#include "platform/mesh/mesh.h"

namespace cw::meshes {

// Surface of revolution around Y. `profile` holds (radius, y) points running bottom to top
// (the surface faces away from the axis; a top-to-bottom profile faces inwards). Radii below 0
// count as 0; a point on the axis closes the surface there. Repeat a point to make a crease
// (hard edge) at it. `segments` around (min 3); there is a seam of duplicated vertices at
// angle 0 (+Z) for the uv, u running around and v along the profile's length. With `capped`,
// ends off the axis get flat discs (bottom facing -Y, top facing +Y, planar uv).
//
// Vertex layout (no caps): profile point i at angle step j is index i * (segments + 1) + j;
// angle theta = 2*pi*j/segments, position (r sin theta, y, r cos theta).
std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments = 32, bool capped = true);

// Same with the radius at each angle and height multiplied by radiusScale(theta, y), theta in
// radians [0, 2*pi) from +Z towards +X, y the profile point's height: fluted candles
// (1 + 0.1 * cos(8 * theta)), twisted ones (phase moving with y). Normals come from the
// deformed surface. Caps follow the deformed rim.
using LatheRadiusScale = std::function<float(float theta, float y)>;
std::shared_ptr<Mesh> Lathe(std::span<const Vec2> profile, int segments, bool capped,
                            const LatheRadiusScale& radiusScale);

}  // namespace cw::meshes
