/*
 * Eases the spin toward its aim and turns the object about its own axes.
 */
#include "candles/shaping/rotator.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"

namespace cw {

CW_REGISTER_COMPONENT(Rotator);

void Rotator::Update() {
  const float dt = Time::deltaTime();
  // The exponential makes the glide independent of frame rate: after smoothTime about 63 % of the
  // gap is closed.
  const float k = smoothTime > 1e-4f ? 1.0f - std::exp(-dt / smoothTime) : 1.0f;
  speed_ += (aim_ - speed_) * k;
  transform().Rotate(speed_ * dt, Space::Self);
}

}  // namespace cw
