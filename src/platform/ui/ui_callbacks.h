#pragma once
// Listener lists for UI events (a button's onClick, pointer callbacks) and the
// pointer handler interfaces the event system dispatches to.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {

class GameObject;

using ListenerId = std::uint64_t;

// An ordered list of callbacks. Listeners added while the event is being invoked
// run from the next invocation on; listeners removed while it is being invoked
// do not run any more, even in the current invocation.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns the id that removes this listener again. Empty functions are ignored (id 0).
  ListenerId AddListener(Listener listener) {
    if (!listener) return 0;
    const ListenerId id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(listener), true}));
    return id;
  }
  // False when no listener has that id.
  bool RemoveListener(ListenerId id) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return false;
    (*it)->live = false;
    entries_.erase(it);
    return true;
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  std::size_t listenerCount() const noexcept { return entries_.size(); }

  void Invoke(Args... args) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& e : snapshot) {
      if (e->live) e->fn(args...);
    }
  }

  // A copy (a cloned button) starts without listeners: they belong to the code
  // that added them, which would otherwise run for the copy as well.
  UiEvent() = default;
  UiEvent(const UiEvent&) {}
  UiEvent& operator=(const UiEvent& other) {
    if (this != &other) RemoveAllListeners();
    return *this;
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId nextId_ = 1;
};

// One pointer (the mouse's left button or a finger) as the handlers see it.
// Object pointers are valid for the frame the event is delivered in only.
struct PointerEventData {
  int pointerId = -1;                           // -1 for the mouse, the finger id for a touch
  Vec2 position{0.0f};                          // screen pixels, origin bottom-left
  Vec2 pressPosition{0.0f};                     // where the pointer went down
  GameObject* pointerPress = nullptr;           // object that received the press
  GameObject* pointerCurrentRaycast = nullptr;  // topmost raycast target under the pointer
};

// Components implement these to receive pointer events. A press goes to the
// nearest object, from the topmost raycast target up through its parents, with
// a component handling it; the release goes to the object that took the press;
// a click goes to the nearest click handler if the release happens over the same
// handler that was under the press.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

// While a press is held, the nearest drag handler above the object pressed gets
// OnDrag in every frame the pointer moved.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

}  // namespace cw
