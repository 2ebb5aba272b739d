#pragma once
// The pointer in the UI.
//
// UiEventSystem is the world's service that, at the start of every frame (after
// the input model has taken the frame's events), follows two pointers: the
// mouse's left button and the first touch. A press goes to the topmost raycast
// target under it (canvases by sorting order, then later siblings above earlier
// ones; inactive objects, disabled graphics, graphics with raycastTarget off,
// canvas groups that do not block raycasts and points outside a RectMask2D are
// passed over) and from there up to the nearest handler; see ui_callbacks.h.
//
// It also lays every canvas out after LateUpdate, so transform.position of UI
// elements reads in screen pixels for the rest of the frame.
//
// A held press that moves drags: see IDragHandler.
//
// EventTrigger gives any UI element pointer down / up / click callbacks.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_callbacks.h"
#include "platform/core/world.h"

namespace cw {

class UiEventSystem final : public WorldService {
 public:
  void OnStage(FrameStage stage) override;

  // The current world's event system.
  static UiEventSystem& Current();

  // Whether the pointer is over a raycast target: the first touch while a finger
  // is down, else the mouse.
  static bool IsPointerOverGameObject();
  // For one pointer: -1 the mouse, otherwise a finger id.
  static bool IsPointerOverGameObject(int pointerId);
  static GameObject* RaycastTopmost(Vec2 screenPoint);
  // Topmost first.
  static std::vector<GameObject*> RaycastAll(Vec2 screenPoint);

  // False: the UI ignores the pointer (nothing is pressed or clicked).
  bool enabled = true;

  // The object holding the current press of a pointer, or nullptr.
  GameObject* pressedObject(int pointerId) const;

 private:
  struct Pointer {
    int id = -1;
    bool active = false;
    Vec2 pressPosition{0.0f};
    Ref<GameObject> press;  // took the press (down handler, else click handler)
    Ref<GameObject> click;  // click handler under the press
    Ref<GameObject> drag;   // drag handler under the press
    Vec2 lastPosition{0.0f};
  };

  void Process(Pointer& p, int id, Vec2 position, bool down, bool held, bool up);
  void Down(Pointer& p, int id, Vec2 position);
  void Up(Pointer& p, Vec2 position);
  void Drag(Pointer& p, Vec2 position);
  void Cancel(Pointer& p);

  Pointer mouse_;
  Pointer touch_;
};

class EventTrigger final : public Component,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerClickHandler {
  CW_COMPONENT(EventTrigger)

 public:
  UiEvent<const PointerEventData&> onPointerDown;
  UiEvent<const PointerEventData&> onPointerUp;
  UiEvent<const PointerEventData&> onPointerClick;

  void OnPointerDown(const PointerEventData& data) override { onPointerDown.Invoke(data); }
  void OnPointerUp(const PointerEventData& data) override { onPointerUp.Invoke(data); }
  void OnPointerClick(const PointerEventData& data) override { onPointerClick.Invoke(data); }
};

}  // namespace cw
