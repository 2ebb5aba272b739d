#pragma once
// "Physics": a development scene for the simulation kit. A stream of wax
// drops falls on a soft wax bed; every drop that lands presses a dent into the
// bed's mesh (its collider is refreshed, so later drops land in the dents) and
// the stream's painter tints it where it hit, while the view blends from a wide
// camera to a close one.

#include "platform/fx/effects.h"
#include "platform/core/object.h"

namespace cw::content {

inline constexpr const char* kPhysicsScene = "Physics";

void RegisterPhysicsScene();

// Presses dents into the mesh of its object where particles land on it.
class WaxBedDeformer : public Component, public ParticleCollisionListener {
  CW_COMPONENT(WaxBedDeformer)
 public:
  float dentRadius = 0.35f;
  float dentDepth = 0.01f;
  float maxDepth = 0.35f;
  int dentsMade() const noexcept { return dents_; }

  void OnParticleCollision(GameObject& emitter) override;

 protected:
  void LateUpdate() override;

 private:
  void Dent(Vec3 worldPoint);
  bool dirty_ = false;
  int dents_ = 0;
};

}  // namespace cw::content
