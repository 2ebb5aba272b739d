/*
 * Carries an object from tap to drop. OnTap selects the first listed object near the pointer ray,
 * and OnTapUp releases it and chooses between the target and wrong-area hooks. A drop on the
 * target ends in OnDropEnded, at once or after a tween.
 */
#include "framework/input/drag_and_drop_object_selector.h"

#include <algorithm>

#include "framework/input/input_manager.h"
#include "platform/tween/tween.h"

namespace cw::qel::dragdrop {

CW_REGISTER_COMPONENT(DragAndDropObjectSelector);

float AngleBetween(Vec3 from, Vec3 to) {
  return Angle(Normalize(from), Normalize(to));
}

void DragAndDropObjectSelector::OnTap() {
  qel::input::InputManager& input = qel::input::InputManager::Instance();
  const Camera* camera = input.MainCam();
  if (camera == nullptr) return;
  const Vec3 eye = camera->transform().position();
  const Vec3 aim = input.GetTouchRay().direction();
  for (const auto& ref : objectsToSelect) {
    DragAndDropObject* object = ref.get();
    if (object == nullptr) continue;
    // List order decides, not closeness: with a limit of 3, an object at 2.9 degrees listed before
    // one at 0.5 is picked. An angle of exactly 3 is refused.
    if (AngleBetween(aim, object->GetCenter().position() - eye) < maxAngleToSelect) {
      // Stored before the hook runs, so an override can already read SelectedObject.
      _selectedObject = Ref(object);
      object->Select();
      OnObjectSelected(*object);
      return;
    }
  }
}

void DragAndDropObjectSelector::OnTapUp() {
  DragAndDropObject* object = _selectedObject.get();
  if (object == nullptr) return;
  // The mover is switched off first, so it does not compete with the drop tween for the position.
  object->Deselect();
  const Camera* camera = qel::input::InputManager::Instance().MainCam();
  const GameObject* goal = target.get();
  bool onTarget = false;
  // Without a target or a camera the release counts as a wrong area.
  if (goal != nullptr && camera != nullptr) {
    const Vec3 eye = camera->transform().position();
    onTarget = AngleBetween(goal->transform().position() - eye,
                            object->transform().position() - eye) < maxAngleToDrop;
  }
  if (onTarget) {
    OnDroppedTarget(*object);
  } else {
    OnDroppedWrongArea(*object);
  }
  // Cleared after the hooks, which can still read SelectedObject.
  _selectedObject.reset();
}

void DragAndDropObjectSelector::OnDroppedTarget(DragAndDropObject& object) {
  GameObject* goal = target.get();
  if (!animateDrop || goal == nullptr) {
    OnDropEnded(object);
    return;
  }
  // The tween dies with the object; the selector may be gone by the time it lands.
  Ref<DragAndDropObjectSelector> self(this);
  Ref<DragAndDropObject> dropped(object);
  DOMove(object.transform(), goal->transform().position(), dropAnimationDuration)
      .OnComplete([self, dropped] {
        if (self && dropped) self->OnDropEnded(*dropped);
      });
}

void DragAndDropObjectSelector::OnDropEnded(DragAndDropObject& object) {
  // The entry is removed before the object is destroyed, so later taps no longer consider it.
  std::erase_if(objectsToSelect,
                [&object](const Ref<DragAndDropObject>& ref) { return ref.get() == &object; });
  Destroy(&object.gameObject());
}

}  // namespace cw::qel::dragdrop
