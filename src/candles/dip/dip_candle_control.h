#pragma once
// A dip level from start to win: sets the course up, runs the candle over it, counts dips
// and misses, flies the finished candle to its spot, lets the player pick a firework and
// reports the win.

#include <string>

#include "common/course_phase.h"
#include "hud/fireworks_offer.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace cw {

class DipCandleCollideHandler;
class DipCandleCoinsHandler;
class DipCandleLevelProgress;
class DipCandleMovementHandler;
class DipCandlePoolPositionsHandler;
class DipCandleProgBarHandler;
class RollCandleGradientHandler;
class Template;

class DipCandleControl : public Component {
  CW_COMPONENT(DipCandleControl)

 public:
  DipCandleControl() = default;
  DipCandleControl(const DipCandleControl&) = default;

  Ref<DipCandleMovementHandler> movementHandler;
  Ref<DipCandleCollideHandler> ColiderHandler;
  Ref<DipCandlePoolPositionsHandler> poolPositionHandler;
  Ref<DipCandleLevelProgress> LevelProgress;
  Ref<DipCandleCoinsHandler> CoinsHandler;
  Ref<DipCandleProgBarHandler> barHandler;
  Ref<RollCandleGradientHandler> gradientHandler;
  Ref<GameObject> CandlePos;       // the presentation spot (the course's first CandlePos)
  Ref<GameObject> EndLevelCamPos;  // the course's final view
  Ref<GameObject> firePos;
  Ref<GameObject> Player_;
  // The camera's rail along the course; it stops at the finish line.
  Ref<GameObject> railObject;
  // The course played when no session gives one (the scene opened by itself).
  const Template* fallbackCourse = nullptr;

  bool play = false;
  int NumberOfStars = 3;
  int numOfPools = 0;
  int numOfMissedPools = 0;
  int numOfDippedPools = 0;
  float addPoolProgBarValue = 0.0f;

  using Phase = CoursePhase;
  Phase phase() const noexcept { return phase_; }
  GameObject* course() const { return course_.get(); }
  bool hasWon() const noexcept { return phase_ == Phase::Won; }

  // Star progress for the i-th dip (1-based) of n pools: the shares add up to exactly 100.
  static float DipShare(int dip, int pools);

  void ChooseFirework(const Template* firework);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const Template* CourseTemplate() const;
  void SetUpCourse();
  void BeginPlay();
  void StepCourse();
  void OnDipped(GameObject& shell);
  void OnMissed();
  void onPlayerFinishLevel(GameObject& pos);
  void ShowFireworks();
  void onFinishEvent();
  Routine StartAfterInstruction();

  Phase phase_ = Phase::Setup;
  Ref<GameObject> course_;
  FireworksOffer<DipCandleControl> fireworks_;
};

}  // namespace cw
