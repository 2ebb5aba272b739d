/*
 * Turns a per-frame touching state into a single signal at the start of each touch.
 */
#include "candles/dip/dip_candle_obstacle.h"

#include "platform/physics/collider.h"

namespace cw {

bool DipCandleObstacle::Touch(bool touching) {
  // Compared with the previous frame's state before that is overwritten.
  const bool began = touching && !touching_;
  touching_ = touching;
  return began;
}

Collider* DipCandleObstacle::collider() const {
  return GetComponent<Collider>();
}

CW_REGISTER_COMPONENT(DipCandleObstacle);

}  // namespace cw
