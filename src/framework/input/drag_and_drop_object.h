#pragma once
// An object the drag-and-drop selector can pick up. Its mover stays off until
// the object is selected, so only the picked object follows the pointer.

#include "framework/input/center_transform.h"
#include "framework/input/mover_in_camera_direction_with_input.h"
#include "platform/core/ref.h"

namespace cw {

class Qel_DragAndDrop_DragAndDropObject : public Qel_Extras_CenterTransform {
  CW_COMPONENT(Qel_DragAndDrop_DragAndDropObject)

 public:
  void Select();
  void Deselect();

 protected:
  void Awake() override;

 private:
  // The mover on this object, looked up again when it was added after this component.
  Qel_Movement_BH_MoverInCameraDirectionWithInput* Mover();

  Ref<Qel_Movement_BH_MoverInCameraDirectionWithInput> _mover;
};

}  // namespace cw
