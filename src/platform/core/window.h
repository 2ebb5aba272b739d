#pragma once
// The game window, as the app sees it. The SDL backend (sdl/sdl_window.h) implements it: a
// resizable portrait window with an OpenGL 3.3 core context, whose events feed InputInjector
// (mouse and touch kept apart, positions in drawable pixels with the origin bottom-left, keys
// as KeyCode, the drawable size as the Screen size).

#include <chrono>
#include <string>
#include <string_view>

namespace cw {

struct WindowOptions {
  std::string title = "Candlewright";
  int width = 540;  // window size in screen points; the drawable may be larger on high-DPI
  int height = 960;
  bool resizable = true;
  bool visible = true;  // hidden windows still draw (screenshots)
};

class Window {
 public:
  virtual ~Window() = default;

  // Handles every pending window event.
  virtual void PumpEvents() = 0;
  // True once the user closed the window (or the system asked the game to quit).
  virtual bool closeRequested() const = 0;
  // Shows the frame drawn since the last Present.
  virtual void Present() = 0;
  // Size of the drawable surface in pixels.
  virtual int drawableWidth() const = 0;
  virtual int drawableHeight() const = 0;
  virtual void SetTitle(std::string_view title) = 0;
};

// Holds the frame loop to a target rate. Wall-clock based; it only decides how long to sleep
// and never feeds game time.
class FramePacer {
 public:
  // Sleeps until 1/fps seconds after the previous call's deadline. fps <= 0 never sleeps. A
  // loop that fell more than a frame behind starts counting again from now instead of
  // rushing to catch up.
  void Wait(int fps);
  void Reset() { started_ = false; }

 private:
  std::chrono::steady_clock::time_point next_{};
  bool started_ = false;
};

}  // namespace cw
