/*
 * Each late update feeds the target's position to the speed calculator, picks a rotation by
 * rotationType and writes both to the object in one call. Without a live target the step is
 * skipped and the object is left as it is.
 */
#include "framework/components/follower_base.h"

#include "platform/core/time.h"

namespace cw::qel::follow {

void FollowerBase::LateUpdate() {
  if (GameObject* target = _target.get()) FollowStep(target->transform());
}

void FollowerBase::FollowStep(const Transform& target) {
  const Vec3 targetPosition = target.position();
  // Seeds the smoother once with the target's position. SetTarget does not reset the flag, so a
  // later target does not seed it again.
  if (_isFirst) {
    speedCalculator.Init(targetPosition);
    _isFirst = false;
  }
  speedCalculator.Step();
  speedCalculator.targetValue = targetPosition;
  _targetPos = speedCalculator.CurrentValue();

  Transform& self = transform();
  const Quat current = self.rotation();
  // Dont keeps this value, so the write at the end leaves the rotation unchanged.
  _targetRot = current;
  switch (rotationType) {
    case RotationType::Mimic:
      _targetRot = target.rotation();
      break;
    case RotationType::LookAt: {
      const Vec3 toTarget = targetPosition - _targetPos;
      // Standing on the target there is no direction to face; keep the current one.
      if (glm::length(toTarget) > 1e-5f) _targetRot = LookRotation(toTarget);
      break;
    }
    case RotationType::Dont:
      break;
  }
  if (rotationType != RotationType::Dont && !rotateDirectly) {
    _targetRot = Slerp(current, _targetRot, Time::fixedDeltaTime() * rotationSpeed);
  }
  self.SetPositionAndRotation(_targetPos, _targetRot);
}

}  // namespace cw::qel::follow
