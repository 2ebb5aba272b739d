#pragma once
// An object the drag-and-drop selector can pick up. Its mover stays off until
// the object is selected, so only the picked object follows the pointer.

#include "framework/input/center_transform.h"
#include "framework/input/mover_in_camera_direction_with_input.h"
#include "platform/core/ref.h"

namespace cw::qel::dragdrop {

class DragAndDropObject : public qel::extras::CenterTransform {
  CW_COMPONENT(DragAndDropObject, "Qel_DragAndDrop_DragAndDropObject")

 public:
  void Select();
  void Deselect();

 protected:
  void Awake() override;

 private:
  // The mover on this object, looked up again when it was added after this component.
  qel::movement::MoverInCameraDirectionWithInput* Mover();

  Ref<qel::movement::MoverInCameraDirectionWithInput> _mover;
};

}  // namespace cw::qel::dragdrop
