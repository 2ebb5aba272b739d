#pragma once
// The finished candle's flight from the course to its presentation spot: a Catmull-Rom arc
// through a midpoint raised by 1.5 times its height, with one turn on the way.

#include "platform/base/mathf.h"

namespace cw {

class Transform;

// Starts the flight of `candle` to `to`, turning it by `turn` (degrees about the world axes)
// on the way; returns how long it takes (shorter with reduced motion).
float FlyToPresentationSpot(Transform& candle, Vec3 to, Vec3 turn);

}  // namespace cw
