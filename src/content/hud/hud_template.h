#pragma once
// The in-level HUD as a template: the progress bars, star bar, step and day
// dots, every choice bar with its options, the text prompt, the guide hand and
// trail, the decoration check-list and the start screen (regular and VIP).
//
// The level controller instantiates it under the main UI, hands HudSession the
// running level and connects the start screen (ButtonInstructions::onSkipLevel,
// moneyPanel).

#include "hud/stars_ui.h"
#include "platform/core/scene.h"

namespace cw::content {

const Template& HudTemplate();

// The end screen's score card (three bars with a star at their ends) under `parent`.
StarsUI& BuildStarsResult(Transform& parent, Vec2 position);

}  // namespace cw::content
