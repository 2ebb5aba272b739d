#pragma once
// The bonus games' scenes and the offer in the main scene.

namespace cw::content {

void RegisterBonusScenes();

}  // namespace cw::content
