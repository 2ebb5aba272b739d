#pragma once
// The day dots: one dot per level of the current day, the levels already played ticked and
// the current one marked. Day sizes come from NumberOfLevelsInDay (day 1, day 2, ...; the last
// size repeats for every later day).

#include <map>
#include <vector>

#include "hud/ui_dots_bar_control.h"

namespace cw::qel::ui {

class DaysBar final : public UiDotsBarControl {
  CW_COMPONENT(DaysBar, "Qel_UI_DaysBar")

 public:
  DaysBar() = default;
  DaysBar(const DaysBar& other)
      : UiDotsBarControl(other),
        bonusTemplate(other.bonusTemplate),
        NumberOfLevelsInDay(other.NumberOfLevelsInDay) {}

  struct DayInfo {
    int dayIndex = 1;            // 1-based day
    int indexInsideTheDay = 1;   // 1-based position of the level in its day
    int NumberOfLevelInDay = 1;  // levels of that day
  };

  const Template* bonusTemplate = nullptr;
  std::vector<int> NumberOfLevelsInDay;
  Ref<GameObject> bonus;

  // Sizes of 0 or less count as 1; an empty list as one day of 3 levels (both
  // logged). Answers are kept per level index.
  DayInfo GetDaysData(int levelIndex);
  int GetTheDayNumber(int levelIndex) { return GetDaysData(levelIndex).dayIndex; }
  int GetTheIndexInsideTheDay(int levelIndex) { return GetDaysData(levelIndex).indexInsideTheDay; }
  int GetTheNumberOfLevelInDay(int levelIndex) {
    return GetDaysData(levelIndex).NumberOfLevelInDay;
  }
  bool IsEndOfTheDay(int levelIndex);

  // A dot for every level of the level's day.
  void InitTheDotsBar(int levelIndex) override;
  // Ticks the dots of the day's levels before this one and marks this level's dot as the
  // current one.
  void SetTheCurrentStep(int levelIndex) override;
  // Shown on regular levels only (not on VIP levels).
  void SetOn();
  void SetOff();

 private:
  std::vector<int> DaySizes();
  std::map<int, DayInfo> cache_;
};

}  // namespace cw::qel::ui
