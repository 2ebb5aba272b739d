#pragma once
// The root of an authored runner course: the table, the candles in rows under
// `candleHolder` (gathered when the course is made), the finish line and the end poses.

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace cw {

class RunnerCandleCotrol;

class RunnerCandleLevel : public Component {
  CW_COMPONENT(RunnerCandleLevel)

 public:
  RunnerCandleLevel() = default;
  RunnerCandleLevel(const RunnerCandleLevel&) = default;

  Ref<GameObject> candleHolder;
  std::vector<Ref<RunnerCandleCotrol>> candles;
  Ref<GameObject> finishLine;
  Ref<GameObject> EndLevelCamPos;
  Ref<GameObject> EndLevelBurnerPos;

  // What is wrong with the course, one line each: no candles, no finish after them.
  std::vector<std::string> Validate() const;

 protected:
  void Awake() override;
};

}  // namespace cw
