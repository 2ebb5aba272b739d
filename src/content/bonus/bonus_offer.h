#pragma once
// The bonus-game offer of the main scene: the coordinator, its popup over the
// win canvas with the animated previews, and the levels it follows.

#include <vector>

#include "levelflow/level_records.h"

namespace cw {
class Transform;
}

namespace cw::content {

// The popup over the win canvas, and the coordinator under the main UI (awake from the start,
// and, like the UI, kept across the switches into the levels' own scenes).
void BuildBonusOffer(Transform& winCanvas, Transform& mainCanvas);
// The levels (stored "Level" of the level just finished) after which a bonus game is offered.
std::vector<RVLevelData> BonusGameOffers();

}  // namespace cw::content
