/*
 * Applies impulses, gravity and velocity to one body, and keeps it registered with the current
 * world's PhysicsWorld while enabled.
 */
#include "platform/physics/rigidbody.h"

#include "platform/physics/physics.h"

namespace cw {

void Rigidbody::AddImpulse(Vec3 impulse) {
  // Rejecting zero and negative mass here also guards the division below.
  if (isKinematic || mass <= 0.0f) return;
  velocity += impulse / mass;
}

void Rigidbody::Integrate(Vec3 gravity, float deltaTime) {
  if (isKinematic || deltaTime <= 0.0f) return;
  if (useGravity) velocity += gravity * deltaTime;
  Transform& t = transform();
  t.SetPosition(t.position() + velocity * deltaTime);
}

void Rigidbody::OnEnable() {
  World::Current().GetService<PhysicsWorld>().Register(*this);
}
void Rigidbody::OnDisable() {
  World::Current().GetService<PhysicsWorld>().Unregister(*this);
}

CW_REGISTER_COMPONENT(Rigidbody);

}  // namespace cw
