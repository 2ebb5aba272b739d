/*
 * Awake gathers the candles under candleHolder and Validate checks them against the finish line,
 * so Awake has to run first.
 */
#include "candles/runner/runner_candle_level.h"

#include <algorithm>

#include "candles/runner/runner_candle_cotrol.h"

namespace cw {

void RunnerCandleLevel::Awake() {
  candles.clear();
  if (GameObject* holder = candleHolder.get()) {
    for (RunnerCandleCotrol* c : holder->GetComponentsInChildren<RunnerCandleCotrol>(true)) {
      candles.emplace_back(c);
    }
  }
}

std::vector<std::string> RunnerCandleLevel::Validate() const {
  std::vector<std::string> problems;
  const std::string name = "runner course '" + gameObject().name() + "': ";
  // Minus infinity lets any real z replace it. The finish must lie strictly beyond the last
  // candle: with that one at z 12, a finish at 12 is reported.
  float last = -kInfinity;
  for (const Ref<RunnerCandleCotrol>& c : candles) {
    if (c) last = std::max(last, c->transform().position().z);
  }
  if (candles.empty()) problems.push_back(name + "it has no candle");
  if (!finishLine) {
    problems.push_back(name + "it has no finish line");
  } else if (!candles.empty() && finishLine->transform().position().z <= last) {
    problems.push_back(name + "the finish line is not after the last candle");
  }
  return problems;
}

CW_REGISTER_COMPONENT(RunnerCandleLevel);

}  // namespace cw
