/*
 * Checks a built course for what the level needs and returns the problems as text, leaving the
 * caller to decide what to do about them.
 */
#include "candles/roll/roll_level_base.h"

#include <algorithm>

#include "candles/roll/roll_part_base.h"

namespace cw {

std::vector<std::string> RollLevelBase::Validate() const {
  std::vector<std::string> problems;
  const std::string name = "roll course '" + gameObject().name() + "': ";
  int good = 0;
  // Stays at -infinity when there are no sheets, which skips the order check below. A sheet's
  // position is its middle, so the finish is compared with the last sheet's centre, not its far
  // end.
  float last = -kInfinity;
  for (const RollPartBase* part : gameObject().GetComponentsInChildren<RollPartBase>(true)) {
    good += part->good() ? 1 : 0;
    last = std::max(last, part->transform().position().z);
  }
  if (good == 0) problems.push_back(name + "it has no good sheet");
  if (!FinishLine) {
    problems.push_back(name + "it has no finish line");
  } else if (last > -kInfinity && FinishLine->transform().position().z <= last) {
    problems.push_back(name + "the finish line is not after the last sheet");
  }
  if (!CandlePos) problems.push_back(name + "it has no stand");
  return problems;
}

CW_REGISTER_COMPONENT(RollLevelBase);

}  // namespace cw
