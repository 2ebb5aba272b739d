#include "framework/input/drag_and_drop_object.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_DragAndDrop_DragAndDropObject);

void Qel_DragAndDrop_DragAndDropObject::Awake() {
  if (auto* mover = Mover()) mover->SetEnabled(false);
}

void Qel_DragAndDrop_DragAndDropObject::Select() {
  if (auto* mover = Mover()) mover->SetEnabled(true);
}

void Qel_DragAndDrop_DragAndDropObject::Deselect() {
  if (auto* mover = Mover()) mover->SetEnabled(false);
}

Qel_Movement_BH_MoverInCameraDirectionWithInput* Qel_DragAndDrop_DragAndDropObject::Mover() {
  if (!_mover) _mover = Ref(GetComponent<Qel_Movement_BH_MoverInCameraDirectionWithInput>());
  return _mover.get();
}

}  // namespace cw
