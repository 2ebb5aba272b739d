#pragma once
// The nine pop-it toys: each outline (grown by `grow` for the toy's rim and plate), the
// bubbles laid out in rows inside it, and the pastel rainbow the rows are coloured in.

#include <memory>
#include <vector>

#include "hud/popit_type.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/silhouette.h"

namespace cw::content {

inline constexpr float kBubbleRadius = 0.19f;
inline constexpr float kBubbleHeight = 0.13f;
// The toy's depth: the cavity holds the wax between the plate (bubble side, -Z) and the open
// side (+Z).
inline constexpr float kPopitHalfDepth = 0.22f;

Silhouette PopitOutline(PopitType type, float grow = 0.0f);
// Bubble centres (outline plane), row by row from the top.
std::vector<Vec2> PopitBubbles(PopitType type);
// The rainbow colour of a point at height y of the toy.
Color PopitRainbow(PopitType type, float y);

// The toy: the plate with its bubble rows coloured, and the rim around the cavity (outline
// plane XY, open side +Z).
std::shared_ptr<Mesh> PopitPlateMesh(PopitType type);
std::shared_ptr<Mesh> PopitRimMesh(PopitType type);
// One bubble dome (base on z = 0, rising along +Z) in a colour.
std::shared_ptr<Mesh> PopitBubbleMesh(Color color);
// The wax body cast in the toy (outline plane XY, depth along Z).
std::shared_ptr<Mesh> PopitCavityMesh(PopitType type);

}  // namespace cw::content
