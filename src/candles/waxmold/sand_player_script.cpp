/*
 * Presses the mold into the sand before pouring: a hold tweens the mold to SandPos, then steps it
 * towards EndPos frame by frame while the depth goes to the progress bar and the sand's blend
 * shapes. SandPos moves along with it and so stores the depth, which lets a later hold resume
 * there. CreateMoldFunc does nothing until pressAllowed_ is set, and blendSpeed_ has to be
 * measured before the first press. At full depth the mold is tweened away and the step machine
 * goes on to PourWax.
 */
#include "candles/waxmold/sand_player_script.h"

#include "candles/waxmold/sand_game_script.h"
#include "platform/base/log.h"
#include "platform/camrig/camrig.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/plane_drag.h"

namespace cw {

void SandPlayerScript::Awake() {
  PourWaxBase::Awake();
  // Cleared first so that a repeated call cannot list a renderer twice. Their order counts, since
  // SetImprint drives the first two.
  skinnedMeshRenderers_.clear();
  if (Sand) {
    for (auto* r : Sand->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
      skinnedMeshRenderers_.emplace_back(r);
    }
  }
  // Without a sand manager (a level played on its own) nothing stands before the press.
  pressAllowed_ = GetComponentInParent<SandGameScript>(true) == nullptr;
}

void SandPlayerScript::SetTheMoldToStartPos() {
  // The full press depth in height, by which MoveToSand divides. It is measured before pressing
  // because MoveToSand shifts SandPos: from y 1.0 down to 0.6 it is 0.4, and a mold at 0.8 reads
  // as 50.
  blendSpeed_ = SandPos && EndPos
                    ? SandPos->transform().position().y - EndPos->transform().position().y
                    : 0.0f;
  if (Camera* cam = Camera::main()) {
    if (auto* brain = cam->GetComponent<CameraBrain>()) brain->SetDefaultBlendTime(0.7f);
  }
  if (Mold && Display) {
    DOMove(Mold->transform(), Display->transform().position(), 0.5f);
    DORotateQuaternion(Mold->transform(), Display->transform().rotation(), 0.5f);
  }
}

Routine SandPlayerScript::StartRoutine_() {
  SetTheMoldToStartPos();
  // Started but not awaited, so the 0.7 s default blend is replaced one frame later, whether or
  // not the base routine has ended.
  StartRoutine(PourWaxBase::StartRoutine_());
  co_await Wait::NextFrame();
  if (Camera* cam = Camera::main()) {
    if (auto* brain = cam->GetComponent<CameraBrain>()) brain->SetDefaultBlendTime(2.0f);
  }
}

void SandPlayerScript::AfterChooseSandColor() {
  pressAllowed_ = true;
  LevelHud().ShowGuide(WaxGuide::HandSandDrag, Vec2(0.0f));
  LevelHud().ShowProgress(true);
  // Must follow ShowProgress, because WaxDevHud resets the value to 0 when it shows the bar.
  LevelHud().SetProgress(blendOne_);
}

void SandPlayerScript::StopFeedback() {
  Vibration::Instance().StopCyclicVibration();
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::CreatingMoldInTheSand,
                                                false);
}

void SandPlayerScript::CreateMoldFunc() {
  if (!needToCreateTheMold_ || !pressAllowed_ || !Mold) return;
  Transform& mold = Mold->transform();
  // A button already held counts too, so a finger put down before the press was allowed still
  // starts it. needToStartTheCreationOfTheMold_ is true while the mold is up, which limits a hold
  // to one start.
  const bool press = Input::GetMouseButtonDown(0) ||
                     (Input::GetMouseButton(0) && needToStartTheCreationOfTheMold_);
  if (press && needToStartTheCreationOfTheMold_ && !PlaneDrag::IsPointerOverUIObject() && SandPos) {
    StopFeedback();
    needToStartTheCreationOfTheMold_ = false;
    LevelHud().HideGuide();
    // The tween to Display or a lift may still be running and would pull the mold against the new
    // one.
    Tweens::Kill(mold);
    DORotateQuaternion(mold, SandPos->transform().rotation(), 0.4f);
    DOMove(mold, SandPos->transform().position(), 0.4f)
        .OnStart([this] { pressing_ = false; })
        .OnComplete([this] {
          qel::audio::Manager::Instance().PlaySoundLoop(
              qel::audio::Manager::Sound::CreatingMoldInTheSand, true);
          Vibration::Instance().PlayCyclicVibration(0.15f);
          // Depth grows from arrival on, so a tap shorter than the 0.4 s approach leaves the
          // imprint as it was.
          pressing_ = true;
        });
  }
  if (Input::GetMouseButtonUp(0) && !needToStartTheCreationOfTheMold_ && StartPos) {
    needToStartTheCreationOfTheMold_ = true;
    Tweens::Kill(mold);
    if (pressing_) {
      pressing_ = false;
      StopFeedback();
    }
    DORotateQuaternion(mold, StartPos->transform().rotation(), 0.4f);
    DOMove(mold, StartPos->transform().position(), 0.4f);
  }
  // Comes after the release check, so the frame of the release adds no depth.
  if (pressing_) MoveToSand();
}

void SandPlayerScript::SetImprint(float value) {
  blendOne_ = value;
  LevelHud().SetProgress(value);
  for (std::size_t i = 0; i < skinnedMeshRenderers_.size() && i < 2; ++i) {
    if (skinnedMeshRenderers_[i]) skinnedMeshRenderers_[i]->SetBlendShapeWeight(0, value);
  }
}

void SandPlayerScript::MoveToSand() {
  if (!SandPos || !EndPos) return;
  Transform& sandPos = SandPos->transform();
  const Transform& endPos = EndPos->transform();
  // One step limits both the distance moved and the turn. At speed 1 and a frame of 0.02 s it is
  // 0.001.
  const float d = MoldCreateSpeed * Time::deltaTime() / 20.0f;
  const Vec3 before = sandPos.position();
  const Vec3 to = endPos.position() - before;
  const float len = glm::length(to);
  // Snaps to the end when the rest fits in one step, and also at zero length, which could not be
  // divided by. With d at 0.02, a rest of 0.05 moves the mold by 0.02, while a rest of 0.01 lands
  // exactly on EndPos, as the comparison below needs.
  const Vec3 after = len <= d || len == 0.0f ? endPos.position() : before + to / len * d;
  sandPos.SetPosition(after);
  sandPos.SetRotation(RotateTowards(sandPos.rotation(), endPos.rotation(), d));
  if (AddMold) AddMold->transform().SetPosition(AddMold->transform().position() + (after - before));
  Mold->transform().SetPosition(after);
  Mold->transform().SetRotation(sandPos.rotation());
  // Reaching the end pose is 100 exactly; a press without depth to go is complete at once.
  float value = 100.0f;
  if (after != endPos.position()) {
    if (blendSpeed_ > 0.0f) {
      // The cap keeps rounding close to the end from reading as 100, which would finish the press
      // before the pose is reached.
      value = std::clamp((1.0f - (after.y - endPos.position().y) / blendSpeed_) * 100.0f, 0.0f,
                         99.999f);
    } else {
      Debug::LogWarning("The sand press has no depth (SandPos not above EndPos)", this);
    }
  }
  SetImprint(value);
  if (value < 100.0f) return;
  SetCurrentStep(sandStep::Nono);
  FinishPress();
}

void SandPlayerScript::FinishPress() {
  pressing_ = false;
  StopFeedback();
  if (!EndPosAfterMold) return;
  Transform& mold = Mold->transform();
  Tweens::Kill(mold);
  DORotateQuaternion(mold, EndPosAfterMold->transform().rotation(), 0.8f);
  DOMove(mold, EndPosAfterMold->transform().position(), 0.8f)
      .OnStart([this] {
        if (!AddMold) return;
        // With LeaveAddMold it becomes a sibling of the mold and stays behind; otherwise it
        // becomes the mold's child and is carried away with it.
        Transform* parent = LeaveAddMold ? Mold->transform().parent() : &Mold->transform();
        AddMold->transform().SetParent(parent, true);
      })
      .OnComplete([this] {
        LevelHud().ShowProgress(false);
        // Cleared when the lift has ended, not at full depth: WaxAutoPlayer::PressMold waits for
        // this flag before it goes on to pour.
        needToCreateTheMold_ = false;
        SetCurrentStep(sandStep::PourWax);
        NextStep();
      });
}

void SandPlayerScript::PourWaxFunc() {
  LevelHud().HideSandOffer();
  PourWaxBase::PourWaxFunc();
}

float SandPlayerScript::GetCreativityScore() const {
  return LevelSession().LevelMold() == moldType ? 50.0f : 0.0f;
}

void SandPlayerScript::SendToAnalytics() {
  WaxLevelSession& s = LevelSession();
  // The casts cut the fraction off instead of rounding, so 87.9 is sent as 87.
  s.DesignEvent("DIYColor", "Sand:" + std::to_string(static_cast<int>(score_.colors)));
  s.DesignEvent("DIYDecorations", "Sand:" + std::to_string(static_cast<int>(score_.decorations)));
  s.DesignEvent("CandleChoose", s.LevelMold() == moldType ? "Right" : "Wrong");
  s.DesignEvent("ChooseMold", std::string(MoldTypeName(moldType)));
}

CW_REGISTER_COMPONENT(SandPlayerScript);

}  // namespace cw
