/*
 * Switches the object's mover on at selection and off at start-up and release.
 */
#include "framework/input/drag_and_drop_object.h"

namespace cw::qel::dragdrop {

CW_REGISTER_COMPONENT(DragAndDropObject);

void DragAndDropObject::Awake() {
  if (auto* mover = Mover()) mover->SetEnabled(false);
}

void DragAndDropObject::Select() {
  if (auto* mover = Mover()) mover->SetEnabled(true);
}

void DragAndDropObject::Deselect() {
  if (auto* mover = Mover()) mover->SetEnabled(false);
}

qel::movement::MoverInCameraDirectionWithInput* DragAndDropObject::Mover() {
  // A failed lookup is not remembered. Callers test for null, so an object without a mover can
  // still be selected.
  if (!_mover) _mover = Ref(GetComponent<qel::movement::MoverInCameraDirectionWithInput>());
  return _mover.get();
}

}  // namespace cw::qel::dragdrop
