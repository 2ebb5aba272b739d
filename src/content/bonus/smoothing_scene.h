#pragma once
// The "Smoothing" bonus scene: a rough candle on a turntable and a heat tool.

#include <memory>

namespace cw {
class Mesh;
}

namespace cw::content {

// The smooth candle and the rough one made from it (same vertices, same order).
std::shared_ptr<Mesh> SmoothCandleMesh();
std::shared_ptr<Mesh> RoughCandleMesh();
void RegisterSmoothingScene();

}  // namespace cw::content
