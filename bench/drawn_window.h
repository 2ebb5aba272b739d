#pragma once
// The window the drawn benchmarks measure in: hidden, the game's size (540 x 960), on SDL's
// offscreen driver and llvmpipe with 2 threads unless the environment says otherwise, with the
// OpenGL renderer and silent audio.

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/input.h"
#include "platform/gl/gl_backend.h"
#include "platform/headless/null_audio.h"
#include "platform/sdl/sdl_window.h"

namespace cw::bench {

struct DrawnWindow {
  std::unique_ptr<SdlWindow> window;
  std::unique_ptr<GlBackend> backend;
  std::string error;  // why there is none
};

inline DrawnWindow OpenDrawnWindow() {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ::setenv("LP_NUM_THREADS", "2", 0);
  InputInjector::Reset();
  DrawnWindow drawn;
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.visible = false;
  drawn.window = SdlWindow::Create(options, &drawn.error);
  if (drawn.window) drawn.backend = GlBackend::Create(&drawn.error);
  if (drawn.backend) NullAudioBackend::Install();
  return drawn;
}

}  // namespace cw::bench
