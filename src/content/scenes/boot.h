#pragma once
// The scene the game starts in: the loading screen. It waits for remote
// configuration (or its time-out), then loads the main scene "Game".

namespace cw::content {

void RegisterBootScene();

}  // namespace cw::content
