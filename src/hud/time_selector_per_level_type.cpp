/*
 * Reads the current level on each call, so the delay follows a level change; without a level,
 * delayForWax applies.
 */
#include "hud/time_selector_per_level_type.h"

#include "hud/hud_level.h"

namespace cw {

CW_REGISTER_COMPONENT(TimeSelectorPerLevelType);

float TimeSelectorPerLevelType::GetDelay() const {
  const HudLevel* level = HudSession::Current();
  return level != nullptr && level->choiceTiming == ChoiceTiming::HotCandle ? delayFrHotCandle
                                                                            : delayForWax;
}

}  // namespace cw
