/*
 * Turns the mouse button and one touch into down, drag, up and click calls on UI objects. Process
 * is given a pointer's state in the Input stage and starts, continues, ends or cancels the press
 * kept in its Pointer record. Down walks up from the topmost hit to find the handlers and
 * remembers their objects, so drag and up calls go there wherever the pointer has moved since.
 * Only a click also depends on what lies under the release.
 */
#include "platform/ui/ui_events.h"

#include <utility>

#include "platform/core/input.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_tree.h"

namespace cw {

CW_REGISTER_COMPONENT(EventTrigger);

namespace {

template <class Handler>
std::vector<std::pair<Component*, Handler*>> HandlersOn(GameObject& go) {
  // The handlers are listed before any is called, so a handler that changes the object's
  // components does not disturb this loop. The Component pointer is kept beside the interface
  // because Execute needs it to test liveness again.
  std::vector<std::pair<Component*, Handler*>> out;
  for (std::size_t i = 0; i < go.componentCount(); ++i) {
    Component& c = go.componentAt(i);
    if (!c.IsAlive() || !c.isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<Handler*>(&c)) out.emplace_back(&c, h);
  }
  return out;
}

// The nearest object, from `hit` up through its parents, with a live handler.
template <class Handler>
GameObject* FindHandler(GameObject* hit) {
  for (GameObject* go = hit; go != nullptr; go = go->parent()) {
    if (!HandlersOn<Handler>(*go).empty()) return go;
  }
  return nullptr;
}

// Runs `call` on every handler of the object that is still live when its turn
// comes (an earlier handler may disable or destroy the others).
template <class Handler, class Call>
void Execute(GameObject* go, Call&& call) {
  if (go == nullptr || !go->IsAlive()) return;
  for (auto& [component, handler] : HandlersOn<Handler>(*go)) {
    if (component->IsAlive() && component->isActiveAndEnabled()) call(*handler);
  }
}

// An object counts as under itself, and a null hit gives false.
bool IsUnder(const GameObject* ancestor, const GameObject* hit) {
  for (const GameObject* go = hit; go != nullptr; go = go->parent()) {
    if (go == ancestor) return true;
  }
  return false;
}

void SetButtonsPressed(GameObject* go, bool pressed) {
  if (go == nullptr || !go->IsAlive()) return;
  for (Button* b : go->GetComponents<Button>()) {
    if (b->isActiveAndEnabled()) b->SetPressed(pressed);
  }
}

}  // namespace

UiEventSystem& UiEventSystem::Current() {
  return World::Current().GetService<UiEventSystem>();
}

GameObject* UiEventSystem::RaycastTopmost(Vec2 p) {
  return UiTree::RaycastTopmost(p);
}

std::vector<GameObject*> UiEventSystem::RaycastAll(Vec2 p) {
  return UiTree::RaycastAll(p);
}

bool UiEventSystem::IsPointerOverGameObject() {
  if (Input::touchCount() > 0) return RaycastTopmost(Input::GetTouch(0).position) != nullptr;
  const Vec3 m = Input::mousePosition();
  return RaycastTopmost(Vec2(m.x, m.y)) != nullptr;
}

bool UiEventSystem::IsPointerOverGameObject(int pointerId) {
  if (pointerId < 0) {
    const Vec3 m = Input::mousePosition();
    return RaycastTopmost(Vec2(m.x, m.y)) != nullptr;
  }
  // A finger id that is not among the current touches is over nothing, so the result is false.
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch t = Input::GetTouch(i);
    if (t.fingerId == pointerId) return RaycastTopmost(t.position) != nullptr;
  }
  return false;
}

GameObject* UiEventSystem::pressedObject(int pointerId) const {
  const Pointer& p = pointerId < 0 ? mouse_ : touch_;
  // One record serves all fingers, so a finger id other than the followed one has no press.
  if (!p.active || (pointerId >= 0 && p.id != pointerId)) return nullptr;
  return p.press.get();
}

void UiEventSystem::OnStage(FrameStage stage) {
  // Once the frame's scripts have run, lay the UI out so transform.position of
  // every element reads right for the rest of the frame.
  if (stage == FrameStage::LateUpdate) UiTree::Layout();
  if (stage != FrameStage::Input) return;
  const Vec3 m = Input::mousePosition();
  Process(mouse_, -1, Vec2(m.x, m.y), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
          Input::GetMouseButtonUp(0));

  // The first touch: the finger of the press being followed, or a new first finger.
  if (touch_.active) {
    bool found = false;
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      if (t.fingerId != touch_.id) continue;
      found = true;
      if (t.phase == TouchPhase::Canceled) {
        Cancel(touch_);
      } else {
        const bool up = t.phase == TouchPhase::Ended;
        Process(touch_, t.fingerId, t.position, false, !up, up);
      }
      break;
    }
    // The finger vanished without an Ended or Canceled phase, so the press is closed here;
    // otherwise touch_ would stay active and block new touches.
    if (!found) Cancel(touch_);
  } else if (Input::touchCount() > 0) {
    const Touch t = Input::GetTouch(0);
    // Only a touch that has just begun starts a press. A finger still resting on the screen after
    // its press was cancelled does not start another.
    if (t.phase == TouchPhase::Began) Process(touch_, t.fingerId, t.position, true, true, false);
  }
}

void UiEventSystem::Process(Pointer& p, int id, Vec2 position, bool down, bool held, bool up) {
  if (!enabled) {
    // Disabling the system in mid-press still sends the pointer-up, so the pressed object is not
    // left waiting for it.
    if (p.active) Cancel(p);
    return;
  }
  // There is no return after Down: a press and release within the same frame run Down and then Up,
  // and can still click.
  if (down && !p.active) Down(p, id, position);
  if (!p.active) return;
  if (up) {
    // The last movement is reported before the release, so a drag handler sees the final position
    // before the press ends.
    if (position != p.lastPosition) Drag(p, position);
    Up(p, position);
  } else if (held) {
    // Pressed look only while the pointer is still over the pressed button.
    GameObject* press = p.press.get();
    if (press != nullptr) SetButtonsPressed(press, IsUnder(press, RaycastTopmost(position)));
    if (position != p.lastPosition) Drag(p, position);
  } else {
    // The release was missed (focus lost): end the press without a click.
    Cancel(p);
  }
}

void UiEventSystem::Down(Pointer& p, int id, Vec2 position) {
  GameObject* hit = RaycastTopmost(position);
  GameObject* downHandler = FindHandler<IPointerDownHandler>(hit);
  GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
  p.active = true;
  p.id = id;
  p.pressPosition = position;
  // The press goes to the nearest down handler, else to the click handler. The two can differ: a
  // down handler on a child takes the press while its parent keeps the click.
  p.press = downHandler != nullptr ? downHandler : clickHandler;
  p.click = clickHandler;
  p.drag = FindHandler<IDragHandler>(hit);
  p.lastPosition = position;
  PointerEventData data;
  data.pointerId = id;
  data.position = position;
  data.pressPosition = position;
  data.pointerPress = p.press.get();
  data.pointerCurrentRaycast = hit;
  Execute<IPointerDownHandler>(downHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void UiEventSystem::Up(Pointer& p, Vec2 position) {
  // The record is reset before any handler runs, so during the up and click calls pressedObject
  // already reports no press for this pointer.
  Pointer done = std::exchange(p, Pointer{});
  GameObject* hit = RaycastTopmost(position);
  PointerEventData data;
  data.pointerId = done.id;
  data.position = position;
  data.pressPosition = done.pressPosition;
  data.pointerPress = done.press.get();
  data.pointerCurrentRaycast = hit;
  Execute<IPointerUpHandler>(done.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  GameObject* clickHandler = FindHandler<IPointerClickHandler>(hit);
  // Handler objects are compared, not the raw hits: pressing one child of a button and releasing
  // over another still clicks. Releasing over a different handler does not.
  if (clickHandler != nullptr && clickHandler == done.click.get()) {
    Execute<IPointerClickHandler>(clickHandler,
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
  }
}

void UiEventSystem::Drag(Pointer& p, Vec2 position) {
  // Stored even without a drag handler, since Process compares against it to call Drag only in
  // frames where the pointer moved.
  p.lastPosition = position;
  GameObject* drag = p.drag.get();
  if (drag == nullptr) return;
  PointerEventData data;
  data.pointerId = p.id;
  data.position = position;
  data.pressPosition = p.pressPosition;
  data.pointerPress = p.press.get();
  data.pointerCurrentRaycast = RaycastTopmost(position);
  Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void UiEventSystem::Cancel(Pointer& p) {
  Pointer done = std::exchange(p, Pointer{});
  PointerEventData data;
  data.pointerId = done.id;
  data.pressPosition = done.pressPosition;
  // A cancelled press has no release position, so the press position is reported and no raycast is
  // made.
  data.position = done.pressPosition;
  data.pointerPress = done.press.get();
  Execute<IPointerUpHandler>(done.press.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
  SetButtonsPressed(done.press.get(), false);
}

}  // namespace cw
