#pragma once
// The window as the player left it: position, size and full screen, kept in "window.json"
// in the data folder. A desktop habit, not game progress: a file that cannot be read is
// logged and the window opens at its default place; it is never deleted.

#include <filesystem>
#include <optional>

#include "platform/core/window.h"

namespace cw::app {

class WindowState {
 public:
  // The file in the current data folder.
  static std::filesystem::path File();
  // The remembered placement, or nothing (no file, or one that does not hold a sane one).
  static std::optional<WindowPlacement> Load(const std::filesystem::path& file = File());
  // Writes it atomically; false (logged) when it could not be written.
  static bool Save(const WindowPlacement& placement, const std::filesystem::path& file = File());
};

// Saves the window's placement a moment after it last changed (a drag sends many moves) and
// once more at the end, so a kill loses at most the last second of moving.
class WindowStateKeeper {
 public:
  explicit WindowStateKeeper(const Window& window);
  ~WindowStateKeeper();
  WindowStateKeeper(const WindowStateKeeper&) = delete;
  WindowStateKeeper& operator=(const WindowStateKeeper&) = delete;

  // Once a frame, with the wall-clock seconds since start.
  void Observe(double seconds);

 private:
  const Window& window_;
  WindowPlacement saved_;
  std::optional<WindowPlacement> pending_;
  double changedAt_ = 0.0;
};

}  // namespace cw::app
