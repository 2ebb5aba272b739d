/*
 * Turns the object on each update about an axis in its own space, in world space or through a
 * pivot's position, as rotateType selects.
 */
#include "framework/components/rotator_object.h"

#include "platform/core/time.h"

namespace cw::qel::movement {

CW_REGISTER_COMPONENT(RotatorObject);

void RotatorObject::Update() {
  if (stop) return;
  // Scaling by frame time keeps the rate independent of frame rate: 90 degrees per second over
  // 0.02 seconds gives 1.8 degrees.
  const float angle = speed * Time::deltaTime();
  switch (rotateType) {
    case RotateType::Local:
      transform().Rotate(axis, angle, Space::Self);
      break;
    case RotateType::World:
      transform().Rotate(axis, angle, Space::World);
      break;
    case RotateType::RotateAround:
      if (GameObject* pivot = center.get()) {
        transform().RotateAround(pivot->transform().position(), axis, angle);
      }
      break;
  }
}

}  // namespace cw::qel::movement
