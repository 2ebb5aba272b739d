/*
 * Turns the candle at the angular rate its speed and radius give, and separately sums the target
 * angle that laid arcs call for.
 */
#include "candles/roll/spin_control.h"

#include <algorithm>

#include "platform/core/time.h"

namespace cw {

float SpinControl::UpdateValue(float radius) {
  currDestinationSpin += glm::degrees(archLength / std::max(radius, kMinRadius));
  return currDestinationSpin;
}

float SpinControl::Spin(float speed, float radius, float desSpin) {
  const float r = std::max(radius, kMinRadius);
  float step = speed * 360.0f / (2.0f * kPi * r) * Time::deltaTime();
  // The last step is cut to what remains: at 358 with a step of 9 and a target of 360 it turns 2.
  // A target already passed gives 0, not a turn back.
  if (currSpin + step >= desSpin) step = std::max(0.0f, desSpin - currSpin);
  lastStep = step;
  if (step > 0.0f) transform().Rotate(Vec3(step, 0.0f, 0.0f), Space::Self);
  currSpin += step;
  return currSpin;
}

CW_REGISTER_COMPONENT(SpinControl);

}  // namespace cw
