#pragma once
// The main scene "Game": the level catalogue, the main UI with the start
// screen, the win canvas and its end screens, the scene switcher and the
// session controller, over the candle shop's table.

namespace cw::content {

void RegisterGameScene();

}  // namespace cw::content
