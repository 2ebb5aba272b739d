#pragma once
// The game window, as the app sees it. The SDL backend (sdl/sdl_window.h) implements it: a
// resizable portrait window with an OpenGL 3.3 core context, whose events feed InputInjector
// (mouse and touch kept apart, positions in drawable pixels with the origin bottom-left, keys
// as KeyCode, the drawable size as the Screen size).

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

// The game is portrait: width / height of the picture it draws at most.
inline constexpr float kPortraitAspect = 9.0f / 16.0f;

// A rectangle of a drawable surface in pixels, origin bottom-left.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;
};

// The part of a width x height surface the game draws into: the largest centred rectangle of
// `aspect` (width / height). A wider surface shows a backdrop at the sides, a narrower one
// above and below (letterbox), so the whole portrait view and the HUD's spacing are kept at
// every window shape. aspect <= 0: the whole surface.
ScreenRect FitViewport(int width, int height, float aspect);

// Where a window sits on the desktop and how big it is, in screen points, as the player
// left it.
struct WindowPlacement {
  int x = 0;
  int y = 0;
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  bool operator==(const WindowPlacement&) const = default;
};

struct WindowOptions {
  std::string title = "Candlewright";
  int width = 540;  // window size in screen points; the drawable may be larger on high-DPI
  int height = 960;
  // A remembered position (and full-screen state); without one the window opens centred.
  std::optional<WindowPlacement> placement;
  bool resizable = true;
  bool visible = true;             // hidden windows still draw (screenshots)
  float aspect = kPortraitAspect;  // see FitViewport; 0 uses the whole window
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
  // Where in the drawable the game's screen is (FitViewport); its size is the screen size
  // the game sees, and pointer positions are relative to its bottom-left corner.
  virtual ScreenRect viewport() const = 0;
  virtual void SetTitle(std::string_view title) = 0;
  // False while another window has the keyboard focus (the game pauses then).
  virtual bool focused() const { return true; }
  // Where the window is now (its windowed size and position while full screen).
  virtual WindowPlacement placement() const { return {}; }
  virtual void SetFullscreen(bool /*on*/) {}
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
