#pragma once
// Player input as the game reads it: touches, mouse and keyboard (the screen size is Screen's,
// platform/core/screen.h).
//
// One process-wide state, read through `Input` and fed through `InputInjector` (by the window
// backend, by tests and by the automatic player). Injected events wait in a queue until the
// frame loop calls InputInjector::BeginFrame() at the start of a frame; from then until the
// next BeginFrame the game sees a stable picture of that frame:
//
// - GetKeyDown / GetMouseButtonDown are true only in the frame the press arrived in,
//   GetKeyUp / GetMouseButtonUp only in the frame the release arrived in. Each key, button and
//   finger changes at most once per frame: when a press and its release arrive between the
//   same two frames, the press shows in the first frame and the release in the next, so no
//   click is lost. Later events for that input (and, for the mouse, every later mouse event)
//   move to the next frame with it, so their order is kept.
// - A key or button pressed while already held (key repeat) does not press again; a release
//   of something not held is ignored.
// - A touch is Began in its first frame, then Moved (it moved this frame) or Stationary, then
//   Ended or Canceled for one frame, after which it is gone. A touch that ends in the frame it
//   began in shows Began, and ends in the next frame. Touches are listed in the order they
//   began. Moves, ends and cancels of an unknown finger are ignored; a second begin of an
//   active finger counts as a move.
// - With multiTouchEnabled false, a finger that touches down while another is active is
//   ignored until it lifts, so only the first finger is reported. One landing in the frame the
//   first finger ends in waits for the next frame and then becomes the first finger.
// - Mouse and touch are separate: mouse events never create touches and touches never move
//   the mouse.
//
// Positions are screen pixels with the origin at the bottom-left corner.

#include <cstdint>
#include <functional>

#include "platform/base/mathf.h"

namespace cw {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vec2 position{0.0f};
  Vec2 deltaPosition{0.0f};  // movement since the previous frame
  TouchPhase phase = TouchPhase::Canceled;
};

enum class KeyCode : std::uint8_t {
  None,
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  // clang-format on
  Space,
  Return,
  Escape,
  Backspace,
  Tab,
  Delete,
  Insert,
  Home,
  End,
  PageUp,
  PageDown,
  UpArrow,
  DownArrow,
  LeftArrow,
  RightArrow,
  LeftShift,
  RightShift,
  LeftControl,
  RightControl,
  LeftAlt,
  RightAlt,
  Minus,
  Equals,
  Comma,
  Period,
  Slash,
  KeypadEnter,
  Count,  // not a key
};

class Input {
 public:
  static int touchCount();
  // A default Touch (fingerId -1) and an error in the log for an index out of range.
  static Touch GetTouch(int index);

  // Buttons 0 (left), 1 (right), 2 (middle); any other index reads false.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // z is always 0.
  static Vec3 mousePosition();
  // Wheel movement during this frame.
  static Vec2 mouseScrollDelta();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // True by default.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

// One input event as it was handed to InputInjector; a recording keeps these and a replay
// hands them back through InputInjector::Inject.
struct InputEvent {
  enum class Kind : std::uint8_t {
    PointerDown,
    PointerMove,
    PointerUp,
    Scroll,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    KeyDown,
    KeyUp,
  };
  Kind kind = Kind::PointerMove;
  int code = 0;           // button, finger or key (KeyCode as an integer)
  Vec2 position{0.0f};    // pixels, origin bottom-left; the delta for Scroll
  bool operator==(const InputEvent&) const = default;
};

class InputInjector {
 public:
  // Queues `e` as the call of its kind would (invalid buttons and keys are dropped).
  static void Inject(const InputEvent& e);
  // Every event queued from now on is also passed to `observer` (a recording); an empty
  // function stops that.
  static void SetObserver(std::function<void(const InputEvent&)> observer);

  static void PointerDown(int button, Vec2 position);
  static void PointerMove(Vec2 position);
  static void PointerUp(int button, Vec2 position);
  static void Scroll(Vec2 delta);

  static void TouchBegin(int fingerId, Vec2 position);
  static void TouchMove(int fingerId, Vec2 position);
  static void TouchEnd(int fingerId, Vec2 position);
  static void TouchCancel(int fingerId);

  static void KeyDown(KeyCode key);
  static void KeyUp(KeyCode key);

  // Called by the frame loop once at the start of every frame.
  static void BeginFrame();
  // Back to the start-up state: nothing held, no touches, nothing queued, multi-touch on.
  static void Reset();
};

}  // namespace cw
