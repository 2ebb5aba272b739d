#pragma once
// The candle dream scenes, and the levels that dream.

#include <vector>

#include "waxmold/dreams/dream_type.h"

namespace cw::content {

// The levels (stored "Level") whose candle is carried into a dream, and which dream.
std::vector<LoadDreamSceneData> DreamLevels();
// The changer of the main scene, with the levels that dream.
void BuildDreamChanger();
void RegisterDreamScenes();

}  // namespace cw::content
