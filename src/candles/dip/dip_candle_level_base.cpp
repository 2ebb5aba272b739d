/*
 * Finds a course's pools and checks that the course can be played. Validate gathers every problem
 * instead of stopping at the first, so one run shows all that an author has to mend.
 */
#include "candles/dip/dip_candle_level_base.h"

#include "candles/dip/dip_candle_color_layer.h"

namespace cw {

Transform* DipCandleLevelBase::PoolHolder() const {
  return transform().childCount() > 0 ? &transform().GetChild(0) : nullptr;
}

std::vector<std::string> DipCandleLevelBase::Validate() const {
  std::vector<std::string> problems;
  const std::string name = "dip course '" + gameObject().name() + "': ";
  Transform* holder = PoolHolder();
  float lastPoolEnd = -kInfinity;
  int pools = 0;
  if (holder != nullptr) {
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
      auto* pool = holder->GetChild(i).gameObject().GetComponent<DipCandleColorLayer>();
      // Other children are passed over, so the number in a message is the child index, not the
      // pool's rank.
      if (pool == nullptr) continue;
      ++pools;
      if (pool->box() == nullptr)
        problems.push_back(name + "pool " + std::to_string(i) + " has no box");
      // The maximum holds even if pools are out of order. With far edges at 12 and 20, a finish
      // line at 20 is reported and one at 20.5 passes.
      lastPoolEnd = std::max(lastPoolEnd, pool->farEdgeZ());
    }
  }
  if (pools == 0) problems.push_back(name + "it has no pool");
  if (!FinishLine) {
    problems.push_back(name + "it has no finish line");
  } else if (pools > 0 && FinishLine->transform().position().z <= lastPoolEnd) {
    problems.push_back(name + "the finish line is not after the last pool");
  }
  if (CandlePos.empty() || !CandlePos.front())
    problems.push_back(name + "it has no presentation spot");
  return problems;
}

CW_REGISTER_COMPONENT(DipCandleLevelBase);

}  // namespace cw
