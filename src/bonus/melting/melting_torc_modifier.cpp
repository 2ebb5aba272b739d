/*
 * Melts the candle on each frame in which a sphere around this object overlaps the candle's
 * collider.
 */
#include "bonus/melting/melting_torc_modifier.h"

#include "bonus/melting/melting_candle.h"
#include "platform/physics/collider.h"

namespace cw {

bool MeltingTorcModifier::TouchesCandle() const {
  if (!meltingCandle || !meltingCandle->meshCollider) return false;
  const MeshCollider& candle = *meltingCandle->meshCollider;
  return candle.enabled() && candle.gameObject().activeInHierarchy() &&
         candle.OverlapsSphere(transform().position(), kContactRadius);
}

void MeltingTorcModifier::Update() {
  if (!TouchesCandle()) return;
  // Contact is tested around this object, but the melting is centred on target when there is one.
  // TouchesCandle has already ruled out a null candle.
  const Vec3 point = target ? target->transform().position() : transform().position();
  meltingCandle->MeltPosition(point, range);
}

CW_REGISTER_COMPONENT(MeltingTorcModifier);

}  // namespace cw
