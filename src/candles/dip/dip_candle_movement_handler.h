#pragma once
// The hanging candle of a dip course: it travels forward by itself; while the finger is
// down it sinks (to the floor between pools, to the bottom of a pool over one), and it
// rises back to its hanging height when the finger lifts.

#include <cstdint>

#include "platform/core/object.h"

namespace cw {

class DipCandleParticleHandler;

class DipCandleMovementHandler : public Component {
  CW_COMPONENT(DipCandleMovementHandler)

 public:
  DipCandleMovementHandler() = default;
  DipCandleMovementHandler(const DipCandleMovementHandler&) = default;

  // Physics layer of course furniture the candle's down ray looks through (walls, obstacles).
  static constexpr int kRayIgnoredLayer = 2;

  Ref<GameObject> AirPos;
  Ref<GameObject> PoolFloor;
  Ref<GameObject> pool;
  Ref<DipCandleParticleHandler> particleHandler;
  bool dippedInPool = false;
  float speed = 2.0f;                 // forward, units per second
  float verticalMovementTime = 1.6f;  // vertical speed, as a multiple of speed
  // While set, the candle does not sink (a pool wall is lifting it out).
  bool holdUp = false;

  // One frame of movement.
  void MoveCandle(float radius, float forwardSpeed);
  float airY() const;
  // The lowest the candle may sink here, for a candle of `radius`.
  float LowerBound(float radius, GameObject** hitObject) const;

 protected:
  void Start() override;

 private:
  static constexpr std::uint32_t kRayMask = ~(1u << kRayIgnoredLayer);
};

}  // namespace cw
