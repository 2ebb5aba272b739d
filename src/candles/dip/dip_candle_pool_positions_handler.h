#pragma once
// The pools of a course in order, the one coming up next, and the teaching hand shown as
// the candle nears it.

#include <vector>

#include "platform/core/object.h"

namespace cw {

class DipCandleColorLayer;

class DipCandlePoolPositionsHandler : public Component {
  CW_COMPONENT(DipCandlePoolPositionsHandler)

 public:
  DipCandlePoolPositionsHandler() = default;
  DipCandlePoolPositionsHandler(const DipCandlePoolPositionsHandler&) = default;

  std::vector<Ref<DipCandleColorLayer>> Pools;
  Ref<DipCandleColorLayer> currPool;
  int currPoolIndex = 0;
  float distanceToShowHand = 0.1f;
  bool handIsOn = false;

  void SetPools(std::vector<Ref<DipCandleColorLayer>> pools);
  int count() const noexcept { return static_cast<int>(Pools.size()); }
  bool done() const noexcept { return currPoolIndex >= count(); }
  // Next pool; past the last one there is no current pool.
  void Advance();
  void ShowHand(bool on);
};

}  // namespace cw
