#pragma once
// The screen the game draws to: the size, in pixels, of the window's drawable surface. The
// window backend sets it (a headless run sets the size it pretends to have); the cameras, the
// renderer and the UI read it.

namespace cw {

class Screen {
 public:
  // 1080 x 1920 until the window backend sets the real size.
  static int width() noexcept;
  static int height() noexcept;
  // Sizes of zero or less (a minimised window) are ignored and the last size is kept.
  static void SetSize(int width, int height) noexcept;
  // Back to the start-up size.
  static void Reset() noexcept;
};

}  // namespace cw
