#pragma once
// Picks up one of its objects when a tap points at it, and on release drops it
// on the target (when it is aimed close enough to it) or leaves it where it is.
// Aims are angles seen from the camera.

#include <vector>

#include "framework/input/drag_and_drop_object.h"
#include "framework/input/input_handler.h"
#include "platform/core/ref.h"

namespace cw {

class Qel_DragAndDrop_DragAndDropObjectSelector : public Qel_Input_InputHandler {
  CW_COMPONENT(Qel_DragAndDrop_DragAndDropObjectSelector)

 public:
  std::vector<Ref<Qel_DragAndDrop_DragAndDropObject>> objectsToSelect;
  // Degrees between the pointer ray and the direction to an object's centre.
  float maxAngleToSelect = 3.0f;
  // Degrees between the directions to the target and to the released object.
  float maxAngleToDrop = 3.0f;
  Ref<GameObject> target;
  bool animateDrop = false;
  float dropAnimationDuration = 0.5f;

  Qel_DragAndDrop_DragAndDropObject* SelectedObject() const { return _selectedObject.get(); }

 protected:
  void OnTap() override;
  void OnTapUp() override;

  virtual void OnObjectSelected(Qel_DragAndDrop_DragAndDropObject& object) { (void)object; }
  virtual void OnDroppedWrongArea(Qel_DragAndDrop_DragAndDropObject& object) { (void)object; }
  // Moves the object onto the target when animateDrop is set, then ends the drop.
  virtual void OnDroppedTarget(Qel_DragAndDrop_DragAndDropObject& object);
  // Destroys the object and takes it off the list.
  virtual void OnDropEnded(Qel_DragAndDrop_DragAndDropObject& object);

 private:
  Ref<Qel_DragAndDrop_DragAndDropObject> _selectedObject;
};

// Degrees between two directions, each normalised first; 0 when either is (nearly) zero.
float Qel_DragAndDrop_AngleBetween(Vec3 from, Vec3 to);

}  // namespace cw
