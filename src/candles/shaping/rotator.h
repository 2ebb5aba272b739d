#pragma once
// Spins its object: the current speed (degrees per second per axis) glides toward the aim and
// the object turns by speed * deltaTime each frame.

#include "framework/ui/speed_calculator.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class Rotator : public Component {
  CW_COMPONENT(Rotator)
 public:
  Rotator() = default;
  Rotator(const Rotator&) = default;

  float smoothTime = 0.4f;

  void SetAim(Vec3 degreesPerSecond) noexcept { aim_ = degreesPerSecond; }
  Vec3 aim() const noexcept { return aim_; }
  Vec3 speed() const noexcept { return speed_; }

 protected:
  void Update() override;

 private:
  Vec3 aim_{0.0f};
  Vec3 speed_{0.0f};
};

}  // namespace cw
