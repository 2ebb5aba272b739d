/*
 * Slides a line along world z and deactivates it when its life runs out; it isn't destroyed, so
 * TrailEffect can reuse it.
 */
#include "candles/roll/trail_mover.h"

#include "platform/core/time.h"

namespace cw {

void TrailMover::Update() {
  Vec3 p = transform().position();
  p.z += speed * Time::deltaTime();
  transform().SetPosition(p);
  life -= Time::deltaTime();
  if (life <= 0.0f) gameObject().SetActive(false);
}

CW_REGISTER_COMPONENT(TrailMover);

}  // namespace cw
