#pragma once
// The SDL2 window with an OpenGL 3.3 core context. Works with a display and under
// SDL_VIDEODRIVER=offscreen (EGL, Mesa llvmpipe), which is how tests and screenshots run
// without an X server.

#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/input.h"
#include "platform/base/mathf.h"
#include "platform/core/window.h"

namespace cw {

class SdlWindow final : public Window {
 public:
  // How the error of a video system that would not start begins (no display, for one).
  static constexpr const char* kVideoStartError = "cannot start SDL video: ";
  // Opens the window and makes its GL context current. nullptr, with `error` set, when SDL or
  // the context cannot be had.
  static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string* error);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  void PumpEvents() override;
  bool closeRequested() const override { return closeRequested_; }
  void Present() override;
  int drawableWidth() const override { return drawableWidth_; }
  int drawableHeight() const override { return drawableHeight_; }
  ScreenRect viewport() const override { return viewport_; }
  void SetTitle(std::string_view title) override;
  bool focused() const override { return focused_; }
  WindowPlacement placement() const override;
  void SetFullscreen(bool on) override;

  // Handles one event (PumpEvents calls it for each; tests feed events directly).
  void HandleEvent(const SDL_Event& event);
  // The video driver SDL picked ("x11", "wayland", "offscreen", ...).
  static std::string videoDriver();

 private:
  SdlWindow() = default;
  void RefreshSize();
  // The windowed position and size, kept while the window is not full screen.
  void RememberWindowedPlacement();
  // F11 and Alt+Enter: the window's own keys, not passed to the game.
  bool HandleWindowKey(const SDL_KeyboardEvent& key);
  // Window coordinates (points, origin top-left) to pixels of the game's screen (origin at the
  // viewport's bottom-left).
  Vec2 ToPixels(float x, float y) const;
  int FingerIndex(SDL_FingerID finger, bool create);

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool closeRequested_ = false;
  bool focused_ = true;
  bool fullscreen_ = false;
  WindowPlacement windowed_;
  int windowWidth_ = 1;
  int windowHeight_ = 1;
  int drawableWidth_ = 1;
  int drawableHeight_ = 1;
  float aspect_ = kPortraitAspect;
  ScreenRect viewport_;
  std::map<SDL_FingerID, int> fingers_;
};

// SDL key to the game's KeyCode (KeyCode::None for keys the game does not know).
KeyCode ToKeyCode(SDL_Keycode key);

}  // namespace cw
