/*
 * Schedules an object's destruction through Destroy with a clamped delay; the copy is returned by
 * reference, so callers must not use it after its destruction.
 */
#include "platform/core/destroy_after.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace cw {

GameObject& InstantiateAndDestroyAfter(const Template& tmpl, Vec3 position, float seconds) {
  GameObject& copy = tmpl.Instantiate(position, glm::identity<Quat>());
  Destroy(copy, std::max(0.0f, seconds));
  return copy;
}

void DestroyAfter(GameObject& object, float seconds) {
  Destroy(object, std::max(0.0f, seconds));
}

}  // namespace cw
