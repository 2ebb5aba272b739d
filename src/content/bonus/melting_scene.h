#pragma once
// The "Melting" bonus scene: a candle turning in a wax tray and a gas torch.

#include <memory>
#include <vector>

namespace cw {
class Mesh;
}

namespace cw::content {

// The candle's keyframe shapes, intact first, all with one vertex count and order.
std::vector<std::shared_ptr<Mesh>> MeltingCandleKeyframes();
void RegisterMeltingScene();

}  // namespace cw::content
