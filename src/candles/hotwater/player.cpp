/*
 * Runs one hot-water candle level, from the first pose to the final picture, as a step machine
 * held in gameStep. NextStep is called as a step ends and opens the following one, mostly from
 * tween and UI callbacks, while Update does the per-frame dipping and shaping. The path is colour
 * choice, dip, a timed warming, shaping, an optional stand choice, lighting, score and picture.
 * During timed waits gameStep is None, which keeps Update idle until a callback sets the step
 * again.
 */
#include "candles/hotwater/player.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "candles/hotwater/hot_water_candle_base.h"
#include "candles/hotwater/ui_hot_water_lines.h"
#include "platform/base/log.h"
#include "platform/camrig/camrig.h"
#include "platform/fx/effects.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/lighter_script.h"
#include "waxmold/stand_creator.h"
#include "waxmold/wax_level_seams.h"

namespace cw::hotwater {

namespace {
constexpr int kPhotoPose = 5;
}

// Takes the camera brain's blend time as the level's base move time, so candle moves and camera
// blends last equally long. A blend of 0 keeps the timeToMove already set.
void Player::Awake() {
  CandleIndex = 0;
  const float blend = BlendTime();
  if (blend > 0.0f) timeToMove = blend;
}

// Gives 0 without a main camera or a brain on it. Awake then has nothing to adopt, and the stand
// bar opens with a zero delay.
float Player::BlendTime() const {
  if (Camera* cam = Camera::main()) {
    if (auto* brain = cam->GetComponent<CameraBrain>()) return brain->defaultBlendTime();
  }
  return 0.0f;
}

void Player::SetBlend(float seconds) const {
  if (Camera* cam = Camera::main()) {
    if (auto* brain = cam->GetComponent<CameraBrain>()) brain->SetDefaultBlendTime(seconds);
  }
}

void Player::Start() {
  if (lighterScript) lighterScript->onFinishEvent.Add(this, &Player::LighterScript_onFinishEvent);
  if (endLevelEffect) endLevelEffect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // The step chain starts here: InitCandle takes the candle, and its arrival at the first pose
  // triggers the first NextStep.
  Tweens::DelayedCall(timeToMove, [this] { InitCandle(); }).SetTarget(this);
}

// Null for an index outside the list, so callers test the result before reading its transform.
GameObject* Player::Pose(int k) const {
  if (k < 0 || k >= static_cast<int>(CandlePos.size())) return nullptr;
  return CandlePos[static_cast<std::size_t>(k)].get();
}

// Every camera pose off, then the one wanted on (an index without a pose leaves them all off).
void Player::SwitchCamera(int k) {
  for (const Ref<GameObject>& cam : cameraPos) {
    if (cam) cam->SetActive(false);
  }
  if (k >= 0 && k < static_cast<int>(cameraPos.size()) && cameraPos[static_cast<std::size_t>(k)]) {
    cameraPos[static_cast<std::size_t>(k)]->SetActive(true);
  }
}

// Index of the first pose switched on, or -1 when none is. SwitchCamera leaves at most one on, so
// the first found is the current one.
int Player::activeCamera() const {
  for (std::size_t i = 0; i < cameraPos.size(); ++i) {
    if (cameraPos[i] && cameraPos[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

// Turns and moves the candle together over the same time; done hangs on the move alone, so it runs
// once. Without a candle or pose it logs and runs done at once, so the chain of steps goes on
// instead of stalling.
void Player::MoveToPose(int k, float duration, std::function<void()> done) {
  GameObject* pose = Pose(k);
  if (!Candle || pose == nullptr) {
    Debug::LogError("Hot-water level without candle pose " + std::to_string(k), this);
    if (done) done();
    return;
  }
  Transform& candle = Candle->transform();
  DORotateQuaternion(candle, pose->transform().rotation(), duration).SetEase(Ease::InOutSine);
  DOMove(candle, pose->transform().position(), duration)
      .SetEase(Ease::InOutSine)
      .OnComplete(std::move(done));
}

void Player::InitCandle() {
  // When the session has no hot-water data, levelData keeps the value it already had.
  if (const std::optional<HotWaterCandleData> data = LevelSession().HotWaterData())
    levelData = *data;
  steps_ = chooseStand ? 5 : 4;
  LevelHud().InitDots(steps_);
  TakeCandle(CandleIndex);
}

void Player::TakeCandle(int index) {
  if (index < 0 || index >= static_cast<int>(candleScripts.size()) ||
      !candleScripts[static_cast<std::size_t>(index)]) {
    Debug::LogError("Hot-water level without candle " + std::to_string(index), this);
    return;
  }
  GameObject& holder = *candleScripts[static_cast<std::size_t>(index)];
  auto* candle = holder.GetComponentInChildren<HotWaterCandleBase>(true);
  if (candle == nullptr) {
    Debug::LogError("The hot-water candle has no candle script", this);
    return;
  }
  Candle = Ref<HotWaterCandleBase>(candle);
  // The pads are refilled from ClickPads on each take, so clearing first avoids doubled entries.
  // The candle needs them and the level data before shaping begins.
  candle->ClicksPads.clear();
  if (ClickPads) {
    for (Collider* pad : ClickPads->GetComponentsInChildren<Collider>(true)) {
      candle->ClicksPads.emplace_back(pad);
    }
  }
  candle->hotWaterCandleData = levelData;
  // The step number doubles as the index of the camera and candle pose: Start is 0 and Color is 1.
  SwitchCamera(static_cast<int>(gameStep));
  // Recorded before MoveToPose starts, since the tween changes both values.
  CandleStartPos = candle->transform().position();
  CandleStartRot = candle->transform().eulerAngles();
  const Ref<Player> self(this);
  MoveToPose(static_cast<int>(gameStep), 1.0f, [self] {
    if (self) self->NextStep();
  });
  candle->onDipedEvent.Add(this, &Player::Diped);
}

// In the Start, Color, HotWater and Shape cases the label is the step that has just ended, and the
// case sets up what follows. Lighter and Stand are handled as the step being entered.
void Player::NextStep() {
  const Ref<Player> self(this);
  switch (gameStep) {
    case GameStep::Start: {
      gameStep = GameStep::Color;
      LevelHud().SetStep(false);
      std::vector<WaxColor> options = LevelSession().SecondColorCatalogue();
      // An empty catalogue falls back to the requested colours, so the bar still has something to
      // offer.
      if (options.empty()) options = LevelSession().RequestedColors();
      LevelHud().ShowSecondColorBar(options, [self](const WaxColor& c) {
        if (self) self->UiColorChoose_onSetOptioEvent(c);
      });
      LevelHud().ShowRequest(LevelSession().RequestedColors(), false);
      break;
    }
    case GameStep::Color:
      LevelSession().Interstitial("TwistColor", {});
      // gameStep stays Color here; PutOnHowWater changes it to HotWater once the candle has
      // arrived, so Update does not dip it on the way.
      PutOnHowWater();
      LevelHud().SetStep(true);
      LevelHud().SetStep(false);
      break;
    case GameStep::HotWater:
      gameStep = GameStep::Shape;
      if (Candle) Candle->ShowGuide();
      if (UiHotWater) {
        // The outline to bend it into, drawn from this level's targets.
        const int line = LevelSession().LevelTemplateIndex();
        if (Candle) UiHotWater->DrawOutline(line, Candle->TargetOutline(40));
        UiHotWater->SetLineOn(line);
      }
      LevelHud().SetStep(true);
      break;
    case GameStep::Shape:
      LevelHud().SetStep(false);
      LevelSession().Interstitial("TwistShape", {});
      gameStep = chooseStand ? GameStep::Stand : GameStep::Lighter;
      LevelHud().HideGuide();
      LevelHud().SetStep(true);
      SetToTheLighterStep();
      // gameStep already holds the new step, so this nested call opens the stand bar or enters the
      // lighter step.
      NextStep();
      break;
    case GameStep::Lighter:
      LevelHud().SetStep(false);
      break;
    case GameStep::Stand: {
      LevelHud().SetStep(false);
      // SetToTheLighterStep has just switched the camera, so the bar waits for the length of its
      // blend.
      Tweens::DelayedCall(BlendTime(), [self] {
        if (!self) return;
        const Ref<StandCreator> creator = self->standCreator;
        std::vector<WaxBarOption> options =
            creator ? creator->Options() : std::vector<WaxBarOption>{};
        if (creator) creator->BeginChoosing();
        LevelHud().SetStandOkVisible(false);
        LevelHud().ShowStandBar(
            options,
            [creator](int i) {
              // Bar entries count from 0 and the stand types they select from 1, so entry 0 picks
              // StandType 1. Negative indexes are ignored.
              if (creator && i >= 0) creator->OnObjectSelected(static_cast<StandType>(i + 1));
            },
            [self] {
              if (self) self->OnOkButtonClicked();
            });
        if (creator) creator->OnObjectSelected(creator->FirstUnlocked());
      }).SetTarget(this);
      break;
    }
    case GameStep::None:
      break;
  }
}

void Player::UiColorChoose_onSetOptioEvent(const WaxColor& color) {
  // gameStep remains Color while the candle moves aside, back and over to the water, so the tween
  // test is what rejects a second choice on the way.
  if (gameStep != GameStep::Color || !Candle || Tweens::IsTweening(&Candle->transform())) return;
  LevelHud().HideRequest();
  LevelHud().HideSecondColorBar();
  choosedColor = color;
  const Ref<Player> self(this);
  Transform& candle = Candle->transform();
  const Vec3 aside =
      SwitchCandleColorPos ? SwitchCandleColorPos->transform().position() : candle.position();
  DOMove(candle, aside, 0.3f).OnComplete([self, color] {
    if (!self || !self->Candle) return;
    self->Candle->SetColor(color.color);
    self->MoveToPose(static_cast<int>(self->gameStep), 0.3f, [self] {
      if (self) self->NextStep();
    });
  });
}

// The camera blend is halved to match the candle's move, then restored on arrival. With timeToMove
// 2 the move takes 1 second but the turn takes 2, so the turn is still running when dipping
// begins.
void Player::PutOnHowWater() {
  SetBlend(timeToMove * 0.5f);
  SwitchCamera(2);
  LevelHud().ShowGuide(WaxGuide::HandDown, Vec2(0.0f));
  GameObject* pose = Pose(2);
  if (!Candle || pose == nullptr) return;
  Transform& candle = Candle->transform();
  DORotateQuaternion(candle, pose->transform().rotation(), timeToMove).SetEase(Ease::InOutSine);
  const Ref<Player> self(this);
  DOMove(candle, pose->transform().position(), timeToMove * 0.5f)
      .SetEase(Ease::InOutSine)
      .OnComplete([self] {
        if (!self) return;
        self->SetBlend(self->timeToMove);
        self->gameStep = GameStep::HotWater;
      });
}

void Player::Update() {
  if (!Candle) return;
  if (gameStep == GameStep::HotWater) {
    Candle->DipInHotWater(YFactor);
  } else if (gameStep == GameStep::Shape) {
    ShapeFrame();
  }
}

// Unsubscribes first, so one dip starts one warming. The progress tween and the delayed call both
// last 2 seconds, so the bar fills as the wait ends.
void Player::Diped() {
  if (Candle) Candle->onDipedEvent.Remove(this, &Player::Diped);
  LevelHud().HideGuide();
  LevelHud().ShowProgress(true);
  Tweens::To([] { return 0.0f; }, [](float v) { LevelHud().SetProgress(v); }, 100.0f, 2.0f)
      .SetEase(Ease::Linear)
      .OnComplete([] { LevelHud().ShowProgress(false); })
      .SetTarget(this);
  Vibration::Instance().PlayCyclicVibration(0.2f);
  // Stops Update from calling DipInHotWater during the warming.
  gameStep = GameStep::None;
  const Ref<Player> self(this);
  Tweens::DelayedCall(2.0f, [self] {
    if (!self) return;
    self->MoveToPose(2, self->timeToMove, [self] {
      if (self) self->AfterWarming();
    });
  }).SetTarget(this);
}

void Player::AfterWarming() {
  LevelSession().Interstitial("TwistDiped", {});
  Vibration::Instance().StopCyclicVibration();
  SwitchCamera(3);
  if (hotWaterBottle) {
    Transform& pot = hotWaterBottle->transform();
    DOMoveZ(pot, pot.position().z + 3.0f, timeToMove * 0.5f);
  }
  SetBlend(timeToMove * 0.5f);
  const Ref<Player> self(this);
  MoveToPose(3, timeToMove * 0.5f, [self] {
    if (!self) return;
    // NextStep must see HotWater as the ended step to open Shape. Both run in the same callback,
    // so Update gets no frame in between to dip again.
    self->gameStep = GameStep::HotWater;
    self->SetBlend(self->timeToMove);
    self->NextStep();
  });
}

// Called each frame until the candle reports its shape done. The step is then None for half a
// second, so Shape is not polled again, and is put back just before NextStep, which switches on
// it.
void Player::ShapeFrame() {
  if (!Candle->Shape()) return;
  if (UiHotWater) UiHotWater->SetGreen();
  gameStep = GameStep::None;
  const Ref<Player> self(this);
  Tweens::DelayedCall(0.5f, [self] {
    if (!self) return;
    if (self->UiHotWater) self->UiHotWater->SetLineOff();
    self->gameStep = GameStep::Shape;
    self->NextStep();
  }).SetTarget(this);
}

void Player::SetToTheLighterStep() {
  SwitchCamera(4);
  const Ref<Player> self(this);
  // Without a stand step, arriving here stands in for the OK button; otherwise the stand bar's OK
  // moves the level on.
  MoveToPose(4, timeToMove, [self] {
    if (self && !self->chooseStand) self->OnOkButtonClicked();
  });
}

// The OK of the stand bar (or, without a stand step, the arrival at the lighting pose): once.
void Player::OnOkButtonClicked() {
  if (standDone_) return;
  if (chooseStand && gameStep != GameStep::Stand) return;
  standDone_ = true;
  gameStep = GameStep::Lighter;
  // The stand is an extra step with its own dot, 5 instead of 4, so its end is marked here.
  if (chooseStand) LevelHud().SetStep(true);
  LevelHud().HideStandBar();
  ShowLighterBar();
  NextStep();
}

void Player::ShowLighterBar() {
  std::vector<WaxBarOption> options;
  for (const LighterOption& l : lighters) options.push_back(l.option);
  const Ref<Player> self(this);
  LevelHud().ShowLighterBar(options, [self](int index) {
    if (self) self->ChooseLighter(index);
  });
}

// Swaps the current lighter for a copy of the chosen template under the same parent, or under the
// player if there is none. The old one stops reporting its finish before the new one is
// subscribed, and is destroyed a second later.
void Player::ChooseLighter(int index) {
  if (gameStep != GameStep::Lighter || index < 0 || index >= static_cast<int>(lighters.size()) ||
      lighters[static_cast<std::size_t>(index)].lighterTemplate == nullptr) {
    return;
  }
  LevelHud().HideLighterBar();
  LighterScript* old = lighterScript.get();
  Transform* parent = old != nullptr ? old->transform().parent() : &transform();
  GameObject& made = lighters[static_cast<std::size_t>(index)].lighterTemplate->Instantiate(parent);
  auto* fresh = made.GetComponentInChildren<LighterScript>(true);
  if (fresh == nullptr) {
    Debug::LogError("The chosen lighter has no LighterScript", this);
    return;
  }
  if (old != nullptr) {
    old->onFinishEvent.Remove(this, &Player::LighterScript_onFinishEvent);
    old->SetOffLighter();
    old->SetLighterValues(*fresh);
    Destroy(&old->gameObject(), 1.0f);
  }
  lighterScript = Ref<LighterScript>(fresh);
  fresh->SetLighterToLightPosition(1, 0.8f, true);
  fresh->onFinishEvent.Add(this, &Player::LighterScript_onFinishEvent);
}

int Player::ColorsScore(const WaxColor& chosen, const WaxColor& requested) {
  return chosen.colorType == requested.colorType ? 100 : 30;
}

// lit_ lets just the first finish through, so the flame, the effects and the delayed win happen
// once.
void Player::LighterScript_onFinishEvent(GameObject* firePosition) {
  if (lit_) return;
  lit_ = true;
  NextStep();
  if (fireWickEffect != nullptr && firePosition != nullptr) {
    GameObject& flame = fireWickEffect->Instantiate(&firePosition->transform());
    if (auto* ps = flame.GetComponentInChildren<ParticleSystem>()) ps->Play();
  }
  AfterWeLightTheCandleLightsEffect();
  if (endLevelEffect) endLevelEffect->Play();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Confetti);
  const Ref<Player> self(this);
  Tweens::DelayedCall(1.5f, [self] {
    if (!self) return;
    const int decorations = self->NumberOfStars < 2 ? 80 : 100;
    const std::vector<WaxColor> requested = LevelSession().RequestedColors();
    // Compared with the first requested colour alone; with no request the colour counts as a full
    // 100.
    const int colors = requested.empty() ? 100 : ColorsScore(self->choosedColor, requested.front());
    const std::string vip = LevelSession().IsRvLevel() ? "VIP LEVEL " : "";
    LevelSession().Interstitial(vip + "OnFinishToLight HotWaterCandle",
                                [self, decorations, colors] {
                                  if (self) self->MakeWin(decorations, colors);
                                });
  }).SetTarget(this);
}

void Player::MakeWin(int decorations, int colors) {
  if (won_) return;
  won_ = true;
  // The total is the mean plus 10, so a full result passes 100: 100 and 100 give 110, while 80 and
  // 30 give 65.
  score_ = WaxScore{static_cast<float>(decorations), static_cast<float>(colors),
                    static_cast<float>((decorations + colors) / 2 + 10)};
  LevelSession().DesignEvent("DIYColor", "Twist:" + std::to_string(colors));
  LevelSession().Win(score_, 100);
  Vibration::Instance().Success();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::WickOnFire);
  const Ref<Player> self(this);
  Tweens::DelayedCall(1.0f, [self] {
    if (!self) return;
    // A zero blend makes the camera cut to the end pose instead of gliding there.
    self->SetBlend(0.0f);
    if (self->EndLevelCamPos) self->EndLevelCamPos->SetActive(true);
    Vibration::Instance().Light();
    self->TakeAPicture();
  }).SetTarget(this);
}

void Player::TakeAPicture() {
  // Without a pose at this index the level ends with no picture.
  if (kPhotoPose >= static_cast<int>(cameraPos.size()) || !cameraPos[kPhotoPose]) return;
  const Transform& pose = cameraPos[kPhotoPose]->transform();
  LevelSession().TakePicture(
      "HotWaterCandle_" +
          std::string(HotWaterLevelTypeName(static_cast<HotWaterLevelType>(levelData.type))),
      pose.position(), pose.rotation(), 60.0f);
}

// Bakes each skinned renderer under the candle holders, inactive ones included, into one reused
// scratch mesh and takes the smallest world-space y. World heights of 0.2 and -0.1 give -0.1.
std::optional<float> Player::LowestCandleY() const {
  float lowest = std::numeric_limits<float>::infinity();
  const std::shared_ptr<Mesh> pose = Mesh::Create("Stand Height");
  for (const Ref<GameObject>& holder : candleScripts) {
    if (!holder) continue;
    for (SkinnedMeshRenderer* r : holder->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
      r->BakeMesh(*pose);
      const Mat4 toWorld = r->transform().localToWorldMatrix();
      for (const Vec3& v : pose->vertices()) lowest = std::min(lowest, (toWorld * Vec4(v, 1.0f)).y);
    }
  }
  // Still infinite when no vertex was read, so the caller gets no height rather than a false one.
  if (!std::isfinite(lowest)) return std::nullopt;
  return lowest;
}

// More than a getter: it also hides the pot before handing back the player's parent.
Transform* Player::GetMoveObject() {
  if (hotWaterBottle) hotWaterBottle->SetActive(false);
  return transform().parent();
}

CW_REGISTER_COMPONENT(Player);

}  // namespace cw::hotwater
