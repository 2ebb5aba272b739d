/*
 * Converts a level index into its whole-number share of an unlock run, rounded up and computed in
 * 64 bits so the sums cannot overflow.
 */
#include "meta/endscreens/unlock_screen_levels_data.h"

#include <algorithm>

namespace cw {

int UnlockScreenLevelsData::GetCurrentPercent(int index) const {
  const long long run = std::max(1, howManyLevels);
  if (index < from) return 0;
  if (static_cast<long long>(index) > from + run) return 100;
  // The ceiling of (index - from) / run * 100, in integers.
  const long long done = static_cast<long long>(index) - from;
  // With from 10 and a run of 3, index 11 gives (100 + 2) / 3 = 34.
  const long long percent = (done * 100 + run - 1) / run;
  return static_cast<int>(std::clamp<long long>(percent, 0, 100));
}

}  // namespace cw
