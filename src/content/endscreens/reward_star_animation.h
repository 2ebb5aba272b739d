#pragma once
// The reward screen's star row animation: "1stars_EndGame" .. "3stars_EndGame" pop the earned
// stars ("Star0".."Star2" under the row) in one after another, each landing with a "Vib"
// event; the stars not earned stay as they are.

#include <memory>

#include "platform/anim/animator_controller.h"

namespace cw::content {

std::shared_ptr<const AnimatorController> RewardStarController();

// Seconds from the state's start to the landing of star `i` (0-based).
float RewardStarLanding(int i);

}  // namespace cw::content
