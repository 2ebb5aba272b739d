#pragma once
// The "CarvingSwipe" bonus scene: a square dipped candle whose outer coat is
// peeled off side by side with a knife, showing the coloured layers beneath.

#include <memory>

namespace cw {
class Mesh;
}

namespace cw::content {

// One side's coat: a thin slab on the candle's front face, with blend shapes that curl it
// away from the top down as the knife passes (shape k: the knife k/shapes of the way down).
std::shared_ptr<Mesh> CarvingPeelMesh(int shapes);
void RegisterCarvingScene();

}  // namespace cw::content
