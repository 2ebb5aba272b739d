#pragma once
// The main scene's start screen and day dots until the full HUD takes the
// port over: a "TAP TO PLAY" button, a skip button and a row of day dots.

#include <functional>
#include <vector>

#include "levelflow/session_hud.h"

namespace cw {
class Button;
class Image;
class Text;
}  // namespace cw

namespace cw::content {

class PlainSessionHud : public SessionHudPort {
  CW_COMPONENT(PlainSessionHud)

 public:
  PlainSessionHud() = default;
  PlainSessionHud(const PlainSessionHud&) = default;

  // Levels per day: day 1, day 2, ...; the last entry repeats.
  std::vector<int> NumberOfLevelsInDay{3, 4, 5};
  Ref<GameObject> startScreen;
  Ref<Button> startButton;
  Ref<Button> skipButton;
  Ref<GameObject> daysBar;
  Ref<Text> dayLabel;

  void SetInstruction(const LevelData& level, std::function<void()> onStart) override;
  void SetStartScreen(bool on) override;
  Button* StartButton() override { return startButton.get(); }
  int DayNumber(int levelIndex) override;
  bool IsEndOfTheDay(int levelIndex) override;
  void ShowDay(int levelIndex) override;
  void SetDaysBar(bool on) override;
  void HideOptionsPanel() override;

  // Builds the start screen and the dots under `canvas`.
  static PlainSessionHud& Build(Transform& canvas);

 private:
  struct Day {
    int number = 1;
    int position = 1;
    int size = 1;
  };
  Day DayOf(int levelIndex) const;
  std::function<void()> onStart_;
};

}  // namespace cw::content
