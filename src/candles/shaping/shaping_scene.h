#pragma once
// The shaping game's own scene: the lathe room with the candle blank, the pot carousel, the
// chisel, the torch, the lighter, the cameras of each step and the HUD, run by the
// DrellGameManager. Standalone it plays level after level with a development session.

#include <string_view>

namespace cw {

class GameObject;

inline constexpr std::string_view kCandleShapingScene = "CandleShaping_DipCandle_DEV";

// Registers the scene (and the shaders it needs). With CW_SHAPING_AUTOPLAY=1 in the
// environment the automatic player plays it.
void RegisterCandleShapingScene();
// Builds the game (everything but a level session) under the scene; returns its root.
GameObject& BuildCandleShapingGame();

}  // namespace cw
