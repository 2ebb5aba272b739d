#pragma once
// Moves its object after a target through a 3-D value smoother, after every per-frame update,
// and optionally turns it with the target or toward it.

#include "framework/ui/speed_calculator_vector3.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw::qel::follow {

class FollowerBase : public Component {
 public:
  enum class RotationType { Mimic = 0, LookAt = 1, Dont = 2 };

  SpeedCalculatorVector3 speedCalculator;
  // Take the wanted rotation at once instead of turning toward it.
  bool rotateDirectly = false;
  RotationType rotationType = RotationType::Dont;
  // Share of the way turned per fixed time step (times the fixed step).
  float rotationSpeed = 10.0f;

  GameObject* GetTarget() const { return _target.get(); }
  // Follows `target` from the next step (nullptr stops following).
  void SetTarget(GameObject* target) { _target = Ref<GameObject>(target); }

 protected:
  FollowerBase() = default;
  FollowerBase(const FollowerBase&) = default;

  void LateUpdate() override;

 private:
  void FollowStep(const Transform& target);

  Ref<GameObject> _target;
  Vec3 _targetPos{0.0f};
  Quat _targetRot = glm::identity<Quat>();
  bool _isFirst = true;
};

}  // namespace cw::qel::follow
