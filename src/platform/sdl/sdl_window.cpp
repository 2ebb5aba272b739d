/*
 * Opens an SDL window with an OpenGL 3.3 core context and turns SDL events into InputInjector
 * calls. Create starts video, places the window, makes the context and reads the sizes; the
 * destructor undoes this in reverse. PumpEvents drains SDL's queue through HandleEvent, which
 * updates the window's own state first and passes on what is input. RefreshSize must run after
 * each size change, because pointer and touch positions are converted with the sizes and viewport
 * it stores. The windowed rectangle is tracked apart from the fullscreen flag, so leaving
 * fullscreen can restore it.
 */
#include "platform/sdl/sdl_window.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>

#include "platform/core/screen.h"

namespace cw {

namespace {

// SDL unloads the EGL/GL libraries (and with them the GL driver) when video shuts down. Keeping
// what is loaded at that point for the life of the process makes a later window (tests open
// many) cheap, and keeps the driver's own start-up allocations attributable at exit instead of
// pointing into unloaded code.
void PinLoadedLibraries() {
  // Only the first call walks the loaded libraries, so it has to come after a context exists and
  // the driver is in memory.
  static bool pinned = false;
  if (pinned) return;
  pinned = true;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        // The main program is listed with an empty name and needs no pinning. RTLD_NOLOAD loads
        // nothing new; it only lets RTLD_NODELETE be added to a library already present.
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
        // Any other value would end the walk early.
        return 0;
      },
      nullptr);
}

// The remembered placement when it still fits on one of the displays (a monitor may have
// gone since), else the asked-for size centred on the first display.
WindowPlacement InitialPlacement(const WindowOptions& options) {
  WindowPlacement centred;
  centred.x = SDL_WINDOWPOS_CENTERED;
  centred.y = SDL_WINDOWPOS_CENTERED;
  centred.width = std::max(1, options.width);
  centred.height = std::max(1, options.height);
  if (!options.placement) return centred;
  const WindowPlacement& p = *options.placement;
  // An SDL error gives a negative count, so the loop is skipped and the centred placement is used.
  const int displays = SDL_GetNumVideoDisplays();
  for (int i = 0; i < displays; ++i) {
    SDL_Rect bounds;
    // The usable area leaves out task bars and docks; the full bounds are the fallback, and a
    // display that reports neither is skipped.
    if (SDL_GetDisplayUsableBounds(i, &bounds) != 0 && SDL_GetDisplayBounds(i, &bounds) != 0) {
      continue;
    }
    // The title bar must be reachable: the window's top edge on this display, and enough of
    // it across to grab.
    constexpr int kGrab = 64;
    // On a 1920x1080 display at 0,0 the top edge may lie from 0 to 1015. An 800 wide window may
    // start at x = -735, which leaves 65 pixels showing, but not at -736.
    const bool topVisible = p.y >= bounds.y && p.y < bounds.y + bounds.h - kGrab;
    const bool acrossVisible = p.x + p.width > bounds.x + kGrab && p.x < bounds.x + bounds.w - kGrab;
    if (topVisible && acrossVisible) {
      WindowPlacement kept = p;
      // A size saved on a larger monitor shrinks to this one: 2560 wide becomes 1920 on a 1920
      // wide display. The position stays as saved.
      kept.width = std::clamp(p.width, 1, bounds.w);
      kept.height = std::clamp(p.height, 1, bounds.h);
      return kept;
    }
  }
  // The wish for fullscreen outlives a position that no longer fits.
  centred.fullscreen = p.fullscreen;
  return centred;
}

}  // namespace

// On failure returns nullptr and, when `error` is given, stores the message there.
std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string* error) {
  auto fail = [error](std::string message) -> std::unique_ptr<SdlWindow> {
    if (error != nullptr) *error = std::move(message);
    return nullptr;
  };
  // The game handles SIGINT/SIGTERM itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Mouse and touch are separate inputs: no synthetic events either way.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return fail(std::string(kVideoStartError) + SDL_GetError());
  }
  // Made only once video has started, since its destructor quits video. From here on an early
  // return cleans up whatever was already created.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->aspect_ = options.aspect;

  // These must be set before SDL_CreateWindow, which picks the window's pixel format from them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  const WindowPlacement start = InitialPlacement(options);
  w->window_ = SDL_CreateWindow(options.title.c_str(), start.x, start.y, start.width,
                                start.height, flags);
  if (w->window_ == nullptr) return fail(std::string("cannot open a window: ") + SDL_GetError());
  // Replaces the "centred" markers with the real coordinates, so placement() is right even if the
  // window never moves.
  w->RememberWindowedPlacement();
  if (start.fullscreen) w->SetFullscreen(true);
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (w->context_ == nullptr) {
    return fail(std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError());
  }
  SDL_GL_MakeCurrent(w->window_, w->context_);
  PinLoadedLibraries();
  // The frame pacer keeps the rate; no waiting on the display.
  SDL_GL_SetSwapInterval(0);
  w->RefreshSize();
  return w;
}

// The context goes before its window, and video last. Either pointer may be null when Create
// stopped partway.
SdlWindow::~SdlWindow() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlWindow::videoDriver() {
  // SDL returns null while no video driver is running.
  const char* name = SDL_GetCurrentVideoDriver();
  return name != nullptr ? name : "";
}

void SdlWindow::SetTitle(std::string_view title) {
  // A string_view need not end in a zero byte, so SDL gets a copy that does.
  SDL_SetWindowTitle(window_, std::string(title).c_str());
}

// While fullscreen this still reports the rectangle to return to, with the flag set beside it.
WindowPlacement SdlWindow::placement() const {
  WindowPlacement p = windowed_;
  p.fullscreen = fullscreen_;
  return p;
}

// Fullscreen, minimised and maximised windows are skipped, so windowed_ keeps the last ordinary
// rectangle.
void SdlWindow::RememberWindowedPlacement() {
  if (fullscreen_) return;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  if ((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void SdlWindow::SetFullscreen(bool on) {
  if (on == fullscreen_) return;
  // Must come before the switch: afterwards SDL would report the fullscreen rectangle.
  if (on) RememberWindowedPlacement();
  // If SDL refuses, the flag and the sizes stay as they were.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  fullscreen_ = on;
  if (!on) {
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
  }
  RefreshSize();
}

// Returns true for the release and for repeats of a toggle key too, so the caller swallows them,
// but only the first press toggles. Holding F11 switches once.
bool SdlWindow::HandleWindowKey(const SDL_KeyboardEvent& key) {
  const SDL_Keycode sym = key.keysym.sym;
  const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
  const bool toggle = sym == SDLK_F11 || (alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER));
  if (!toggle) return false;
  if (key.type == SDL_KEYDOWN && key.repeat == 0) SetFullscreen(!fullscreen_);
  return true;
}

void SdlWindow::Present() {
  SDL_GL_SwapWindow(window_);
}

void SdlWindow::RefreshSize() {
  SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
  // ToPixels divides by these, so they never drop below 1.
  windowWidth_ = std::max(1, windowWidth_);
  windowHeight_ = std::max(1, windowHeight_);
  if (drawableWidth_ <= 0 || drawableHeight_ <= 0) return;  // minimised: keep the last size
  viewport_ = FitViewport(drawableWidth_, drawableHeight_, aspect_);
  // The game sees the size of the fitted viewport, not of the whole drawable.
  Screen::SetSize(viewport_.width, viewport_.height);
}

// Scales window units to drawable pixels, flips y to a bottom-left origin and subtracts the
// viewport's corner. With an 800x600 window, a 1600x1200 drawable and a viewport at (0, 150), the
// point (400, 100) gives (800, 850). Points outside the viewport are not clamped and can be
// negative.
Vec2 SdlWindow::ToPixels(float x, float y) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  return {x * sx - static_cast<float>(viewport_.x),
          (static_cast<float>(windowHeight_) - y) * sy - static_cast<float>(viewport_.y)};
}

// Gives SDL's finger ids small stable numbers. With `create` false an unknown finger yields -1.
int SdlWindow::FingerIndex(SDL_FingerID finger, bool create) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // The lowest id no active finger has.
  int id = 0;
  // With ids 0 and 2 in use the new finger gets 1.
  while (std::any_of(fingers_.begin(), fingers_.end(),
                     [id](const auto& entry) { return entry.second == id; })) {
    ++id;
  }
  fingers_.emplace(finger, id);
  return id;
}

namespace {
// SDL numbers the middle button before the right one, so a plain subtraction would swap them.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}
}  // namespace

void SdlWindow::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void SdlWindow::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // Only records the request; the window stays open here.
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED) {
        RefreshSize();
        RememberWindowedPlacement();
      }
      if (e.window.event == SDL_WINDOWEVENT_MOVED) RememberWindowedPlacement();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
      break;
    case SDL_MOUSEMOTION:
      // Skips mouse events SDL makes from touches, which would otherwise count the same contact
      // twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      InputInjector::PointerMove(
          ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = ButtonIndex(e.button.button);
      if (button < 0) break;
      const Vec2 p = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        InputInjector::PointerDown(button, p);
      } else {
        InputInjector::PointerUp(button, p);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      Vec2 delta(e.wheel.preciseX, e.wheel.preciseY);
      // Undoes the system's reversed scrolling, so the sign means the same on every setup.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      InputInjector::Scroll(delta);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      // Finger positions are fractions of the window from its top left, so they scale by the
      // drawable directly instead of through ToPixels. In a 1000x800 drawable with the viewport at
      // (100, 0), (0.5, 0.25) becomes (400, 600).
      const Vec2 p(
          e.tfinger.x * static_cast<float>(drawableWidth_) - static_cast<float>(viewport_.x),
          (1.0f - e.tfinger.y) * static_cast<float>(drawableHeight_) -
              static_cast<float>(viewport_.y));
      if (e.type == SDL_FINGERDOWN) {
        InputInjector::TouchBegin(FingerIndex(e.tfinger.fingerId, true), p);
      } else if (e.type == SDL_FINGERMOTION) {
        const int id = FingerIndex(e.tfinger.fingerId, false);
        // A finger whose start was not seen has no id and is ignored.
        if (id >= 0) InputInjector::TouchMove(id, p);
      } else {
        const int id = FingerIndex(e.tfinger.fingerId, false);
        if (id >= 0) InputInjector::TouchEnd(id, p);
        // Frees the id for the next finger, so it must follow the lookup above.
        fingers_.erase(e.tfinger.fingerId);
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Runs first so that the toggle keys do not reach the game as input.
      if (HandleWindowKey(e.key)) break;
      // A held key produces one KeyDown, not a stream of them.
      if (e.key.repeat != 0) break;
      const KeyCode key = ToKeyCode(e.key.keysym.sym);
      if (key == KeyCode::None) break;
      if (e.type == SDL_KEYDOWN) {
        InputInjector::KeyDown(key);
      } else {
        InputInjector::KeyUp(key);
      }
      break;
    }
    default:
      break;
  }
}

// Letters, digits and F1 to F12 are mapped by offset, which needs KeyCode to list each of these
// runs without gaps and in SDL's order: SDLK_d is three past SDLK_a, so it becomes A + 3.
KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  }
  if (key >= SDLK_0 && key <= SDLK_9) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  }
  if (key >= SDLK_F1 && key <= SDLK_F12) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  }
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
      return KeyCode::Return;
    case SDLK_ESCAPE:
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_DELETE:
      return KeyCode::Delete;
    case SDLK_INSERT:
      return KeyCode::Insert;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_PAGEUP:
      return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
      return KeyCode::PageDown;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    case SDLK_LALT:
      return KeyCode::LeftAlt;
    case SDLK_RALT:
      return KeyCode::RightAlt;
    case SDLK_MINUS:
      return KeyCode::Minus;
    case SDLK_EQUALS:
      return KeyCode::Equals;
    case SDLK_COMMA:
      return KeyCode::Comma;
    case SDLK_PERIOD:
      return KeyCode::Period;
    case SDLK_SLASH:
      return KeyCode::Slash;
    case SDLK_KP_ENTER:
      return KeyCode::KeypadEnter;
    default:
      // HandleEvent drops None, so a key must be added to this table before the game can receive
      // it.
      return KeyCode::None;
  }
}

}  // namespace cw
