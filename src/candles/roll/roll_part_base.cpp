/*
 * Hands out a sheet's joints one at a time, in child order, along with the spacing between
 * neighbours.
 */
#include "candles/roll/roll_part_base.h"

#include <algorithm>

#include "platform/physics/collider.h"

namespace cw {

void RollPartBase::Awake() {
  if (!collider) collider = Ref<BoxCollider>(GetComponent<BoxCollider>());
  numberOfJoints = static_cast<int>(transform().childCount());
  // Starting from the second joint makes the first diff 0: joints at z 3.05 and 3.15 give max(0,
  // -0.1), and the second joint then gives 0.1.
  if (numberOfJoints >= 2) PrevJoint = transform().GetChild(1).position();
}

Vec3 RollPartBase::GetThePartSize() const {
  const BoxCollider* box = collider.get();
  const Vec3 size = box != nullptr ? box->size : Vec3(0.0f);
  return size * transform().lossyScale();
}

Transform* RollPartBase::Peek() const {
  return transform().childCount() > 0 ? &transform().GetChild(0) : nullptr;
}

// Doesn't detach the joint; the caller must reparent it, or the next call returns the same one.
Transform* RollPartBase::Dequeue() {
  OnAddToTheCandle();
  Transform* joint = Peek();
  if (joint == nullptr) {
    listIndex = numberOfJoints;
    return nullptr;
  }
  const Vec3 at = joint->position();
  diff = std::max(0.0f, at.z - PrevJoint.z);
  PrevJoint = at;
  ++listIndex;
  return joint;
}

CW_REGISTER_COMPONENT(RollPartBase);

}  // namespace cw
