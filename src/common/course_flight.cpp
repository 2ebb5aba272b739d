/*
 * Starts two tweens of equal length on the candle, one for its path and one for its turn.
 */
#include "common/course_flight.h"

#include <algorithm>

#include "framework/accessibility/accessibility.h"
#include "platform/core/object.h"
#include "platform/tween/tween.h"

namespace cw {

float FlyToPresentationSpot(Transform& candle, Vec3 to, Vec3 turn) {
  const Vec3 from = candle.position();
  Vec3 middle = Slerp(from, to, 0.5f);
  // A midpoint at y 2 rises to 5; one at or below 0.5 still gains 0.75.
  middle.y += 1.5f * std::max(0.5f, middle.y);
  const float flight = Accessibility::MotionSeconds(1.2f);
  DOPath(candle, {from, middle, to}, flight, 10);
  DORotate(candle, turn, flight, RotateMode::WorldAxisAdd).SetEase(Ease::InOutSine);
  return flight;
}

}  // namespace cw
