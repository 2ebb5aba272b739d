/*
 * Runs the wax-mold steps on a pop-it toy by overriding hooks of PourWaxBase; a step that ends
 * here raises indexOfSteps_ and calls NextStep. After cooling, the cavities are parented to the
 * mold and lifted with it, and OnLifted opens the popping phase. While popping_ is true, pops push
 * the candle out; SubMeshDeformer_onFinishEvent closes the phase. The candle then leaves the toy
 * before it gets a stand or is lit.
 */
#include "candles/popit/pop_it_player.h"

#include <algorithm>

#include "candles/popit/form.h"
#include "candles/popit/popit_mesh_deformer_to_object.h"
#include "candles/popit/sub_mesh_deformer.h"
#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "waxmold/sand_game_decoration.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

namespace {
constexpr float kPushOut = 0.4f;
// The share of the way left that one pop pushes the candle out, on the fixed step (the
// same at any frame rate).
float PushShare() {
  // A fixed step of 0.02 s gives a share of 0.1. The upper clamp keeps a long step from carrying
  // the target past kPushOut.
  return std::clamp(Time::fixedDeltaTime() * 5.0f, 0.0f, 1.0f);
}
}  // namespace

void PopItPlayer::Awake() {
  PourWaxBase::Awake();
  if (Mold && StartPos) {
    Mold->transform().SetPositionAndRotation(StartPos->transform().position(),
                                             StartPos->transform().rotation());
  }
  // The event is static and shared by all bubbles, so this binding has to be removed again, at the
  // end of popping or in OnDestroy.
  Form::onPressEvent.Add(this, &PopItPlayer::Form_onPressEvent);
  InitForms();
}

void PopItPlayer::OnDestroy() {
  Form::onPressEvent.Remove(this, &PopItPlayer::Form_onPressEvent);
  completeShow_.Kill();
}

void PopItPlayer::InitForms() {
  // Searching from the parent also finds bubbles that sit beside this object instead of under it.
  Transform* root = transform().parent() != nullptr ? transform().parent() : &transform();
  for (Form* f : root->gameObject().GetComponentsInChildren<Form>(true)) {
    f->PopitPlayer = Ref<PopItPlayer>(this);
  }
}

void PopItPlayer::SetCandleParent(Transform& parent) {
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) c->transform().SetParent(&parent, true);
}

std::vector<PopitMeshDeformerToObject*> PopItPlayer::PopitCavities() const {
  std::vector<PopitMeshDeformerToObject*> out;
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) {
    if (auto* p = dynamic_cast<PopitMeshDeformerToObject*>(c)) out.push_back(p);
  }
  return out;
}

void PopItPlayer::SetDensity(float value) const {
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) {
    if (auto* r = c->GetComponent<MeshRenderer>()) r->material()->SetFloat("_Density", value);
  }
}

Routine PopItPlayer::StartRoutine_() {
  steps_ = 6;
  // Started but not awaited, so the base routine runs alongside the toy's own movement below.
  StartRoutine(PourWaxBase::StartRoutine_());
  SetDensity(0.0f);
  if (Mold && Display && SandPos) {
    Transform& mold = Mold->transform();
    // The toy reaches Display at 0.7 s, rests there until 2.0 s and arrives at SandPos at 2.7 s.
    // The wait below has the same length, so change both together; it also runs when a pose is
    // missing.
    Tweens::NewSequence()
        .Append(DOMove(mold, Display->transform().position(), 0.7f))
        .Join(DORotateQuaternion(mold, Display->transform().rotation(), 0.7f))
        .Insert(2.0f, DOMove(mold, SandPos->transform().position(), 0.7f))
        .Insert(2.0f, DORotateQuaternion(mold, SandPos->transform().rotation(), 0.7f))
        .SetTarget(this);
  }
  co_await Wait::Seconds(2.7f);
  SetDensity(1.0f);
  ++indexOfSteps_;
  NextStep();
}

void PopItPlayer::InvokeAfterTheStartFunction() {
  LevelHud().ShowProgress(true);
}

void PopItPlayer::PourWaxFunc() {
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) c->SetMeshCollider();
  PourWaxBase::PourWaxFunc();
}

void PopItPlayer::WaxCoolingFunc() {
  const std::vector<MeshDeformerToObject*> cavities = MeshDeformersToObjects();
  // With no cavity there is no callback to end the step, so it is ended here.
  if (cavities.empty()) {
    ++indexOfSteps_;
    NextStep();
    return;
  }
  const Ref<PopItPlayer> self(this);
  for (std::size_t i = 0; i < cavities.size(); ++i) {
    const bool first = i == 0;
    const bool last = i + 1 == cavities.size();
    // First and last are places in the list. With a single cavity both are true, and the
    // checkpoint comes before the step change. The callback holds a Ref and tests it because the
    // player may be gone by the time the wax has cooled.
    cavities[i]->WaxCooling([self, first, last] {
      if (!self) return;
      if (first) self->Checkpoint("WaxCooling");
      if (last) {
        ++self->indexOfSteps_;
        self->NextStep();
      }
    });
  }
}

void PopItPlayer::StepBeforeSetOnFireFunc() {
  // Parented to the mold, the cavities ride up with it during the lift.
  if (Mold) SetCandleParent(Mold->transform());
  LevelHud().SetStep(true);
  const std::vector<MeshDeformerToObject*> cavities = MeshDeformersToObjects();
  const Ref<PopItPlayer> self(this);
  if (!Mold || !Display) {
    OnLifted();
    return;
  }
  Transform& mold = Mold->transform();
  Sequence lift = Tweens::NewSequence();
  lift.Append(DOMove(mold, Display->transform().position(), 1.4f))
      .Join(DORotateQuaternion(mold, Display->transform().rotation(), 1.4f));
  // Starts as the lift ends, at 1.4 s, and brings the first cavity to 0.3, the same value
  // pushTarget_ starts from in OnLifted.
  if (!cavities.empty()) lift.Insert(1.4f, DOLocalMoveZ(cavities.front()->transform(), 0.3f, 0.1f));
  lift.SetTarget(this).OnComplete([self] {
    if (self) self->OnLifted();
  });
}

void PopItPlayer::OnLifted() {
  LevelHud().SetStep(false);
  // Must be set before the end of this method: without bubbles the finish handler is called
  // directly, and it returns at once while popping_ is false, which would leave the level stuck in
  // this step.
  popping_ = true;
  pushTarget_ = 0.3f;
  for (PopitMeshDeformerToObject* c : PopitCavities()) c->MakeTheWaxTransparentAtTheEdges();
  const Ref<PopItPlayer> self(this);
  completeShow_ = Tweens::DelayedCall(1.5f, [self] {
    if (!self || !self->popping_) return;
    self->completeShown_ = true;
    LevelHud().ShowCompleteButton([self] {
      if (self) self->OnCompleteButton();
    });
  });
  completeShow_.SetTarget(this);
  if (SubMeshDeformer* bubbles = subMeshDeformer.get()) {
    bubbles->_onFinishEvent.Add(this, &PopItPlayer::SubMeshDeformer_onFinishEvent);
    bubbles->SetColliders();
  } else {
    SubMeshDeformer_onFinishEvent();
  }
}

void PopItPlayer::OnCompleteButton() {
  LevelHud().HideCompleteButton();
  completeShown_ = false;
  if (SubMeshDeformer* bubbles = subMeshDeformer.get()) bubbles->PopAllForms();
}

void PopItPlayer::Form_onPressEvent() {
  if (!popping_) return;
  // Each pop covers a share of what is left, so the steps shrink and the target does not pass 0.4:
  // with a share of 0.1 it goes from 0.3 to 0.31, then 0.319.
  pushTarget_ += (kPushOut - pushTarget_) * PushShare();
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) {
    DOLocalMoveZ(c->transform(), pushTarget_, 0.4f);
  }
}

void PopItPlayer::SubMeshDeformer_onFinishEvent() {
  if (!popping_) return;
  // Cleared first, so a second finish event or a late pop is ignored and the step advances only
  // once.
  popping_ = false;
  Form::onPressEvent.Remove(this, &PopItPlayer::Form_onPressEvent);
  if (subMeshDeformer) {
    subMeshDeformer->_onFinishEvent.Remove(this, &PopItPlayer::SubMeshDeformer_onFinishEvent);
  }
  // The button's delayed show must not come after the step is over.
  completeShow_.Kill();
  completeShown_ = false;
  LevelHud().HideCompleteButton();
  Checkpoint("StepBeforeSetOnFire");
  ++indexOfSteps_;
  NextStep();
}

// Out of the toy: the candle goes back to the holder and the toy moves off, so the candle can
// be shown standing by itself.
void PopItPlayer::LeaveTheToy() {
  // The last pops' push-out must not pull the candle back once it moves off.
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) Tweens::Kill(c->transform());
  if (MeshDeformersHolder) SetCandleParent(MeshDeformersHolder->transform());
  if (Mold && EndPosAfterMold) {
    DOMove(Mold->transform(), EndPosAfterMold->transform().position(), BlendTime());
  }
}

void PopItPlayer::SetTheWickOnFireFunc() {
  LeaveTheToy();
  PourWaxBase::SetTheWickOnFireFunc();
}

// A stand comes under the candle once it stands by itself where it is lit.
void PopItPlayer::MakeChooseStand() {
  LeaveTheToy();
  const float blend = BlendTime();
  MoveCandlesToTheirPoses(blend);
  const Ref<PopItPlayer> self(this);
  Tweens::DelayedCall(blend, [self] {
    // The step is checked again because it may have changed during the blend; a late call must not
    // open the stand choice in another step.
    if (self && self->currentStep() == sandStep::ChooseStand) self->PourWaxBase::MakeChooseStand();
  }).SetTarget(this);
}

void PopItPlayer::SendToAnalytics() {
  WaxLevelSession& s = LevelSession();
  s.DesignEvent("DIYColor", "Popit:" + std::to_string(static_cast<int>(score_.colors)));
  s.DesignEvent("DIYDecorations", "Popit:" + std::to_string(static_cast<int>(score_.decorations)));
  s.DesignEvent("ChoosePopit", std::string(ToString(type)));
}

std::string PopItPlayer::PictureLabel() const {
  return "Popit_" + std::string(ToString(type));
}

CW_REGISTER_COMPONENT(PopItPlayer);

}  // namespace cw
