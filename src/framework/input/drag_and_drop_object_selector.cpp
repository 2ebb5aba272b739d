#include "framework/input/drag_and_drop_object_selector.h"

#include <algorithm>

#include "framework/input/input_manager.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_DragAndDrop_DragAndDropObjectSelector);

float Qel_DragAndDrop_AngleBetween(Vec3 from, Vec3 to) {
  return Angle(Normalize(from), Normalize(to));
}

void Qel_DragAndDrop_DragAndDropObjectSelector::OnTap() {
  Qel_Input_InputManager& input = Qel_Input_InputManager::Instance();
  const Camera* camera = input.MainCam();
  if (camera == nullptr) return;
  const Vec3 eye = camera->transform().position();
  const Vec3 aim = input.GetTouchRay().direction();
  for (const auto& ref : objectsToSelect) {
    Qel_DragAndDrop_DragAndDropObject* object = ref.get();
    if (object == nullptr) continue;
    if (Qel_DragAndDrop_AngleBetween(aim, object->GetCenter().position() - eye) <
        maxAngleToSelect) {
      _selectedObject = Ref(object);
      object->Select();
      OnObjectSelected(*object);
      return;
    }
  }
}

void Qel_DragAndDrop_DragAndDropObjectSelector::OnTapUp() {
  Qel_DragAndDrop_DragAndDropObject* object = _selectedObject.get();
  if (object == nullptr) return;
  object->Deselect();
  const Camera* camera = Qel_Input_InputManager::Instance().MainCam();
  const GameObject* goal = target.get();
  bool onTarget = false;
  if (goal != nullptr && camera != nullptr) {
    const Vec3 eye = camera->transform().position();
    onTarget = Qel_DragAndDrop_AngleBetween(goal->transform().position() - eye,
                                            object->transform().position() - eye) < maxAngleToDrop;
  }
  if (onTarget) {
    OnDroppedTarget(*object);
  } else {
    OnDroppedWrongArea(*object);
  }
  _selectedObject.reset();
}

void Qel_DragAndDrop_DragAndDropObjectSelector::OnDroppedTarget(
    Qel_DragAndDrop_DragAndDropObject& object) {
  GameObject* goal = target.get();
  if (!animateDrop || goal == nullptr) {
    OnDropEnded(object);
    return;
  }
  // The tween dies with the object; the selector may be gone by the time it lands.
  Ref<Qel_DragAndDrop_DragAndDropObjectSelector> self(this);
  Ref<Qel_DragAndDrop_DragAndDropObject> dropped(object);
  DOMove(object.transform(), goal->transform().position(), dropAnimationDuration)
      .OnComplete([self, dropped] {
        if (self && dropped) self->OnDropEnded(*dropped);
      });
}

void Qel_DragAndDrop_DragAndDropObjectSelector::OnDropEnded(
    Qel_DragAndDrop_DragAndDropObject& object) {
  std::erase_if(objectsToSelect, [&object](const Ref<Qel_DragAndDrop_DragAndDropObject>& ref) {
    return ref.get() == &object;
  });
  Destroy(&object.gameObject());
}

}  // namespace cw
