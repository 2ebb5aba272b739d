#pragma once
// Turns its object about an axis at a constant rate, every frame unless stopped.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::qel::movement {

class RotatorObject : public Component {
  CW_COMPONENT(RotatorObject, "Qel_Movement_BH_RotatorObject")

 public:
  enum class RotateType { Local = 0, World = 1, RotateAround = 2 };

  float speed = 90.0f;  // degrees per second
  Vec3 axis{0.0f, 1.0f, 0.0f};
  bool stop = false;
  RotateType rotateType = RotateType::Local;
  // The pivot for RotateAround (nothing turns without one).
  Ref<GameObject> center;

  RotatorObject() = default;
  RotatorObject(const RotatorObject&) = default;

 protected:
  void Update() override;
};

}  // namespace cw::qel::movement
