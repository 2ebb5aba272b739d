#pragma once
// For the drawn runs (disabled tests that write PNGs of the screens to look at): the folder
// the pictures go to, a hidden window of the game's size and a picture of what it shows.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/io/image_io.h"
#include "platform/render/render_capture.h"
#include "platform/sdl/sdl_window.h"

namespace cw::test {

// CW_SHOT_DIR, or /tmp/cw-shots; created.
inline std::string ShotDir() {
  const char* dirEnv = std::getenv("CW_SHOT_DIR");
  const std::string dir = dirEnv != nullptr ? dirEnv : "/tmp/cw-shots";
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::unique_ptr<SdlWindow> OpenShotWindow(std::string* error) {
  WindowOptions options;
  options.width = 540;
  options.height = 960;
  options.visible = false;
  return SdlWindow::Create(options, error);
}

inline bool Shot(const std::string& path) {
  const CapturedImage image = RenderCapture::CaptureScreen();
  std::string error;
  return !image.empty() &&
         WritePng(path, image.width, image.height, image.rgba, RowOrder::TopDown, &error);
}

}  // namespace cw::test
