#pragma once
// The automatic chooser's delay per level type.

#include "platform/core/object.h"

namespace cw {

class TimeSelectorPerLevelType final : public Component {
  CW_COMPONENT(TimeSelectorPerLevelType)

 public:
  TimeSelectorPerLevelType() = default;
  TimeSelectorPerLevelType(const TimeSelectorPerLevelType&) = default;

  float delayForWax = 1.0f;
  float delayFrHotCandle = 1.0f;

  // delayFrHotCandle on hot-water levels, delayForWax otherwise.
  float GetDelay() const;
};

}  // namespace cw
