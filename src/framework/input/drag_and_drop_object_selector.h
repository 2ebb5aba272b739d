#pragma once
// Picks up one of its objects when a tap points at it, and on release drops it
// on the target (when it is aimed close enough to it) or leaves it where it is.
// Aims are angles seen from the camera.

#include <vector>

#include "framework/input/drag_and_drop_object.h"
#include "framework/input/input_handler.h"
#include "platform/core/ref.h"

namespace cw::qel::dragdrop {

class DragAndDropObjectSelector : public qel::input::InputHandler {
  CW_COMPONENT(DragAndDropObjectSelector, "Qel_DragAndDrop_DragAndDropObjectSelector")

 public:
  std::vector<Ref<DragAndDropObject>> objectsToSelect;
  // Degrees between the pointer ray and the direction to an object's centre.
  float maxAngleToSelect = 3.0f;
  // Degrees between the directions to the target and to the released object.
  float maxAngleToDrop = 3.0f;
  Ref<GameObject> target;
  bool animateDrop = false;
  float dropAnimationDuration = 0.5f;

  DragAndDropObject* SelectedObject() const { return _selectedObject.get(); }

 protected:
  void OnTap() override;
  void OnTapUp() override;

  virtual void OnObjectSelected(DragAndDropObject& object) { (void)object; }
  virtual void OnDroppedWrongArea(DragAndDropObject& object) { (void)object; }
  // Moves the object onto the target when animateDrop is set, then ends the drop.
  virtual void OnDroppedTarget(DragAndDropObject& object);
  // Destroys the object and takes it off the list.
  virtual void OnDropEnded(DragAndDropObject& object);

 private:
  Ref<DragAndDropObject> _selectedObject;
};

// Degrees between two directions, each normalised first; 0 when either is (nearly) zero.
float AngleBetween(Vec3 from, Vec3 to);

}  // namespace cw::qel::dragdrop
