#pragma once
// A runner level from start to win: builds the course's candles, runs the burner along the
// table, counts the candles lit, scorches the table while no combo runs, flies the burner
// off at the finish and reports the win.

#include <vector>

#include "platform/core/object.h"

namespace cw {

class DipCandleLevelProgress;
class RollCandleGradientHandler;
class RunnerCandleComboHandler;
class RunnerCandleCotrol;
class RunnerCandleLightningControl;
class RunnerCandleMovementControl;
class RunnerCandleTableBurnHandler;
class Template;
class Text;
struct StarsUiData;

class RunnerCandleMain : public Component {
  CW_COMPONENT(RunnerCandleMain)

 public:
  RunnerCandleMain() = default;
  RunnerCandleMain(const RunnerCandleMain&) = default;

  std::vector<Ref<RunnerCandleCotrol>> candles;
  Ref<GameObject> Player_;
  int NumberOfStars = 3;
  int numOfCandles = 0;
  int numOfLightedCandles = 0;
  const Template* fireCubePref = nullptr;
  Ref<Text> scoreText;
  Ref<Text> comboTextText;
  bool play = false;
  Ref<GameObject> endLevelEffect;
  Ref<GameObject> EndLevelCamPos;
  Ref<GameObject> EndLevelBurnerPos;
  int comboValue = 0;
  Ref<RunnerCandleMovementControl> movementControl;
  Ref<RunnerCandleLightningControl> lightningControl;
  Ref<RunnerCandleTableBurnHandler> burnTableHandler;
  Ref<RunnerCandleComboHandler> comboHandler;
  // The player's hand on the burner; at the finish it lets go and drops to EndLevelHandPos.
  Ref<GameObject> Hand;
  Ref<GameObject> EndLevelHandPos;
  Ref<GameObject> Burner;
  Ref<GameObject> BurnerFirePosition;
  Ref<RollCandleGradientHandler> gradientHandler;
  Ref<DipCandleLevelProgress> LevelProgress;
  Ref<GameObject> railObject;
  // The course played when no session gives one.
  const Template* fallbackCourse = nullptr;
  // Candle colours when the level record gives none.
  std::vector<Color> defaultCandleColors;

  enum class Phase { Setup, Instruction, Running, Won };
  Phase phase() const noexcept { return phase_; }

  // Stars for `lit` of `total` candles: floor(3 * lit / total) + 1, at most 3; 1 for a course
  // with no candles.
  static int StarsFor(int lit, int total);
  // "7/20".
  static std::string ScoreLabel(int lit, int total);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const Template* CourseTemplate() const;
  void BuildCandles(GameObject& course);
  void OnLit(RunnerCandleCotrol& candle);
  void StartRunning();
  void onPlayerFinish();
  void ShowLabels(bool on);

  Phase phase_ = Phase::Setup;
  Ref<GameObject> course_;
};

}  // namespace cw
