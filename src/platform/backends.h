#pragma once
// Which real backends this build has. Only the app and test fixtures include
// this; game code never does.

namespace cw {

// True when the SDL window, input and audio and the OpenGL renderer are built in.
bool HasRealBackends() noexcept;

}  // namespace cw
