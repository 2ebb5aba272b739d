/*
 * Works out which day a level falls in and its place there, and draws the dots from that answer.
 * GetDaysData does the arithmetic over the list from DaySizes, and the dot and end-of-day methods
 * go through it. InitTheDotsBar has to build the dots before SetTheCurrentStep can mark one.
 */
#include "hud/days_bar.h"

#include "hud/hud_level.h"
#include "platform/base/log.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(DaysBar);

std::vector<int> DaysBar::DaySizes() {
  if (NumberOfLevelsInDay.empty()) {
    Debug::LogWarning("DaysBar: no day sizes; one day of 3 levels is used");
    return {3};
  }
  std::vector<int> sizes = NumberOfLevelsInDay;
  for (int& size : sizes) {
    if (size <= 0) {
      Debug::LogWarning("DaysBar: a day size of 0 or less counts as 1");
      size = 1;
    }
  }
  return sizes;
}

DaysBar::DayInfo DaysBar::GetDaysData(int levelIndex) {
  if (levelIndex < 0) levelIndex = 0;
  // A kept answer skips the list, so NumberOfLevelsInDay must be final before the first query.
  if (auto it = cache_.find(levelIndex); it != cache_.end()) return it->second;
  const std::vector<int> sizes = DaySizes();
  // Widened before adding, as the largest int plus one would overflow.
  const long long target = static_cast<long long>(levelIndex) + 1;
  long long before = 0;
  DayInfo info;
  for (std::size_t day = 0; day < sizes.size(); ++day) {
    // Sizes {3, 5}, index 4: target 5 lies past day 1, giving day 2, position 2.
    if (before + sizes[day] >= target) {
      info = DayInfo{static_cast<int>(day) + 1, static_cast<int>(target - before), sizes[day]};
      cache_[levelIndex] = info;
      return info;
    }
    before += sizes[day];
  }
  // Past the listed days every day has the last size.
  const long long last = sizes.back();
  // The 1 taken off keeps a day's last level in that day. Sizes {3, 5}, index 13: target 14,
  // before 8, later 1, giving day 4, position 1.
  const long long later = (target - before - 1) / last;
  info.dayIndex = static_cast<int>(static_cast<long long>(sizes.size()) + later + 1);
  info.indexInsideTheDay = static_cast<int>(target - before - later * last);
  info.NumberOfLevelInDay = static_cast<int>(last);
  cache_[levelIndex] = info;
  return info;
}

bool DaysBar::IsEndOfTheDay(int levelIndex) {
  const DayInfo info = GetDaysData(levelIndex);
  return info.indexInsideTheDay == info.NumberOfLevelInDay;
}

void DaysBar::InitTheDotsBar(int levelIndex) {
  UiDotsBarControl::InitTheDotsBar(GetDaysData(levelIndex).NumberOfLevelInDay);
}

void DaysBar::SetTheCurrentStep(int levelIndex) {
  // The levels already played today are ticked; the one about to be played is marked as
  // the current one (its ring), not ticked before it was won.
  const int current = GetDaysData(levelIndex).indexInsideTheDay;
  UiDotsBarControl::SetTheCurrentStep(current - 1);
  // The dots may have been built for a shorter day, or not yet.
  if (current >= 1 && current <= dotCount()) {
    if (UiDotsBarElement* dot = uiDotsBarElements[static_cast<std::size_t>(current - 1)].get()) {
      dot->ShowHalf();
    }
  }
}

void DaysBar::SetOn() {
  const HudLevel* level = HudSession::Current();
  // On a VIP level the bar stays as it was; no running level counts as regular.
  if (level == nullptr || !level->isVip) gameObject().SetActive(true);
}

void DaysBar::SetOff() {
  gameObject().SetActive(false);
}

}  // namespace cw::qel::ui
