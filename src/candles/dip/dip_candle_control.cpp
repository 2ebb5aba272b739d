/*
 * Runs a dip level through its phases: Instruction during the guide, Playing while Update steps
 * the candle, then Flying, Firework and Won. SetUpCourse instantiates the course and hands its
 * pools, finish line and colours to the handlers that StepCourse later uses. Each step moves the
 * candle first and then settles whether a pool was dipped, missed or left behind. Reaching the end
 * clears play, after which tween callbacks and the firework choice carry the level on to
 * onFinishEvent, where stars and coins are reported. A course without a presentation spot goes
 * straight from Playing to Won.
 */
#include "candles/dip/dip_candle_control.h"

#include <algorithm>
#include <vector>

#include "candles/dip/dip_candle_coins_handler.h"
#include "candles/dip/dip_candle_collide_handler.h"
#include "candles/dip/dip_candle_color_layer.h"
#include "candles/dip/dip_candle_level_base.h"
#include "candles/dip/dip_candle_movement_handler.h"
#include "candles/dip/dip_candle_pool_positions_handler.h"
#include "candles/dip/dip_candle_prog_bar_handler.h"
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
namespace {

// "#D70015" and "#1EDB1E".
const Color kMissedBorder(215.0f / 255.0f, 0.0f, 21.0f / 255.0f, 1.0f);
const Color kDippedBorder(30.0f / 255.0f, 219.0f / 255.0f, 30.0f / 255.0f, 1.0f);

BarsControl* Bars() {
  return BarsControl::Instance();
}

void Emoji(EmojisBarActionType type) {
  BarsControl* bars = Bars();
  if (EmojisBarControl* emojis = bars != nullptr ? bars->EmojisBar() : nullptr)
    emojis->SetAction(type);
}

}  // namespace

// The share is the difference of two running totals, so the sum has no gaps: with 4 pools, dip 2
// earns 50 - 25 = 25. The last dip takes whatever is left of 100, and a dip number outside
// 1..pools earns 0.
float DipCandleControl::DipShare(int dip, int pools) {
  if (pools <= 0 || dip <= 0 || dip > pools) return 0.0f;
  const float upTo = 100.0f * static_cast<float>(dip) / static_cast<float>(pools);
  const float before = 100.0f * static_cast<float>(dip - 1) / static_cast<float>(pools);
  return dip == pools ? 100.0f - before : upTo - before;
}

const Template* DipCandleControl::CourseTemplate() const {
  const Template* played = LevelServices::RecordTemplate(LevelType::DipCandle);
  return played != nullptr ? played : fallbackCourse;
}

// The course is set up before the routine starts, so the pools and the bar are in place by the
// time play begins.
void DipCandleControl::Start() {
  SetUpCourse();
  phase_ = Phase::Instruction;
  StartRoutine(StartAfterInstruction());
}

// Without a template it logs and stops early. A course lacking its DipCandleLevelBase is still
// instantiated, but with no pools.
void DipCandleControl::SetUpCourse() {
  numOfMissedPools = 0;
  const Template* courseTemplate = CourseTemplate();
  if (courseTemplate == nullptr) {
    Debug::LogError("DipCandleControl: there is no course to play", this);
    return;
  }
  GameObject& course = courseTemplate->Instantiate();
  course_ = Ref<GameObject>(course);
  auto* base = course.GetComponent<DipCandleLevelBase>();
  if (RollCandleGradientHandler* g = gradientHandler.get()) {
    // A course with an empty gradient leaves the handler's own colours in use.
    if (base != nullptr && !base->gradient.empty()) g->GradientColor = base->gradient;
    // Floors are found by the exact object name "Floor", so renaming one in a course drops it from
    // the gradient. They are collected before GradientInit runs.
    for (MeshRenderer* r : course.GetComponentsInChildren<MeshRenderer>(true)) {
      if (r->gameObject().name() == "Floor") g->Floors.emplace_back(r->gameObject());
    }
    g->GradientInit();
    g->evaluate(0.0f);
  }
  std::vector<Ref<DipCandleColorLayer>> pools;
  if (base == nullptr) {
    Debug::LogError("DipCandleControl: the course has no DipCandleLevelBase", this);
  } else {
    // Problems are logged but do not stop the set-up.
    for (const std::string& problem : base->Validate()) Debug::LogError(problem, this);
    if (!base->CandlePos.empty()) CandlePos = base->CandlePos.front();
    EndLevelCamPos = base->EndLevelCameraPos;
    if (Transform* holder = base->PoolHolder()) {
      for (std::size_t i = 0; i < holder->childCount(); ++i) {
        // Children without a pool component are skipped, so numOfPools counts real pools, in child
        // order.
        if (auto* p = holder->GetChild(i).gameObject().GetComponent<DipCandleColorLayer>()) {
          pools.emplace_back(p);
        }
      }
    }
    if (LevelProgress && Player_ && base->FinishLine) {
      LevelProgress->Init(*Player_, *base->FinishLine);
    }
    GameObject* rail = railObject.get();
    auto* follow = rail != nullptr ? rail->GetComponent<CourseCameraRail>() : nullptr;
    if (follow != nullptr && base->FinishLine) {
      // Half a unit past the line: a finish at z 40 stops the rail at 40.5.
      follow->stopZ = base->FinishLine->transform().position().z + 0.5f;
    }
    // Depends on CandlePos having been taken from the course above.
    if (GameObject* fire = firePos.get(); fire != nullptr && CandlePos) {
      fire->transform().SetPosition(CandlePos->transform().position() + Vec3(0.0f, 1.4f, 0.8f));
    }
  }
  if (DipCandleCollideHandler* collide = ColiderHandler.get()) collide->GatherCourse(course);
  // The count has to be read before the vector is moved into the positions handler below.
  numOfPools = static_cast<int>(pools.size());
  addPoolProgBarValue = numOfPools > 0 ? 100.0f / static_cast<float>(numOfPools) : 0.0f;
  if (DipCandlePoolPositionsHandler* positions = poolPositionHandler.get()) {
    positions->SetPools(std::move(pools));
  }
  if (BarsControl* bars = Bars()) {
    bars->SetProgressBar(BarsControl::BarType::ProgressBarWithStars, true);
    // The bar reads 0 % from the start, not blank until the first dip.
    bars->SetValue(BarsControl::BarType::ProgressBarWithStars, 0.0f);
  }
}

Routine DipCandleControl::StartAfterInstruction() {
  GuideScript* guide = GuideScript::Instance();
  if (guide != nullptr && guide->instructions) {
    // The flag lives in the routine's frame, which outlasts each suspension, so the guide's
    // callback can set it while the routine waits.
    bool dismissed = false;
    guide->SetInstructions(Instructions::InstructionType::TapAndHoldToDipCandle,
                           [&dismissed] { dismissed = true; });
    const auto isDismissed = [&dismissed] { return dismissed; };
    co_await Wait::Until(isDismissed);
    co_await Wait::Seconds(0.2f);
  } else {
    co_await Wait::Seconds(0.5f);
  }
  BeginPlay();
}

void DipCandleControl::BeginPlay() {
  // Play can begin just once, since the phase leaves Instruction here.
  if (phase_ != Phase::Instruction) return;
  phase_ = Phase::Playing;
  play = true;
}

void DipCandleControl::Update() {
  if (!play) return;
  StepCourse();
}

// One frame of play. The order matters: the candle moves, its new z is read, and contacts are then
// checked. At most one of dipped, missed or moved past is handled per frame, so the pool index
// advances by one at most.
void DipCandleControl::StepCourse() {
  DipCandleMovementHandler* move = movementHandler.get();
  DipCandleCollideHandler* collide = ColiderHandler.get();
  GameObject* player = Player_.get();
  if (move == nullptr || collide == nullptr || player == nullptr) return;
  move->MoveCandle(collide->currRadius, move->speed);
  if (RollCandleGradientHandler* g = gradientHandler.get(); g != nullptr && LevelProgress) {
    g->evaluate(LevelProgress->getProgress());
  }
  DipCandlePoolPositionsHandler* positions = poolPositionHandler.get();
  const float z = player->transform().position().z;
  // Taken before the contact check, because OnDipped, OnMissed and Advance all replace currPool.
  DipCandleColorLayer* next = positions != nullptr ? positions->currPool.get() : nullptr;
  // Measured on both sides of the near edge: with an edge at 8 and a distance of 0.1, the hand
  // comes on between z 7.9 and 8.1. The handIsOn test avoids asking again while it shows.
  if (next != nullptr && !positions->handIsOn && !positions->done() &&
      std::abs(z - next->nearEdgeZ()) <= positions->distanceToShowHand) {
    positions->ShowHand(true);
  }
  // A shell means a dip. With no shell and no touch, being beyond the far edge of a pool that made
  // no shell is a miss. The last case covers a pool already dipped but still current.
  const DipCandleCollideHandler::Result contact = collide->checkForCollision();
  if (contact.shell != nullptr) {
    OnDipped(*contact.shell);
  } else if (!contact.touchedPool && next != nullptr && z > next->farEdgeZ() &&
             !next->playerEnteredThePool) {
    OnMissed();
  } else if (next != nullptr && next->alreadyAdded && z > next->farEdgeZ() &&
             positions != nullptr) {
    // Dipped in a pool that was not the one coming up (a skipped check): move past it.
    positions->Advance();
  }
  // Separate from the chain above, so the green border and happy face come as the candle leaves
  // the pool, not at the moment of the dip.
  if (DipCandleColorLayer* left = collide->poolJustLeft()) {
    left->SetBorderColor(kDippedBorder);
    Emoji(EmojisBarActionType::Happy);
  }
  // The run ends when shouldEndGame returns false. Clearing play first keeps Update from stepping
  // the candle during the flight.
  if (LevelProgress && !LevelProgress->shouldEndGame(*player)) {
    play = false;
    if (GameObject* spot = CandlePos.get()) {
      onPlayerFinishLevel(*spot);
    } else {
      onFinishEvent();
    }
  }
}

// A dip resets numOfMissedPools, which therefore counts misses in a row. The dip counter goes up
// before DipShare is asked, because shares are numbered from 1: the first of 5 dips adds 20.
void DipCandleControl::OnDipped(GameObject& shell) {
  (void)shell;
  DipCandlePoolPositionsHandler* positions = poolPositionHandler.get();
  if (positions != nullptr) positions->ShowHand(false);
  numOfMissedPools = 0;
  ++numOfDippedPools;
  if (DipCandleProgBarHandler* bar = barHandler.get()) {
    bar->addPrecent(DipShare(numOfDippedPools, numOfPools));
  }
  if (positions != nullptr && !positions->done()) positions->Advance();
}

void DipCandleControl::OnMissed() {
  DipCandlePoolPositionsHandler* positions = poolPositionHandler.get();
  if (positions == nullptr) return;
  positions->ShowHand(false);
  // The border is coloured before Advance, which would put the next pool in currPool.
  if (DipCandleColorLayer* pool = positions->currPool.get()) pool->SetBorderColor(kMissedBorder);
  ++numOfMissedPools;
  // The first miss in a row disappoints, the second and later ones anger; a dip in between starts
  // over.
  Emoji(numOfMissedPools == 1 ? EmojisBarActionType::Disappointed : EmojisBarActionType::Angry);
  positions->Advance();
}

// Without a player there is nothing to fly, so the fireworks follow at once.
void DipCandleControl::onPlayerFinishLevel(GameObject& pos) {
  phase_ = Phase::Flying;
  if (DipCandlePoolPositionsHandler* positions = poolPositionHandler.get())
    positions->ShowHand(false);
  GameObject* player = Player_.get();
  if (player == nullptr) {
    ShowFireworks();
    return;
  }
  Transform& t = player->transform();
  // Ends tweens still running on the candle before the flight starts its own.
  Tweens::Kill(t);
  // It flies free of its thread.
  if (Transform* thread = t.Find("Thread")) thread->gameObject().SetActive(false);
  // One tumble on the way, landing upright on the stand.
  const float flight =
      FlyToPresentationSpot(t, pos.transform().position(), Vec3(360.0f, 0.0f, 0.0f));
  if (GameObject* view = EndLevelCamPos.get()) view->SetActive(true);
  // The callback tests this reference, so it does nothing if the control is gone by then.
  Ref<DipCandleControl> self(this);
  // Waits 0.05 s beyond the flight time, so the candle has landed before the offer opens.
  Tweens::DelayedCall(flight + 0.05f, [self] {
    if (self) self->ShowFireworks();
  }).SetTarget(*this);
}

void DipCandleControl::ShowFireworks() {
  // Set before the offer opens, since ChooseFirework turns down calls in any other phase. If the
  // offer cannot open, a null choice is made at once so that the level still reaches its win.
  phase_ = Phase::Firework;
  if (GameObject* player = Player_.get()) {
    if (Transform* flame = player->transform().Find("Flame")) flame->gameObject().SetActive(true);
  }
  if (!fireworks_.Open(*this, &DipCandleControl::ChooseFirework)) ChooseFirework(nullptr);
}

void DipCandleControl::ChooseFirework(const Template* firework) {
  // Moving to Won right away makes a second choice do nothing, so a single win is scheduled.
  if (phase_ != Phase::Firework) return;
  phase_ = Phase::Won;
  fireworks_.Close(*this, &DipCandleControl::ChooseFirework, true);
  SetOffCourseFirework(firePos.get(), firework);
  Ref<DipCandleControl> self(this);
  Tweens::DelayedCall(1.0f, [self] {
    if (self) self->onFinishEvent();
  }).SetTarget(*this);
}

// Reached one second after the firework choice, or directly from StepCourse when there is no spot;
// the phase is set here for that second path.
void DipCandleControl::onFinishEvent() {
  phase_ = Phase::Won;
  Vibration::Instance().Rigid();
  BarsControl* bars = Bars();
  int stars = 0;
  if (bars != nullptr) {
    if (EffectsControl* fx = bars->Effects())
      fx->SetEffect(EffectsControl::TypeOfEffect::EndLevelConfetti);
    // The bar shows what was earned before it is read, however far it still had to fill.
    if (DipCandleProgBarHandler* bar = barHandler.get()) {
      bar->currBarValue = bar->endValue;
      bars->SetValue(BarsControl::BarType::ProgressBarWithStars, bar->endValue);
    }
    stars = bars->GetValue(BarsControl::BarType::ProgressBarWithStars).value_or(0);
  } else if (DipCandleProgBarHandler* bar = barHandler.get()) {
    // With no bars the stars come from the earned value: above 95 gives 3, above 50 gives 2, above
    // 0 gives 1. A value of 75 is worth 2.
    stars = bar->endValue > 95.0f ? 3 : bar->endValue > 50.0f ? 2 : bar->endValue > 0.0f ? 1 : 0;
  }
  NumberOfStars = stars;
  if (DipCandleProgBarHandler* bar = barHandler.get()) bar->play = false;
  const int coins = CoinsHandler ? CoinsHandler->coins : 0;
  // A scene opened by itself has no session to report to, so the result is just logged.
  if (LevelServices::HasSession()) {
    LevelServices::Win(StarsUiData::ForCourseStars(stars), coins);
  } else {
    Debug::Log("DipCandle: course done with " + std::to_string(stars) + " stars and " +
               std::to_string(coins) + " coins");
  }
}

void DipCandleControl::OnDestroy() {
  // Closes the offer here too, as the control can be destroyed before a firework is chosen.
  fireworks_.Close(*this, &DipCandleControl::ChooseFirework, false);
}

CW_REGISTER_COMPONENT(DipCandleControl);

}  // namespace cw
