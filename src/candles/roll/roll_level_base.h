#pragma once
// The root of an authored roll course: the finish, the stand the candle is shown on, the
// final view and the course colours.

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace cw {

class RollLevelBase : public Component {
  CW_COMPONENT(RollLevelBase)

 public:
  RollLevelBase() = default;
  RollLevelBase(const RollLevelBase&) = default;

  Ref<GameObject> FinishLine;
  Ref<GameObject> CandlePos;
  Ref<GameObject> EndLevelCameraPos;
  std::vector<Color> gradient;

  // One line per problem: no good sheet, no finish after the last sheet, no stand.
  std::vector<std::string> Validate() const;
};

}  // namespace cw
