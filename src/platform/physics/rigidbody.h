#pragma once
// A body the physics pass moves. Non-kinematic bodies integrate gravity into their velocity and
// their velocity into their object's position once per frame, in the Physics stage, with the
// frame's delta time (semi-implicit Euler: velocity first). Nothing pushes bodies apart: there
// is no contact response. Kinematic bodies are moved by game code only.
//
// A Rigidbody also makes the colliders on its object and its children able to report trigger
// overlaps (see PhysicsWorld). Destroying it (Destroy(component)) stops both.

#include "platform/base/mathf.h"
#include "platform/core/object.h"

namespace cw {

class Rigidbody final : public Component {
  CW_COMPONENT(Rigidbody)
 public:
  float mass = 1.0f;
  bool useGravity = true;
  bool isKinematic = false;
  Vec3 velocity{0.0f};

  Rigidbody() = default;
  Rigidbody(const Rigidbody& other)
      : Component(other),
        mass(other.mass),
        useGravity(other.useGravity),
        isKinematic(other.isKinematic),
        velocity(other.velocity) {}

  // Adds a velocity change of impulse / mass (ignored by kinematic bodies).
  void AddImpulse(Vec3 impulse);
  // One integration step (what the Physics stage runs for each simulated body).
  void Integrate(Vec3 gravity, float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  std::size_t slot_ = static_cast<std::size_t>(-1);
};

}  // namespace cw
