#pragma once
// The colours a new level asks for: a uniform shuffle of the candidates, the first `count`
// of them, each moved to the front of the colour bar that offers it, then one of the bar's
// first two options moved to the front at random.

#include <vector>

#include "levelflow/level_records.h"

namespace cw {

class ColorChoiceBar;

// `bar` may be null (nothing is reordered; the random draws are made all the same).
std::vector<LevelColorData> PickColours(std::vector<int> candidates, int count,
                                        ColorChoiceBar* bar);

}  // namespace cw
