/*
 * Runs the press phase through an animator and three routines: one plays the mold down, one
 * deepens the imprint, one plays the mold back. Progress is read from the animator, so a press or
 * release half way waits just for the part left. Press and release swap create_ and return_, while
 * imprint_ starts once the mold is down and is stopped by the return. The time still to press
 * lives in timer and survives a release; its starting value is kept in blendSpeed_.
 */
#include "candles/waxmold/sand_player_script_with_animation_mold.h"

#include <algorithm>
#include <utility>

#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/plane_drag.h"

namespace cw {

void SandPlayerScriptWithAnimationMold::SetTheMoldToStartPos() {
  moldAnimationControl_ =
      Ref<Animator>(Mold ? Mold->GetComponentInChildren<Animator>(true) : nullptr);
  if (!moldAnimationControl_) Debug::LogWarning("The animated mold has no animator", this);
  // Here blendSpeed_ holds seconds, not the height the base class stores in it. It has to be taken
  // before MoveToSand starts to count timer down.
  blendSpeed_ = timer;
  if (blendSpeed_ <= 0.0f)
    Debug::LogWarning("The animated press has no time to take (timer <= 0)", this);
}

float SandPlayerScriptWithAnimationMold::NormalizedTime() const {
  if (!moldAnimationControl_) return 0.0f;
  // The clamp keeps the way back, computed from this value, between zero and endAnimationTime.
  return std::clamp(moldAnimationControl_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f,
                    1.0f);
}

void SandPlayerScriptWithAnimationMold::StopRoutines(bool imprintToo) {
  StopRoutine(create_);
  StopRoutine(return_);
  if (imprintToo && imprint_.running()) {
    StopRoutine(imprint_);
    pressing_ = false;
    StopFeedback();
  }
}

void SandPlayerScriptWithAnimationMold::CreateMoldFunc() {
  if (!needToCreateTheMold_ || !pressAllowed_ || finished_) return;
  const bool press = Input::GetMouseButtonDown(0) ||
                     (Input::GetMouseButton(0) && needToStartTheCreationOfTheMold_);
  if (press && needToStartTheCreationOfTheMold_ && !PlaneDrag::IsPointerOverUIObject()) {
    StopFeedback();
    needToStartTheCreationOfTheMold_ = false;
    LevelHud().HideGuide();
    // The imprint is left out on purpose: CreateRoutine stops a running one itself, and on release
    // ReturnRoutine stops it together with its sound and vibration.
    StopRoutines(false);
    create_ = StartRoutine(CreateRoutine());
  }
  if (Input::GetMouseButtonUp(0) && !needToStartTheCreationOfTheMold_) {
    StopRoutines(false);
    needToStartTheCreationOfTheMold_ = true;
    return_ = StartRoutine(ReturnRoutine({}));
  }
}

Routine SandPlayerScriptWithAnimationMold::CreateRoutine() {
  if (moldAnimationControl_) moldAnimationControl_->SetFloat("Speed", 1.0f);
  // A press that catches the mold on its way back waits for the rest alone: with both times at 1.0
  // and the animation at 0.4, that is 0.6 s.
  const float remaining = sandAnimationTime - NormalizedTime() * endAnimationTime;
  if (imprint_.running()) StopRoutine(imprint_);
  if (remaining > 0.0f) co_await Wait::Seconds(remaining);
  // Freezes the animation with the mold down while the imprint deepens.
  if (moldAnimationControl_) moldAnimationControl_->SetFloat("Speed", 0.0f);
  pressing_ = true;
  imprint_ = StartRoutine(ImprintRoutine());
  qel::audio::Manager::Instance().PlaySoundLoop(qel::audio::Manager::Sound::CreatingMoldInTheSand,
                                                true);
  Vibration::Instance().PlayCyclicVibration(0.15f);
}

Routine SandPlayerScriptWithAnimationMold::ReturnRoutine(std::function<void()> then) {
  if (moldAnimationControl_) moldAnimationControl_->SetFloat("Speed", -1.0f);
  if (imprint_.running()) {
    StopRoutine(imprint_);
    pressing_ = false;
    StopFeedback();
  }
  // Playing back takes as long as the part already played: at 0.25 with endAnimationTime 2.0 it is
  // 0.5 s.
  const float back = NormalizedTime() * endAnimationTime;
  if (back > 0.0f) co_await Wait::Seconds(back);
  // Empty after a plain release; Finish passes the step that lifts the mold away.
  if (then) then();
}

Routine SandPlayerScriptWithAnimationMold::ImprintRoutine() {
  while (currentStep() == sandStep::PourWax && !finished_) {
    MoveToSand();
    // MoveToSand may just have completed the press, and then no further frame is waited for.
    if (finished_) break;
    co_await Wait::NextFrame();
  }
}

void SandPlayerScriptWithAnimationMold::MoveToSand() {
  timer = std::max(0.0f, timer - Time::deltaTime());
  // Exactly 100 once no time is left; a press without time to take is complete at once.
  const float value = timer <= 0.0f || blendSpeed_ <= 0.0f
                          ? 100.0f
                          : std::clamp((1.0f - timer / blendSpeed_) * 100.0f, 0.0f, 99.999f);
  SetImprint(value);
  if (value < 100.0f) return;
  SetCurrentStep(sandStep::Nono);
  Finish();
}

void SandPlayerScriptWithAnimationMold::Finish() {
  // Set first, so that CreateMoldFunc ignores the release that follows and cannot replace the
  // final return routine.
  finished_ = true;
  pressing_ = false;
  StopFeedback();
  needToCreateTheMold_ = false;
  if (waxCamPos) waxCamPos->SetActive(true);
  StopRoutine(create_);
  // The component may be destroyed while the animation plays back, so the callback holds a Ref and
  // checks it instead of using this.
  const Ref<SandPlayerScriptWithAnimationMold> self(this);
  return_ = StartRoutine(ReturnRoutine([self] {
    if (!self) return;
    // The mold leaves the stage: the animation lets go of it and it is lifted away.
    if (self->moldAnimationControl_) self->moldAnimationControl_->SetEnabled(false);
    if (self->Mold && self->EndPosAfterMold) {
      Transform& mold = self->Mold->transform();
      DOMove(mold, self->EndPosAfterMold->transform().position(), 0.8f);
      DORotateQuaternion(mold, self->EndPosAfterMold->transform().rotation(), 0.8f);
    }
    // The lift tween is not waited for: the next step begins while the mold is still on its 0.8 s
    // way out.
    LevelHud().ShowProgress(false);
    self->SetCurrentStep(sandStep::PourWax);
    self->NextStep();
  }));
}

CW_REGISTER_COMPONENT(SandPlayerScriptWithAnimationMold);

}  // namespace cw
