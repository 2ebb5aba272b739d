/*
 * Takes a runner level through its phases, from Setup by way of Instruction and Running to Won.
 * Start instantiates the course, hands its candles, colours and finish line to the burner's two
 * controls and leaves both disabled until StartRunning. From then on the lightning control reports
 * lit candles through onLit, the candles themselves feed the combo handler, and Update turns both
 * counts into scorch marks, labels and the bar. The movement control's onFinishEvent ends the run
 * in onPlayerFinish, which works out the stars and reports the win.
 */
#include "candles/runner/runner_candle_main.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "candles/runner/runner_candle_combo_handler.h"
#include "candles/runner/runner_candle_cotrol.h"
#include "candles/runner/runner_candle_level.h"
#include "candles/runner/runner_candle_lightning_control.h"
#include "candles/runner/runner_candle_movement_control.h"
#include "candles/runner/runner_candle_table_burn_handler.h"
#include "common/course_art.h"
#include "common/course_camera_rail.h"
#include "common/dip_candle_level_progress.h"
#include "common/roll_candle_gradient_handler.h"
#include "framework/accessibility/accessibility.h"
#include "hud/bars_control.h"
#include "hud/guide_script.h"
#include "hud/stars_ui_data.h"
#include "levelflow/level_data.h"
#include "levelflow/level_services.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/fx/effects.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw {

// For 7 of 20, 21 / 20 is 1.05, which floors to 1 and gives 2 stars; 14 of 20 gives 2.1 and so 3.
// All lit comes to 4 before the clamp. An empty course returns ahead of the division.
int RunnerCandleMain::StarsFor(int lit, int total) {
  if (total <= 0) return 1;
  const int s = static_cast<int>(std::floor(3.0 * static_cast<double>(lit) / total)) + 1;
  return std::clamp(s, 1, 3);
}

std::string RunnerCandleMain::ScoreLabel(int lit, int total) {
  return std::to_string(lit) + "/" + std::to_string(total);
}

// A record counts only when it is a runner level that carries a template; in any other case, a
// missing record included, fallbackCourse is played.
const Template* RunnerCandleMain::CourseTemplate() const {
  const LevelData* record = LevelServices::Record();
  if (record != nullptr && record->levelType == LevelType::CandleRunner &&
      record->levelTemplate != nullptr) {
    return record->levelTemplate;
  }
  return fallbackCourse;
}

void RunnerCandleMain::Start() {
  const Template* courseTemplate = CourseTemplate();
  if (courseTemplate == nullptr) {
    Debug::LogError("RunnerCandleMain: there is no course to play", this);
    // phase_ stays Setup and play stays false, so Update does nothing.
    return;
  }
  GameObject& course = courseTemplate->Instantiate();
  course_ = Ref<GameObject>(course);
  // Must come before numOfCandles and light->candles are set, since both are taken from the list
  // it fills.
  BuildCandles(course);
  auto* level = course.GetComponent<RunnerCandleLevel>();
  if (level != nullptr) {
    // Problems are only logged; the run goes on with the course as it is.
    for (const std::string& problem : level->Validate()) Debug::LogError(problem, this);
    EndLevelCamPos = level->EndLevelCamPos;
    EndLevelBurnerPos = level->EndLevelBurnerPos;
  }
  numOfCandles = static_cast<int>(candles.size());
  if (RunnerCandleLightningControl* light = lightningControl.get()) {
    std::vector<Color> colors;
    const LevelData* record = LevelServices::Record();
    if (record != nullptr && record->levelType == LevelType::CandleRunner) {
      for (int c : record->runnerCandleLevelsData.colors) colors.push_back(course_art::Pastel(c));
    }
    light->GradientColor = colors.empty() ? defaultCandleColors : colors;
    // Built here and again in the control's own Start from the same colours, so the order of the
    // two Starts does not matter.
    light->GradientInit();
    light->candles = candles;
    // The callbacks hold a Ref and test it, so a call that comes after this component is gone does
    // nothing.
    Ref<RunnerCandleMain> self(this);
    light->onLit = [self](RunnerCandleCotrol& candle) {
      if (self) self->OnLit(candle);
    };
    // Off until StartRunning, so no candle can light while the instruction shows.
    light->SetEnabled(false);
  }
  if (RunnerCandleMovementControl* move = movementControl.get()) {
    if (level != nullptr) move->finishLine = level->finishLine;
    move->SetEnabled(false);
  }
  if (GameObject* rail = railObject.get();
      rail != nullptr && level != nullptr && level->finishLine) {
    if (auto* follow = rail->GetComponent<CourseCameraRail>()) {
      follow->stopZ = level->finishLine->transform().position().z;
    }
  }
  if (RollCandleGradientHandler* g = gradientHandler.get()) {
    g->GradientInit();
    g->evaluate(0.0f);
  }
  if (LevelProgress && Player_ && level != nullptr && level->finishLine) {
    LevelProgress->Init(*Player_, *level->finishLine);
  }
  ShowLabels(false);
  phase_ = Phase::Instruction;
  GuideScript* guide = GuideScript::Instance();
  if (guide != nullptr && guide->instructions) {
    Ref<RunnerCandleMain> self(this);
    guide->SetInstructions(Instructions::InstructionType::TapAndHoldToBurn, [self] {
      if (self) self->StartRunning();
    });
  } else {
    Ref<RunnerCandleMain> self(this);
    // Without a guide there is no tap to wait for, so the run starts by itself after half a
    // second.
    Tweens::DelayedCall(0.5f, [self] {
      if (self) self->StartRunning();
    }).SetTarget(*this);
  }
}

// An empty Ref is left out, so numOfCandles and the stars count only candles that exist. Needs the
// course's Awake to have gathered level->candles.
void RunnerCandleMain::BuildCandles(GameObject& course) {
  auto* level = course.GetComponent<RunnerCandleLevel>();
  candles.clear();
  if (level == nullptr) return;
  for (const Ref<RunnerCandleCotrol>& ref : level->candles) {
    RunnerCandleCotrol* candle = ref.get();
    if (candle == nullptr) continue;
    // A fire point already set in the course is kept.
    if (fireCubePref != nullptr && !candle->firePoint) {
      GameObject& point = fireCubePref->Instantiate(&candle->transform());
      candle->firePoint = Ref<SphereCollider>(point.GetComponent<SphereCollider>());
    }
    candle->changeColor(Color(0.5f, 0.5f, 0.5f, 1.0f));
    // Without it the candle's Update returns early and the candle never reaches the combo.
    candle->Player_ = Player_;
    candles.push_back(ref);
  }
}

void RunnerCandleMain::StartRunning() {
  // A second call would add onPlayerFinish to the event again.
  if (phase_ != Phase::Instruction) return;
  phase_ = Phase::Running;
  if (RunnerCandleMovementControl* move = movementControl.get()) {
    move->SetEnabled(true);
    move->onFinishEvent.Add(this, &RunnerCandleMain::onPlayerFinish);
  }
  if (RunnerCandleLightningControl* light = lightningControl.get()) light->SetEnabled(true);
  if (BarsControl* bars = BarsControl::Instance()) {
    bars->SetProgressBar(BarsControl::BarType::RunnerCandleBar, true);
  }
  ShowLabels(true);
  play = true;
}

void RunnerCandleMain::OnLit(RunnerCandleCotrol& candle) {
  (void)candle;
  // Counted when it lights, whether or not the burner has passed it yet.
  ++numOfLightedCandles;
}

void RunnerCandleMain::ShowLabels(bool on) {
  if (Text* score = scoreText.get()) {
    // The label sits on its own plate: both come and go.
    Transform* plate = score->transform().parent();
    (plate != nullptr ? plate->gameObject() : score->gameObject()).SetActive(on);
  }
  if (Text* combo = comboTextText.get(); combo != nullptr && !on)
    combo->gameObject().SetActive(false);
}

void RunnerCandleMain::Update() {
  if (!play) return;
  if (RollCandleGradientHandler* g = gradientHandler.get(); g != nullptr && LevelProgress) {
    g->evaluate(LevelProgress->getProgress());
  }
  RunnerCandleComboHandler* combo = comboHandler.get();
  const int current = combo != nullptr ? combo->combo : 0;
  RunnerCandleMovementControl* move = movementControl.get();
  // Burn also gets the frames with the flame off, marked by lightIsOn, which turns true only once
  // the nozzle has finished tilting.
  if (current == 0 && burnTableHandler && BurnerFirePosition) {
    burnTableHandler->Burn(BurnerFirePosition->transform().position(),
                           move != nullptr && move->lightIsOn);
  }
  if (current != comboValue) {
    comboValue = current;
    if (Text* label = comboTextText.get()) {
      // Counts of 1 and 2 leave the label as it is; 3 shows X3.
      if (current == 0) label->gameObject().SetActive(false);
      if (current > 2) {
        label->text = RunnerCandleComboHandler::Label(current);
        label->gameObject().SetActive(true);
      }
    }
  }
  if (BarsControl* bars = BarsControl::Instance()) {
    // A percentage: 7 of 20 gives 35.
    const float share = numOfCandles > 0 ? 100.0f * static_cast<float>(numOfLightedCandles) /
                                               static_cast<float>(numOfCandles)
                                         : 0.0f;
    bars->SetValue(BarsControl::BarType::RunnerCandleBar, share);
  }
  if (Text* score = scoreText.get()) {
    // Only rebuilt when the count changed: the label's text is a string.
    const std::string want = ScoreLabel(numOfLightedCandles, numOfCandles);
    if (score->text != want) score->text = want;
  }
}

void RunnerCandleMain::onPlayerFinish() {
  if (phase_ == Phase::Won) return;
  play = false;
  phase_ = Phase::Won;
  ShowLabels(false);
  if (RunnerCandleMovementControl* move = movementControl.get()) {
    move->onFinishEvent.Remove(this, &RunnerCandleMain::onPlayerFinish);
    move->SetEnabled(false);
  }
  // Play is cleared and the component left enabled, because its next Update has to turn off the
  // flame and the sound loop.
  if (RunnerCandleLightningControl* light = lightningControl.get()) light->Play = false;
  if (GameObject* hand = Hand.get(); hand != nullptr && EndLevelHandPos) {
    // It lets go where it is and drops away while the burner flies off.
    const Vec3 to = EndLevelHandPos->transform().position();
    // Freed from the burner first, keeping its place in the world, or it would fly off along with
    // it. The target hangs on the burner too, so it is read before the flight.
    hand->transform().SetParent(nullptr, true);
    DOMove(hand->transform(), to, 0.2f).SetEase(Ease::InQuad);
  }
  if (GameObject* burner = Burner.get(); burner != nullptr && EndLevelBurnerPos) {
    Transform& t = burner->transform();
    const Vec3 from = t.position();
    const Vec3 to = EndLevelBurnerPos->transform().position();
    // The halfway point is raised by 1.5 times its height, taking at least 0.2 as the height: y
    // 0.4 becomes 1.0, and y 0 becomes 0.3.
    Vec3 middle = Slerp(from, to, 0.5f);
    middle.y += 1.5f * std::max(0.2f, middle.y);
    const float flight = Accessibility::MotionSeconds(1.0f);
    // Path and turn share one duration, so they end together.
    DOPath(t, {from, middle, to}, flight, 10);
    DOLocalRotate(t, Vec3(-360.0f, 0.0f, 30.0f), flight, RotateMode::LocalAxisAdd);
  }
  if (BarsControl* bars = BarsControl::Instance()) {
    bars->SetProgressBar(BarsControl::BarType::RunnerCandleBar, false);
  }
  Vibration::Instance().Rigid();
  if (GameObject* fx = endLevelEffect.get()) {
    fx->SetActive(true);
    if (auto* ps = fx->GetComponent<ParticleSystem>()) ps->Play();
  }
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Confetti);
  NumberOfStars = StarsFor(numOfLightedCandles, numOfCandles);
  if (GameObject* view = EndLevelCamPos.get()) view->SetActive(true);
  if (LevelServices::HasSession()) {
    LevelServices::Win(StarsUiData::ForCourseStars(NumberOfStars), 100);
  } else {
    Debug::Log("RunnerCandle: run done, " + ScoreLabel(numOfLightedCandles, numOfCandles) +
               " lit, " + std::to_string(NumberOfStars) + " stars");
  }
}

void RunnerCandleMain::OnDestroy() {
  // The movement control may outlive this component, and its event must not call into a destroyed
  // one.
  if (RunnerCandleMovementControl* move = movementControl.get()) {
    move->onFinishEvent.Remove(this, &RunnerCandleMain::onPlayerFinish);
  }
}

CW_REGISTER_COMPONENT(RunnerCandleMain);

}  // namespace cw
