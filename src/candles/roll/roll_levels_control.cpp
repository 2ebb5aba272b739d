/*
 * Runs one roll level as a sequence of phases. Start instantiates the course, hands its parts to
 * the progress, gradient, hand, rail and firework objects, and starts Begin, which waits for the
 * instruction to be dismissed before play opens. Update watches for the carrier crossing the
 * finish and calls Finish once; from there delayed calls lead through the flight, the firework
 * offer and the win. rollSteps drives Update, while phase_ tells outsiders where the level is and
 * guards the firework choice.
 */
#include "candles/roll/roll_levels_control.h"

#include <algorithm>

#include "candles/roll/candle_control.h"
#include "candles/roll/roll_candle_hand_guide_handler.h"
#include "candles/roll/roll_level_base.h"
#include "candles/roll/rolling_control.h"
#include "common/course_camera_rail.h"
#include "common/course_firework.h"
#include "common/course_flight.h"
#include "common/dip_candle_level_progress.h"
#include "common/roll_candle_gradient_handler.h"
#include "hud/bars_control.h"
#include "hud/guide_script.h"
#include "hud/stars_ui_data.h"
#include "levelflow/level_data.h"
#include "levelflow/level_services.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/fx/effects.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw {

// The recorded template for this level type wins; the fallback is used when there is none and may
// itself be null, which Start handles.
const Template* RollLevelsControl::CourseTemplate() const {
  const Template* played = LevelServices::RecordTemplate(LevelType::RollCandle);
  return played != nullptr ? played : fallbackCourse;
}

void RollLevelsControl::Start() {
  const Template* courseTemplate = CourseTemplate();
  if (courseTemplate == nullptr) {
    Debug::LogError("RollLevelsControl: there is no course to play", this);
    return;
  }
  GameObject& course = courseTemplate->Instantiate();
  course_ = Ref<GameObject>(course);
  if (auto* base = course.GetComponent<RollLevelBase>()) {
    // Problems are logged but don't stop the level; it goes on with whatever the course has.
    for (const std::string& problem : base->Validate()) Debug::LogError(problem, this);
    FinishLine = base->FinishLine;
    CandlePos = base->CandlePos;
    EndLevelCamPos = base->EndLevelCameraPos;
    // Colours and floors are set before GradientInit runs below, so it sees this course's values.
    // An empty gradient leaves the handler's own colours.
    if (RollCandleGradientHandler* g = gradientHandler.get()) {
      if (!base->gradient.empty()) g->GradientColor = base->gradient;
      for (MeshRenderer* r : course.GetComponentsInChildren<MeshRenderer>(true)) {
        if (r->gameObject().name() == "Floor") g->Floors.emplace_back(r->gameObject());
      }
    }
  }
  if (RollCandleGradientHandler* g = gradientHandler.get()) {
    g->GradientInit();
    g->evaluate(0.0f);
  }
  if (levelProgress && player && FinishLine) levelProgress->Init(*player, *FinishLine);
  if (RollCandleHandGuideHandler* hand = handGuideHandler.get()) {
    hand->player = player;
    hand->CollectPools();
  }
  if (GameObject* rail = railObject.get(); rail != nullptr && FinishLine) {
    if (auto* follow = rail->GetComponent<CourseCameraRail>()) {
      follow->stopZ = FinishLine->transform().position().z + 0.5f;
    }
  }
  if (GameObject* fire = firePos.get(); fire != nullptr && CandlePos) {
    fire->transform().SetPosition(CandlePos->transform().position() + Vec3(0.0f, 1.2f, 0.8f));
  }
  if (GameObject* trail = trailEffect.get()) trail->SetActive(false);
  // The candle stays disabled until half a second after play opens in Begin.
  if (CandleControl* c = candleControl.get()) c->SetEnabled(false);
  rollSteps = RollSteps::Nono;
  phase_ = Phase::Instruction;
  StartRoutine(Begin());
}

Routine RollLevelsControl::Begin() {
  co_await Wait::Seconds(0.3f);
  GuideScript* guide = GuideScript::Instance();
  if (guide != nullptr && guide->instructions) {
    // Lives in the coroutine's frame, so the callback and the wait condition can share it by
    // reference across the suspension.
    bool dismissed = false;
    guide->SetInstructions(Instructions::InstructionType::TapAndHoldToRoll,
                           [&dismissed] { dismissed = true; });
    const auto isDismissed = [&dismissed] { return dismissed; };
    co_await Wait::Until(isDismissed);
  }
  if (GameObject* trail = trailEffect.get()) trail->SetActive(true);
  rollSteps = RollSteps::Play;
  phase_ = Phase::Playing;
  co_await Wait::Seconds(0.5f);
  if (CandleControl* c = candleControl.get()) c->SetEnabled(true);
}

void RollLevelsControl::Update() {
  if (rollSteps == RollSteps::Play) {
    GameObject* carrier = player.get();
    if (carrier != nullptr && FinishLine &&
        carrier->transform().position().z > FinishLine->transform().position().z) {
      // Finish() is left to the next Update, so this frame still sets the last gradient value and
      // hides the hand.
      rollSteps = RollSteps::Finish;
      if (GameObject* trail = trailEffect.get()) trail->SetActive(false);
    }
    if (RollCandleGradientHandler* g = gradientHandler.get(); g != nullptr && levelProgress) {
      g->evaluate(levelProgress->getProgress());
    }
    if (RollCandleHandGuideHandler* hand = handGuideHandler.get()) {
      if (rollSteps == RollSteps::Play) {
        hand->Step();
      } else {
        hand->HideHand();
      }
    }
  } else if (rollSteps == RollSteps::Finish) {
    Finish();
    rollSteps = RollSteps::Nono;
  }
}

void RollLevelsControl::Finish() {
  BarsControl* bars = BarsControl::Instance();
  CandleControl* c = candleControl.get();
  if (bars != nullptr) {
    // Read before the bar is switched off below. A bar without a value gives 0 stars; with neither
    // bars nor a rolling control, NumberOfStars keeps what it had.
    NumberOfStars = bars->GetValue(BarsControl::BarType::ProgressBarWithStars).value_or(0);
  } else if (c != nullptr && c->rollingControl) {
    // No HUD (the scene on its own): the same thresholds as the star bar.
    const float v = CandleControl::BarValue(c->rollingControl->numberOfGoodPlaneThatWeAddToTheRoll,
                                            c->NumberOfGoodsParts);
    // The limits are exclusive: 96 gives 3 stars, 95 gives 2, 50 gives 1 and 0 gives none.
    NumberOfStars = v > 95.0f ? 3 : v > 50.0f ? 2 : v > 0.0f ? 1 : 0;
  }
  if (c != nullptr) c->SetEnabled(false);
  if (bars != nullptr) bars->SetProgressBar(BarsControl::BarType::ProgressBarWithStars, false);
  if (!Vibration::IsNull()) Vibration::Instance().StopCyclicVibration();
  phase_ = Phase::Flying;
  GameObject* carrier = player.get();
  GameObject* spot = CandlePos.get();
  // With nothing to fly or nowhere to fly to, the flight and the end camera are skipped and the
  // level still goes on to its fireworks.
  if (carrier == nullptr || spot == nullptr) {
    ShowFireworks();
    return;
  }
  Transform& t = carrier->transform();
  // Tweens still running on the carrier would fight the scale reset and the flight.
  Tweens::Kill(t);
  t.SetLocalScale(Vec3(1.0f));
  const float flight =
      FlyToPresentationSpot(t, spot->transform().position(), Vec3(0.0f, 360.0f, 0.0f));
  if (GameObject* view = EndLevelCamPos.get()) view->SetActive(true);
  Ref<RollLevelsControl> self(this);
  // Waits just past the flight time; the Ref is checked because the control may be gone when the
  // call comes.
  Tweens::DelayedCall(flight + 0.05f, [self] {
    if (self) self->ShowFireworks();
  }).SetTarget(*this);
}

void RollLevelsControl::ShowFireworks() {
  // Set before Open, because ChooseFirework ignores calls in any other phase, including the direct
  // one made here when Open returns false.
  phase_ = Phase::Firework;
  if (!fireworks_.Open(*this, &RollLevelsControl::ChooseFirework)) ChooseFirework(nullptr);
}

void RollLevelsControl::ChooseFirework(const Template* firework) {
  // Only the first choice counts: phase_ moves to Won at once, so a repeated call can't schedule
  // the win twice.
  if (phase_ != Phase::Firework) return;
  phase_ = Phase::Won;
  fireworks_.Close(*this, &RollLevelsControl::ChooseFirework, true);
  SetOffCourseFirework(firePos.get(), firework);
  Ref<RollLevelsControl> self(this);
  Tweens::DelayedCall(1.0f, [self] {
    if (self) self->onFinishEvent();
  }).SetTarget(*this);
}

void RollLevelsControl::onFinishEvent() {
  Vibration::Instance().Rigid();
  const int stars = NumberOfStars;
  if (LevelServices::HasSession()) {
    LevelServices::Win(StarsUiData::ForCourseStars(stars), 100);
  } else {
    Debug::Log("RollCandle: course done with " + std::to_string(stars) + " stars");
  }
}

void RollLevelsControl::OnDestroy() {
  fireworks_.Close(*this, &RollLevelsControl::ChooseFirework, false);
}

CW_REGISTER_COMPONENT(RollLevelsControl);

}  // namespace cw
