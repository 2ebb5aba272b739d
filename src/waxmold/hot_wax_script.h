#pragma once
// On the wax stream: every frame in which the stream hits a cavity, the first hit point of that
// frame deforms it, and the sphere painter's spot widens by 0.01 (up to twice its size); it
// shrinks back 0.3 s after the stream stops hitting.

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/fx/effects.h"

namespace cw {

class SpherePainter;

class HotWaxScript : public Component, public ParticleCollisionListener {
  CW_COMPONENT(HotWaxScript)

 public:
  HotWaxScript() = default;
  HotWaxScript(const HotWaxScript& other) : Component(other), ParticleCollisionListener() {}

  void OnParticleCollision(GameObject& other) override;
  float baseRadius() const noexcept { return radius_; }
  int hits() const noexcept { return hits_; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  float radius_ = 0.1f;
  float timer_ = 0.3f;
  int hits_ = 0;
};

}  // namespace cw
