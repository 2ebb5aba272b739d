/*
 * Turns a stream of injected events into one steady picture of input per frame. InputInjector's
 * calls drop invalid buttons and keys, then append to the queue of a single static state and
 * inform the observer. BeginFrame joins the events held back earlier with the new ones, clears the
 * one-frame flags, ages the touches and lets a FrameBuilder apply the events in order; what has to
 * wait is held back again. The Input getters only read the result, so queued events stay invisible
 * to them until the next BeginFrame. Nothing here locks, so feeding and reading belong on one
 * thread.
 */
#include "platform/core/input.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace cw {
namespace {

constexpr int kMouseButtons = 3;
// Count is the last enumerator, so arrays of this size can be indexed by any key's integer value.
constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

using EventKind = InputEvent::Kind;
using Event = InputEvent;

bool IsMouseEvent(EventKind kind) {
  return kind == EventKind::PointerDown || kind == EventKind::PointerMove ||
         kind == EventKind::PointerUp || kind == EventKind::Scroll;
}

bool IsKeyEvent(EventKind kind) {
  return kind == EventKind::KeyDown || kind == EventKind::KeyUp;
}

struct TouchSlot {
  Touch touch;
  // Position when the frame began. Deltas are measured from here, so several moves in one frame
  // add up.
  Vec2 frameStart{0.0f};
};

bool IsFinished(TouchPhase phase) {
  return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

struct InputState {
  bool multiTouch = true;

  std::vector<Event> queued;   // arrived since the last BeginFrame
  std::vector<Event> carried;  // held back from the last frame
  std::vector<Event> frame;    // the events BeginFrame applies (kept for its capacity)

  Vec2 mouse{0.0f};
  Vec2 scroll{0.0f};
  // Held flags last from frame to frame; the Down and Up flags are cleared by each BeginFrame.
  std::array<bool, kMouseButtons> buttonHeld{};
  std::array<bool, kMouseButtons> buttonDown{};
  std::array<bool, kMouseButtons> buttonUp{};

  std::array<bool, kKeyCount> keyHeld{};
  std::array<bool, kKeyCount> keyDown{};
  std::array<bool, kKeyCount> keyUp{};

  std::vector<TouchSlot> touches;   // in the order they began
  std::vector<int> ignoredFingers;  // down while multi-touch was off and another finger was active
};

InputState& State() {
  static InputState state;
  return state;
}

bool Contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void Erase(std::vector<int>& ids, int id) {
  std::erase(ids, id);
}

// The pointer goes into `touches` and is invalid once a touch is added or removed.
TouchSlot* FindTouch(InputState& s, int finger) {
  for (TouchSlot& slot : s.touches) {
    if (slot.touch.fingerId == finger) return &slot;
  }
  return nullptr;
}

// Turns one frame's events into state. Each input changes at most once; whatever cannot be
// applied this frame goes to `carried`, in order.
class FrameBuilder {
 public:
  // One builder serves one BeginFrame call, so its changed and blocked marks start out empty every
  // frame.
  explicit FrameBuilder(InputState& s) : s_(s) {}

  void Apply(const Event& e) {
    if (IsMouseEvent(e.kind)) {
      ApplyMouse(e);
    } else if (IsKeyEvent(e.kind)) {
      ApplyKey(e);
    } else {
      ApplyTouch(e);
    }
  }

 private:
  void Carry(const Event& e) { s_.carried.push_back(e); }

  void ApplyMouse(const Event& e) {
    // Once one mouse event has to wait, all later ones wait too, moves and scrolls included;
    // otherwise a held-back click would land after the pointer had already moved on.
    if (mouseBlocked_) return Carry(e);
    switch (e.kind) {
      case EventKind::PointerMove:
        s_.mouse = e.position;
        return;
      case EventKind::Scroll:
        s_.scroll += e.position;
        return;
      default:
        break;
    }
    const int b = e.code;
    const bool press = e.kind == EventKind::PointerDown;
    // Equal values mean there is nothing to change: a press while held or a release while not
    // held. Only the position is taken.
    if (press == s_.buttonHeld[b]) {  // repeated press or stray release
      s_.mouse = e.position;
      return;
    }
    // The button already changed this frame. For down, up, down between two frames, the first down
    // shows now, the up in the next frame and the second down in the one after.
    if (buttonChanged_[b]) {
      mouseBlocked_ = true;
      return Carry(e);
    }
    buttonChanged_[b] = true;
    s_.buttonHeld[b] = press;
    (press ? s_.buttonDown : s_.buttonUp)[b] = true;
    s_.mouse = e.position;
  }

  void ApplyKey(const Event& e) {
    const int k = e.code;
    const bool press = e.kind == EventKind::KeyDown;
    // Has to come before the held test. For down, up, down in one frame, the second down would
    // otherwise match keyHeld and be dropped as a repeat, and the carried up would leave the key
    // released. Other keys are not held up.
    if (keyChanged_[k]) return Carry(e);  // keeps every later event of this key in order too
    if (press == s_.keyHeld[k]) return;
    keyChanged_[k] = true;
    s_.keyHeld[k] = press;
    (press ? s_.keyDown : s_.keyUp)[k] = true;
  }

  // The tests run from the strongest claim on the finger to the weakest: held back this frame,
  // ignored until it lifts, finished but still listed, and only then the event itself.
  void ApplyTouch(const Event& e) {
    const int finger = e.code;
    if (Contains(blockedFingers_, finger)) return Carry(e);
    if (Contains(s_.ignoredFingers, finger)) {
      // Lifting ends the ignoring, so the next begin with this id is treated as a new touch.
      if (e.kind == EventKind::TouchEnd || e.kind == EventKind::TouchCancel) {
        Erase(s_.ignoredFingers, finger);
      }
      return;
    }
    TouchSlot* slot = FindTouch(s_, finger);
    // The same id can begin again in the frame it ended in. The old slot has to show its last
    // phase for that frame, and BeginFrame removes it before the carried begin is applied.
    if (slot && IsFinished(slot->touch.phase)) return Block(e);  // it leaves next frame first
    switch (e.kind) {
      case EventKind::TouchBegin:
        if (slot) return Move(*slot, e.position);
        if (!s_.multiTouch && !s_.touches.empty()) {
          // Another finger is down: ignore this one. If the other one is only just lifting,
          // wait for it to leave so this finger becomes the first one, Began frame included.
          if (AnyActive()) {
            s_.ignoredFingers.push_back(finger);
            return;
          }
          return Block(e);
        }
        s_.touches.push_back(
            {Touch{finger, e.position, Vec2(0.0f), TouchPhase::Began}, e.position});
        return;
      case EventKind::TouchMove:
        if (slot) Move(*slot, e.position);
        return;
      case EventKind::TouchEnd:
      case EventKind::TouchCancel:
        if (!slot) return;
        // Ending now would overwrite Began before the game could see it, so the end waits a frame.
        if (slot->touch.phase == TouchPhase::Began) return Block(e);
        // The final position goes in first so the last step counts in deltaPosition; the phase
        // Move sets is then overwritten. A cancel carries no real position, so the last known one
        // stays.
        if (e.kind == EventKind::TouchEnd) Move(*slot, e.position);
        slot->touch.phase =
            e.kind == EventKind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
        return;
      default:
        return;
    }
  }

  bool AnyActive() const {
    return std::any_of(s_.touches.begin(), s_.touches.end(),
                       [](const TouchSlot& slot) { return !IsFinished(slot.touch.phase); });
  }

  // Holds back this event and, through blockedFingers_, the finger's later events of the frame,
  // keeping their order.
  void Block(const Event& e) {
    blockedFingers_.push_back(e.code);
    Carry(e);
  }

  static void Move(TouchSlot& slot, Vec2 position) {
    Touch& t = slot.touch;
    t.position = position;
    if (t.phase == TouchPhase::Began) return;  // the first frame reports no movement
    // Measured from the frame's start, not the previous move: from x = 100, moves to 110 and 130
    // give 30. A finger that returns to its starting point counts as Stationary.
    t.deltaPosition = position - slot.frameStart;
    t.phase = t.deltaPosition == Vec2(0.0f) ? TouchPhase::Stationary : TouchPhase::Moved;
  }

  InputState& s_;
  bool mouseBlocked_ = false;
  std::array<bool, kMouseButtons> buttonChanged_{};
  std::array<bool, kKeyCount> keyChanged_{};
  std::vector<int> blockedFingers_;
};

// Kept outside InputState, so Reset does not remove the observer.
std::function<void(const InputEvent&)>& Observer() {
  static std::function<void(const InputEvent&)> observer;
  return observer;
}

void Queue(Event e) {
  State().queued.push_back(e);
  // The observer sees the event as it is injected, not when a later frame applies it, so holding
  // back does not alter a recording.
  if (const auto& observer = Observer()) observer(e);
}

bool ValidButton(int button) {
  return button >= 0 && button < kMouseButtons;
}

bool ValidKey(KeyCode key) {
  const int k = static_cast<int>(key);
  return k > static_cast<int>(KeyCode::None) && k < kKeyCount;
}

int KeyIndex(KeyCode key) {
  return static_cast<int>(key);
}

}  // namespace

// --- Input --------------------------------------------------------------------------------

int Input::touchCount() {
  const auto& s = State();
  const int n = static_cast<int>(s.touches.size());
  // Touches begun before multi-touch was switched off remain in the list, but only the first is
  // reported. GetTouch uses the same limit.
  return s.multiTouch ? n : std::min(n, 1);
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) {
    Debug::LogError("Input::GetTouch: index " + std::to_string(index) + " out of range (" +
                    std::to_string(touchCount()) + " touches)");
    return Touch{};
  }
  return State().touches[static_cast<size_t>(index)].touch;
}

bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && State().buttonDown[button];
}

bool Input::GetMouseButton(int button) {
  return ValidButton(button) && State().buttonHeld[button];
}

bool Input::GetMouseButtonUp(int button) {
  return ValidButton(button) && State().buttonUp[button];
}

Vec3 Input::mousePosition() {
  return Vec3(State().mouse, 0.0f);
}

Vec2 Input::mouseScrollDelta() {
  return State().scroll;
}

bool Input::GetKeyDown(KeyCode key) {
  return ValidKey(key) && State().keyDown[KeyIndex(key)];
}

bool Input::GetKey(KeyCode key) {
  return ValidKey(key) && State().keyHeld[KeyIndex(key)];
}

bool Input::GetKeyUp(KeyCode key) {
  return ValidKey(key) && State().keyUp[KeyIndex(key)];
}

bool Input::multiTouchEnabled() {
  return State().multiTouch;
}

// Reading changes at once, while queued touches meet the new setting when BeginFrame applies them.
// Fingers already being ignored stay ignored until they lift.
void Input::SetMultiTouchEnabled(bool enabled) {
  State().multiTouch = enabled;
}

// --- InputInjector ------------------------------------------------------------------------

void InputInjector::Inject(const InputEvent& e) {
  switch (e.kind) {
    case EventKind::PointerDown:
      return PointerDown(e.code, e.position);
    case EventKind::PointerMove:
      return PointerMove(e.position);
    case EventKind::PointerUp:
      return PointerUp(e.code, e.position);
    case EventKind::Scroll:
      return Scroll(e.position);
    case EventKind::TouchBegin:
      return TouchBegin(e.code, e.position);
    case EventKind::TouchMove:
      return TouchMove(e.code, e.position);
    case EventKind::TouchEnd:
      return TouchEnd(e.code, e.position);
    case EventKind::TouchCancel:
      return TouchCancel(e.code);
    case EventKind::KeyDown:
    case EventKind::KeyUp:
      // Checked before the cast because KeyCode is 8 bits wide: a code of 257 would wrap to 1,
      // which is KeyCode::A, and pass ValidKey.
      if (e.code <= static_cast<int>(KeyCode::None) || e.code >= kKeyCount) return;
      if (e.kind == EventKind::KeyDown) return KeyDown(static_cast<KeyCode>(e.code));
      return KeyUp(static_cast<KeyCode>(e.code));
  }
}

void InputInjector::SetObserver(std::function<void(const InputEvent&)> observer) {
  Observer() = std::move(observer);
}

void InputInjector::PointerDown(int button, Vec2 position) {
  if (ValidButton(button)) Queue({EventKind::PointerDown, button, position});
}

void InputInjector::PointerMove(Vec2 position) {
  Queue({EventKind::PointerMove, 0, position});
}

void InputInjector::PointerUp(int button, Vec2 position) {
  if (ValidButton(button)) Queue({EventKind::PointerUp, button, position});
}

void InputInjector::Scroll(Vec2 delta) {
  Queue({EventKind::Scroll, 0, delta});
}

void InputInjector::TouchBegin(int fingerId, Vec2 position) {
  Queue({EventKind::TouchBegin, fingerId, position});
}

void InputInjector::TouchMove(int fingerId, Vec2 position) {
  Queue({EventKind::TouchMove, fingerId, position});
}

void InputInjector::TouchEnd(int fingerId, Vec2 position) {
  Queue({EventKind::TouchEnd, fingerId, position});
}

void InputInjector::TouchCancel(int fingerId) {
  Queue({EventKind::TouchCancel, fingerId, Vec2(0.0f)});
}

void InputInjector::KeyDown(KeyCode key) {
  if (ValidKey(key)) Queue({EventKind::KeyDown, KeyIndex(key), Vec2(0.0f)});
}

void InputInjector::KeyUp(KeyCode key) {
  if (ValidKey(key)) Queue({EventKind::KeyUp, KeyIndex(key), Vec2(0.0f)});
}

void InputInjector::BeginFrame() {
  InputState& s = State();
  // The carried events first, then the new ones. The two lists trade buffers, so neither
  // allocates once both have grown to what a frame needs.
  std::vector<Event>& events = s.frame;
  events.clear();
  // Leaves `carried` empty before the builder runs. Carry appends to it while the loop below walks
  // `frame`, so the list being walked never grows.
  events.swap(s.carried);
  events.insert(events.end(), s.queued.begin(), s.queued.end());
  s.queued.clear();

  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.scroll = Vec2(0.0f);

  // Finished touches have had their one visible frame. They must go before the loop below, which
  // would turn them back to Stationary, and before the events, so that a waiting finger finds its
  // place free.
  std::erase_if(s.touches, [](const TouchSlot& slot) { return IsFinished(slot.touch.phase); });
  for (TouchSlot& slot : s.touches) {
    // The default for a finger without events this frame; Move changes it if the finger moves.
    slot.touch.phase = TouchPhase::Stationary;
    slot.touch.deltaPosition = Vec2(0.0f);
    slot.frameStart = slot.touch.position;
  }

  FrameBuilder builder(s);
  for (const Event& e : events) builder.Apply(e);
}

void InputInjector::Reset() {
  // Queued and carried events are discarded as well, so nothing from before the reset reaches a
  // later frame.
  State() = InputState{};
}

}  // namespace cw
