#pragma once
// A roll level from start to win: sets the course up, waits for the first touch, runs the
// candle to the finish, flies it to its stand, lets the player pick a firework and reports
// the win.

#include "common/course_phase.h"
#include "hud/fireworks_offer.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace cw {

class CandleControl;
class RollCandleHandGuideHandler;
class DipCandleLevelProgress;
class RollCandleGradientHandler;
class Template;

class RollLevelsControl : public Component {
  CW_COMPONENT(RollLevelsControl)

 public:
  enum class RollSteps { Play = 0, Finish = 1, Light = 2, Nono = 3 };

  RollLevelsControl() = default;
  RollLevelsControl(const RollLevelsControl&) = default;

  RollSteps rollSteps = RollSteps::Nono;
  Ref<CandleControl> candleControl;
  Ref<DipCandleLevelProgress> levelProgress;
  int NumberOfStars = 2;
  Ref<GameObject> CandlePos;
  Ref<GameObject> firePos;
  Ref<GameObject> EndLevelCamPos;
  Ref<GameObject> FinishLine;
  Ref<GameObject> trailEffect;
  Ref<GameObject> player;  // the candle's carrier
  Ref<RollCandleGradientHandler> gradientHandler;
  Ref<RollCandleHandGuideHandler> handGuideHandler;
  Ref<GameObject> railObject;
  const Template* fallbackCourse = nullptr;

  using Phase = CoursePhase;
  Phase phase() const noexcept { return phase_; }
  void ChooseFirework(const Template* firework);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const Template* CourseTemplate() const;
  Routine Begin();
  void Finish();
  void ShowFireworks();
  void onFinishEvent();

  Phase phase_ = Phase::Setup;
  Ref<GameObject> course_;
  FireworksOffer<RollLevelsControl> fireworks_;
};

}  // namespace cw
