/*
 * Runs one poured-wax level, from the pour to the win, as a cursor moving over the sandSteps list.
 * NextStep starts the handler of the step under the cursor; bottle, wick, decoration, lighter and
 * HUD events come back here, and the code that ends a step calls NextStep again. Awake has to
 * gather the cavities and wicks before Start subscribes to them. status_ and cavityDone_ run
 * parallel to cavities_, remaining_ holds the requested colours not poured yet, and the win turns
 * the colours and decorations left over into the score.
 */
#include "waxmold/pour_wax_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "levelflow/game_assets.h"
#include "platform/base/log.h"
#include "platform/camrig/camrig.h"
#include "platform/core/input.h"
#include "platform/fx/effects.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "waxmold/bottle_wax_script.h"
#include "waxmold/dreams/candle_dream_scene_changer.h"
#include "waxmold/lighter_script.h"
#include "waxmold/mesh_deformer_to_object.h"
#include "waxmold/sand_game_decoration.h"
#include "waxmold/stand_creator.h"
#include "waxmold/wick_script.h"

namespace cw {
namespace {

// Colliders without the SetFirePoint tag do not count, and a cavity without a holder counts as
// zero. The sum over the cavities is checked against the wicks and later handed to the lighter.
int FirePositionsOf(const MeshDeformerToObject& cavity) {
  if (!cavity.FirePosHolder) return 0;
  int n = 0;
  for (Collider* c : cavity.FirePosHolder->GetComponentsInChildren<Collider>(true)) {
    if (c->gameObject().CompareTag("SetFirePoint")) ++n;
  }
  return n;
}

}  // namespace

// The lists are cleared first, so a second call does not double them. A missing holder leaves its
// list empty, which CheckTemplate then reports.
void PourWaxBase::Awake() {
  cavities_.clear();
  if (MeshDeformersHolder) {
    for (auto* c : MeshDeformersHolder->GetComponentsInChildren<MeshDeformerToObject>(true)) {
      cavities_.emplace_back(c);
    }
  }
  wicks_.clear();
  if (WicksHolder) {
    for (auto* w : WicksHolder->GetComponentsInChildren<WickScript>(true)) wicks_.emplace_back(w);
  }
  // Both vectors must keep the size of cavities_, because the result of CavityIndex is used as an
  // index into them without a further range check.
  status_.assign(cavities_.size(), 0.0f);
  cavityDone_.assign(cavities_.size(), 0);
}

// References that have gone empty are skipped, so a position in this list equals the one in
// cavities_ only while none is empty. Use CavityIndex to reach status_ and cavityDone_.
std::vector<MeshDeformerToObject*> PourWaxBase::MeshDeformersToObjects() const {
  std::vector<MeshDeformerToObject*> out;
  for (const auto& c : cavities_) {
    if (c) out.push_back(c.get());
  }
  return out;
}

std::vector<WickScript*> PourWaxBase::Wicks() const {
  std::vector<WickScript*> out;
  for (const auto& w : wicks_) {
    if (w) out.push_back(w.get());
  }
  return out;
}

// Gathers every problem instead of stopping at the first. Start only logs them and runs the level
// all the same, so the later steps still need their own null and range checks.
std::vector<std::string> PourWaxBase::CheckTemplate() const {
  std::vector<std::string> errors;
  const std::size_t cavities = cavities_.size();
  if (cavities == 0) errors.push_back("no cavity under MeshDeformersHolder");
  if (wicks_.empty()) errors.push_back("no wick under WicksHolder");
  int fires = 0;
  for (const auto& c : cavities_) {
    if (c) fires += FirePositionsOf(*c);
  }
  // OnFinishToLight takes one wick off per fire position lit, so with 2 wicks and 1 position the
  // count would stop at 1 and the lighting would not end.
  if (fires < static_cast<int>(wicks_.size())) {
    errors.push_back("fewer fire positions (" + std::to_string(fires) + ") than wicks (" +
                     std::to_string(wicks_.size()) + ")");
  }
  if (PosForDisplayTheCandle.size() != cavities) {
    errors.push_back("PosForDisplayTheCandle does not have one pose per cavity");
  }
  if (CandlePos.size() != cavities) errors.push_back("CandlePos does not have one pose per cavity");
  if (sandSteps.empty() || sandSteps.front() != sandStep::Init) {
    errors.push_back("sandSteps must start with Init");
  }
  if (lighters.empty()) errors.push_back("no lighter to choose");
  if (HasChooseStand() && !standCreator) errors.push_back("a stand step without a stand creator");
  return errors;
}

void PourWaxBase::Start() {
  for (const std::string& e : CheckTemplate()) Debug::LogError("Wax level template: " + e, this);
  AddColorHint();
  StartRoutine(StartRoutine_());
}

void PourWaxBase::AddColorHint() {
  // The hint lives with the level and hears the pour while it lasts; it removes itself when the
  // level asks for one colour only, or once the colour it points at is poured.
  GameObject& holder = GameObject::Create("Color Hint", &transform());
  auto& hint = holder.AddComponent<SecondColorScaleAnimationTutorial>();
  // A function rather than a copied list, so the hint sees the request entries as they stand when
  // it asks.
  hint.requestedColors = [] { return LevelHud().RequestEntries(); };
  pourWaxProgress.Add(&hint, &SecondColorScaleAnimationTutorial::OnWaxPouring);
  stopPourWax.Add(&hint, &SecondColorScaleAnimationTutorial::Stop);
  colorHint_ = Ref<SecondColorScaleAnimationTutorial>(hint);
}

// Read from the main camera's brain on each call, since the win sets it to zero. Without a camera
// or brain it is 0 and the waits built on it add no delay.
float PourWaxBase::BlendTime() const {
  if (Camera* cam = Camera::main()) {
    if (auto* brain = cam->GetComponent<CameraBrain>()) return brain->defaultBlendTime();
  }
  return 0.0f;
}

// Swaps the end effect for a squid one on an RV level with the Squid mold; if any asset is
// missing, the effect set in the template stays.
void PourWaxBase::UseSquidConfettiOnVipSquid() {
  if (!LevelSession().IsRvLevel() || moldType != MoldType::Squid || !endLevelEffect) return;
  const GameAssets* assets = GameAssets::IsNull() ? nullptr : GameAssets::Instance();
  if (assets == nullptr || assets->endLevelConfettiBlastSquidGame == nullptr) return;
  const Transform& old = endLevelEffect->transform();
  GameObject& squid = assets->endLevelConfettiBlastSquidGame->Instantiate(old.parent());
  squid.transform().SetPositionAndRotation(old.position(), old.rotation());
  auto* ps = squid.GetComponentInChildren<ParticleSystem>(true);
  // The fresh copy is destroyed here and endLevelEffect is left alone, so the win still has an
  // effect to play.
  if (ps == nullptr) {
    Debug::LogError("The squid confetti has no particle system", this);
    Destroy(&squid);
    return;
  }
  endLevelEffect = Ref<ParticleSystem>(ps);
}

Routine PourWaxBase::StartRoutine_() {
  // Must come before the Stop below, so that the effect which is silenced now is the same one that
  // plays at the end.
  UseSquidConfettiOnVipSquid();
  if (endLevelEffect) endLevelEffect->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  NumberMeshDeformer_ = static_cast<int>(cavities_.size());
  numberOfLightFirePos_ = 0;
  for (std::size_t i = 0; i < cavities_.size(); ++i) {
    MeshDeformerToObject* c = cavities_[i].get();
    if (c == nullptr) continue;
    numberOfLightFirePos_ += FirePositionsOf(*c);
    status_[i] = 0.0f;
    c->onFinishEvent.Add(this, &PourWaxBase::OnFinishTheWax);
    c->onBarDataUpdate.Add(this, &PourWaxBase::MeshDeformer_onBarDataUpdate);
  }
  numOfWicks_ = static_cast<int>(wicks_.size());
  for (const auto& w : wicks_) {
    if (!w) continue;
    w->onFinishEvent.Add(this, &PourWaxBase::OnPutTheWick);
    // Markers stay hidden until their wick's turn, when PutTheWickOnTheCandleFunc shows them one
    // at a time.
    if (GameObject* marker = w->Marker()) marker->SetActive(false);
  }
  if (decorationScript) {
    decorationScript->_onFinishEvent.Add(this, &PourWaxBase::DecorationScript_onFinishEvent);
  }
  // remaining_ shrinks as colours are poured, so the starting number is kept apart in requested_
  // as the divisor for the colour score.
  remaining_ = LevelSession().RequestedColors();
  requested_ = static_cast<int>(remaining_.size());
  if (LevelSession().IsRvLevel()) co_await Wait::Seconds(0.3f);
  // Lets the camera blend run out before the step dots appear and the level kind takes over in
  // InvokeAfterTheStartFunction.
  co_await Wait::Seconds(BlendTime());
  LevelHud().InitDots(numberOfStepsInThisMinigame());
  LevelHud().SetStep(false);
  InvokeAfterTheStartFunction();
}

// A cursor outside the list reads as Nono, so callers can compare steps without checking the range
// themselves.
PourWaxBase::sandStep PourWaxBase::currentStep() const {
  if (indexOfSteps_ < 0 || indexOfSteps_ >= static_cast<int>(sandSteps.size())) {
    return sandStep::Nono;
  }
  return sandSteps[static_cast<std::size_t>(indexOfSteps_)];
}

// Overwrites the list entry under the cursor and does not move the cursor. The next NextStep then
// runs the new step in place of the old one, and HasChooseStand sees the changed list too.
void PourWaxBase::SetCurrentStep(sandStep step) {
  if (indexOfSteps_ >= 0 && indexOfSteps_ < static_cast<int>(sandSteps.size())) {
    sandSteps[static_cast<std::size_t>(indexOfSteps_)] = step;
  }
}

// PourWaxFunc moves the cursor on as soon as it runs, so CreateMoldFunc is called per frame only
// while the cursor rests on PourWax and the pour has not opened yet.
void PourWaxBase::Update() {
  if (currentStep() == sandStep::PourWax && indexOfSteps_ < static_cast<int>(sandSteps.size())) {
    CreateMoldFunc();
  }
}

std::optional<float> PourWaxBase::LowestCandleY() const {
  float lowest = std::numeric_limits<float>::infinity();
  for (const MeshDeformerToObject* cavity : MeshDeformersToObjects()) {
    if (cavity != nullptr) lowest = std::min(lowest, cavity->LowestWorldY());
  }
  // The start value is infinity, so with no cavity to measure the result is empty rather than a
  // made-up height.
  if (!std::isfinite(lowest)) return std::nullopt;
  return lowest;
}

// Searches the whole list, not just what lies ahead, so it stays true after the stand step has
// passed. The lighting relies on that to leave candles where the stand step put them.
bool PourWaxBase::HasChooseStand() const {
  return std::find(sandSteps.begin(), sandSteps.end(), sandStep::ChooseStand) != sandSteps.end();
}

// Passes no callback, so the level does not wait for the interstitial here; FinishLighting, in
// contrast, continues from its callback.
void PourWaxBase::Checkpoint(const std::string& moment) {
  LevelSession().Interstitial(TypeName() + moment, {});
}

// Starts the step under the cursor but does not advance. PourWax and SetTheWickOnFire advance as
// they start; wicks, decorations, cooling and stand advance once they end. A handler that advanced
// at both ends would skip a step.
void PourWaxBase::NextStep() {
  if (indexOfSteps_ < 0 || indexOfSteps_ >= static_cast<int>(sandSteps.size())) {
    Debug::LogError("NextStep past the end of sandSteps (" + std::to_string(indexOfSteps_) + ")",
                    this);
    return;
  }
  switch (sandSteps[static_cast<std::size_t>(indexOfSteps_)]) {
    case sandStep::PourWax:
      PourWaxFunc();
      break;
    case sandStep::PutTheWick:
      PutTheWickOnTheCandleFunc();
      break;
    case sandStep::Decorations:
      PutTheDicorationFunc();
      break;
    case sandStep::WaxCooling:
      WaxCoolingFunc();
      break;
    case sandStep::StepBeforeSetOnFire:
      StepBeforeSetOnFireFunc();
      break;
    case sandStep::SetTheWickOnFire:
      SetTheWickOnFireFunc();
      break;
    case sandStep::Fire:
      FireFunc();
      break;
    case sandStep::ChooseStand:
      MakeChooseStand();
      break;
    // These steps have no handler here, so calling NextStep on them does nothing and leaves the
    // cursor in place.
    case sandStep::Init:
    case sandStep::Nono:
    case sandStep::Dream:
      break;
  }
}

// --- pouring ----------------------------------------------------------------------------

void PourWaxBase::PourWaxFunc() {
  Checkpoint("PourWax");
  if (bottleWax) bottleWax->gameObject().SetActive(true);
  // The HUD keeps these callbacks and may call them after the level is gone, so they hold a
  // checked reference instead of a bare this.
  const Ref<PourWaxBase> self(this);
  std::vector<WaxColor> options = LevelSession().ColorCatalogue();
  // With an empty catalogue the bar offers just the colours the level asks for.
  if (options.empty()) options = remaining_;
  LevelHud().ShowColorBar(
      options,
      [self](const WaxColor& c) {
        if (self) self->SetWaxColor(c);
      },
      [self] {
        if (self) self->UIWaxColorBar_onClickToFinishEvent();
      });
  LevelHud().ShowRequest(remaining_, true);
  LevelHud().SetStep(true);
  LevelHud().SetStep(false);
  StartRoutine(WaitForFirstPour());
  // Advances already at the start, which is why OnFinishTheWax calls NextStep without touching the
  // cursor. During the pour currentStep therefore names the step after it.
  ++indexOfSteps_;
}

Routine PourWaxBase::WaitForFirstPour() {
  co_await Wait::Seconds(1.0f);
  // Tests for a held button, so a press begun during the first second still counts if the finger
  // is down when the second ends.
  co_await Wait::Until([] { return Input::GetMouseButton(0); });
  LevelHud().ShowProgress(true);
}

void PourWaxBase::SetWaxColor(const WaxColor& color) {
  if (bottleWax) {
    bottleWax->colorType = color.colorType;
    bottleWax->SetColor(color.color);
  }
  pendingColor_ = color;
  // Restarts the count of reports for the new colour. A colour swapped for another before its
  // second report is not ticked off.
  pendingReports_ = 0;
}

int PourWaxBase::CavityIndex(const MeshDeformerToObject* cavity) const {
  for (std::size_t i = 0; i < cavities_.size(); ++i) {
    if (cavities_[i].get() == cavity) return static_cast<int>(i);
  }
  return -1;
}

void PourWaxBase::MeshDeformer_onBarDataUpdate(float value, MeshDeformerToObject* cavity) {
  const int i = CavityIndex(cavity);
  // A finished cavity's late reports are dropped; otherwise one could overwrite the 100 that
  // OnFinishTheWax stored.
  if (i < 0 || cavityDone_[static_cast<std::size_t>(i)]) return;
  status_[static_cast<std::size_t>(i)] = value;
  float sum = 0.0f;
  for (float s : status_) sum += s;
  // The mean over the cavities: with two of them at 100 and 50 the bar shows 75.
  progress_ = status_.empty() ? 0.0f : sum / static_cast<float>(status_.size());
  pourWaxProgress.Invoke(progress_);
  LevelHud().SetProgress(progress_);
  LevelHud().SetFinishButtonFor(progress_);
  // A chosen colour counts on the second report after it was chosen (the wax has landed).
  if (pendingReports_ >= 0 && ++pendingReports_ >= 2) {
    pendingReports_ = -1;
    auto it = std::find_if(remaining_.begin(), remaining_.end(), [this](const WaxColor& c) {
      return c.colorType == pendingColor_.colorType;
    });
    if (it != remaining_.end()) {
      LevelHud().TickRequest(it->colorType);
      // One entry goes per chosen colour, so a colour asked for twice has to be chosen twice to
      // clear both.
      remaining_.erase(it);
    }
  }
}

void PourWaxBase::UIWaxColorBar_onClickToFinishEvent() {
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) c->Autocomplete();
}

void PourWaxBase::OnFinishTheWax(MeshDeformerToObject* cavity) {
  const int i = CavityIndex(cavity);
  // The done flag lets each cavity lower NumberMeshDeformer_ once, even if its finish event
  // arrives again.
  if (i < 0 || cavityDone_[static_cast<std::size_t>(i)]) return;
  cavityDone_[static_cast<std::size_t>(i)] = 1;
  status_[static_cast<std::size_t>(i)] = 100.0f;
  cavity->onFinishEvent.Remove(this, &PourWaxBase::OnFinishTheWax);
  // The bottle stays in use until the last cavity is full; after that the 1.6 seconds pass before
  // the next step opens.
  if (--NumberMeshDeformer_ > 0) return;
  if (bottleWax) bottleWax->SetOff();
  stopPourWax.Invoke();
  Tweens::DelayedCall(1.6f, [this] {
    Checkpoint("OnFinishPouringTheWax");
    NextStep();
  }).SetTarget(this);
}

// --- wicks ------------------------------------------------------------------------------

void PourWaxBase::PutTheWickOnTheCandleFunc() {
  LevelHud().HideRequest();
  if (currWick_ >= static_cast<int>(wicks_.size()) ||
      !wicks_[static_cast<std::size_t>(currWick_)]) {
    Debug::LogError("No wick to place", this);
    return;
  }
  WickScript& wick = *wicks_[static_cast<std::size_t>(currWick_)];
  wick.Init();
  if (GameObject* marker = wick.Marker()) marker->SetActive(true);
  // Several wicks share one step, so the HUD step calls are made for the last of them only: with 3
  // wicks, when currWick_ is 2.
  if (numOfWicks_ == currWick_ + 1) {
    LevelHud().SetStep(true);
    LevelHud().SetStep(false);
  }
}

void PourWaxBase::OnPutTheWick() {
  if (currWick_ >= static_cast<int>(wicks_.size())) return;
  WickScript* wick = wicks_[static_cast<std::size_t>(currWick_)].get();
  LevelHud().ShowSticker();
  if (wick != nullptr) {
    // The wick becomes a child of its own cavity, or of the first one if it names none, so that it
    // travels along when the candle is moved for display and lighting.
    Transform* parent = wick->meshDeformer                   ? &wick->meshDeformer->transform()
                        : !cavities_.empty() && cavities_[0] ? &cavities_[0]->transform()
                                                             : nullptr;
    if (parent != nullptr) wick->transform().SetParent(parent, true);
    wick->onFinishEvent.Remove(this, &PourWaxBase::OnPutTheWick);
  }
  // While wicks remain the cursor stays put, so NextStep enters the same step again with the next
  // wick.
  if (currWick_ + 1 < numOfWicks_) {
    ++currWick_;
    NextStep();
    return;
  }
  Checkpoint("PutTheWick");
  ++indexOfSteps_;
  NextStep();
}

// --- decorations ------------------------------------------------------------------------

void PourWaxBase::PutTheDicorationFunc() {
  LevelHud().SetStep(true);
  LevelHud().SetStep(false);
  // A skipped step goes through the normal finish, so the checkpoint and the advance still happen.
  // Nothing is added to decorationsOffered_, and MakeWin gives full marks when nothing was
  // offered.
  if (LevelSession().CurrentLevel() <= 0 || !decorationScript) {
    DecorationScript_onFinishEvent();
    return;
  }
  decorationScript->SetOn();
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) {
    // Counts the free spots before the player fills any; MakeWin counts those still free and
    // scores the difference.
    decorationsOffered_ += static_cast<int>(c->GetDecorationsPositions().size());
  }
}

void PourWaxBase::DecorationScript_onFinishEvent() {
  if (decorationScript) decorationScript->SetOff();
  Tweens::DelayedCall(0.6f, [this] {
    Checkpoint("Decorations");
    ++indexOfSteps_;
    NextStep();
  }).SetTarget(this);
}

// --- cooling and stand --------------------------------------------------------------------

void PourWaxBase::WaxCoolingFunc() {
  cooled_ = 0;
  const std::vector<MeshDeformerToObject*> cavities = MeshDeformersToObjects();
  for (std::size_t i = 0; i < cavities.size(); ++i) {
    Ref<MeshDeformerToObject> cavity(cavities[i]);
    // The cavity at the end of the list moves the level on, whether or not the others have
    // finished cooling.
    const bool last = i + 1 == cavities.size();
    cavities[i]->WaxCooling([this, i, cavity, last] {
      if (i == 0) Checkpoint("WaxCooling");
      if (!cavity) return;
      const GameObject* pose =
          i < PosForDisplayTheCandle.size() ? PosForDisplayTheCandle[i].get() : nullptr;
      // Without a display pose the candle stays where it is, and the last one advances at once
      // instead of after its one-second move.
      if (pose == nullptr) {
        if (last) {
          ++indexOfSteps_;
          NextStep();
        }
        return;
      }
      DORotateQuaternion(cavity->transform(), pose->transform().rotation(), 1.0f);
      DOMove(cavity->transform(), pose->transform().position(), 1.0f).OnComplete([this, last] {
        if (!last) return;
        ++indexOfSteps_;
        NextStep();
      });
    });
  }
  if (cavities.empty()) {
    ++indexOfSteps_;
    NextStep();
  }
}

void PourWaxBase::MakeChooseStand() {
  const Ref<PourWaxBase> self(this);
  const Ref<StandCreator> creator = standCreator;
  std::vector<WaxBarOption> options = creator ? creator->Options() : std::vector<WaxBarOption>{};
  if (creator) creator->BeginChoosing();
  LevelHud().SetStandOkVisible(false);
  LevelHud().ShowStandBar(
      options,
      [creator](int index) {
        // Bar positions start at 0 and the stand types offered at 1, so the first button gives
        // StandType 1. A negative index selects nothing.
        if (creator && index >= 0) creator->OnObjectSelected(static_cast<StandType>(index + 1));
      },
      [self] {
        if (self) self->OnStandOkButtonClicked();
      });
  // The first stand the player may use comes in by itself after a moment.
  if (creator) {
    Tweens::DelayedCall(0.5f, [creator] {
      if (creator) creator->OnObjectSelected(creator->FirstUnlocked());
    }).SetTarget(this);
  }
}

void PourWaxBase::OnStandOkButtonClicked() {
  // A tap that arrives in another step is ignored, as it would otherwise advance the cursor past a
  // step that has not been played.
  if (currentStep() != sandStep::ChooseStand) return;
  LevelHud().HideStandBar();
  Tweens::DelayedCall(0.6f, [this] {
    Checkpoint("ChooseStand");
    ++indexOfSteps_;
    NextStep();
  }).SetTarget(this);
}

// --- lighting ---------------------------------------------------------------------------

void PourWaxBase::SetTheWickOnFireFunc() {
  // Advances before the lighting begins, so the NextStep in OnFinishToLight runs the step that
  // follows it.
  ++indexOfSteps_;
  LevelHud().SetStep(true);
  LevelHud().SetStep(false);
  const float blend = BlendTime();
  // Candles move for the lighting only in levels without a stand step, and they take as long as
  // the camera blend so both arrive together.
  if (!HasChooseStand()) {
    MoveCandlesToTheirPoses(blend);
    if (CamPos) CamPos->SetActive(true);
  }
  StartRoutine(LightingSetUp());
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) {
    // Takes the collider on the cavity's own object only; those on its child objects keep their
    // state.
    if (auto* collider = c->GetComponent<Collider>()) collider->SetEnabled(false);
  }
}

void PourWaxBase::MoveCandlesToTheirPoses(float seconds) {
  const std::vector<MeshDeformerToObject*> cavities = MeshDeformersToObjects();
  // Stops at the shorter of the two lists, so a candle without a pose stays where it is.
  for (std::size_t i = 0; i < cavities.size() && i < CandlePos.size(); ++i) {
    if (!CandlePos[i]) continue;
    DOMove(cavities[i]->transform(), CandlePos[i]->transform().position(), seconds)
        .SetEase(Ease::InOutSine);
    DORotateQuaternion(cavities[i]->transform(), CandlePos[i]->transform().rotation(), seconds)
        .SetEase(Ease::InOutSine);
  }
}

Routine PourWaxBase::LightingSetUp() {
  co_await Wait::Seconds(BlendTime());
  if (!HasChooseStand()) {
    // A dreaming level is lit in its dream scene.
    if (!CandleDreamSceneChanger::IsNull())
      CandleDreamSceneChanger::Instance().SetToDreamSceneIfHas(0.0f);
    co_await Wait::Seconds(0.4f);
  }
  ShowLighterBar();
}

void PourWaxBase::ShowLighterBar() {
  std::vector<WaxBarOption> options;
  for (const LighterOption& l : lighters) options.push_back(l.option);
  const Ref<PourWaxBase> self(this);
  LevelHud().ShowLighterBar(options, [self](int index) {
    if (self) self->ChooseLighter(index);
  });
}

// Replaces the current lighter with a copy of the chosen template. An index out of range or an
// option without a template leaves the bar open for another choice.
void PourWaxBase::ChooseLighter(int index) {
  if (index < 0 || index >= static_cast<int>(lighters.size()) ||
      lighters[static_cast<std::size_t>(index)].lighterTemplate == nullptr) {
    return;
  }
  LevelHud().HideLighterBar();
  LighterScript* old = lighterScript.get();
  // The new lighter takes the old one's place in the hierarchy, or hangs under the level if there
  // was none.
  Transform* parent = old != nullptr ? old->transform().parent() : &transform();
  GameObject& made = lighters[static_cast<std::size_t>(index)].lighterTemplate->Instantiate(parent);
  auto* fresh = made.GetComponentInChildren<LighterScript>(true);
  if (fresh == nullptr) {
    Debug::LogError("The chosen lighter has no LighterScript", this);
    return;
  }
  if (old != nullptr) {
    old->SetOffLighter();
    // The values must be passed on before the new lighter is sent to its position below; the old
    // one stays for a second after being switched off.
    old->SetLighterValues(*fresh);
    Destroy(&old->gameObject(), 1.0f);
  }
  lighterScript = Ref<LighterScript>(fresh);
  fresh->SetLighterToLightPosition(numberOfLightFirePos_, 0.8f, true);
  fresh->onFinishEvent.Add(this, &PourWaxBase::OnFinishToLight);
}

void PourWaxBase::OnFinishToLight(GameObject* firePosition) {
  // numOfWicks_ serves as a countdown from here on, so after the lighting it is 0 and
  // wicks_.size() is the real count. With 2 wicks and 3 fire positions the second flame ends the
  // step, and the flag turns away a third.
  if (lightingDone_ || numOfWicks_ <= 0 || firePosition == nullptr) return;
  // Every wick lit once ends the lighting, whatever fire positions are left.
  --numOfWicks_;
  Vibration::Instance().Rigid();
  if (fireWickEffect != nullptr) {
    GameObject& flame = fireWickEffect->Instantiate(&firePosition->transform());
    if (auto* ps = flame.GetComponentInChildren<ParticleSystem>()) ps->Play();
  }
  if (numOfWicks_ > 0) return;
  lightingDone_ = true;
  LightTheWax();
  AfterWeLightTheCandleLightsEffect();
  if (endLevelEffect) endLevelEffect->Play();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Confetti);
  Tweens::DelayedCall(1.5f, [this] {
    // Runs the step after the lighting, such as Fire, before the level goes on to the win directly
    // or through the dream.
    NextStep();
    if (CandleDreamSceneChanger::ChangingToDreamScene) {
      StartRoutine(ShowDreamThenFinish());
    } else {
      FinishLighting();
    }
  }).SetTarget(this);
}

void PourWaxBase::LightTheWax() {
  if (litWaxShader.empty()) return;
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) {
    auto* renderer = c->GetComponent<MeshRenderer>();
    if (renderer == nullptr) continue;
    // Its colour and painted wax stay; the burning look takes over.
    if (const std::shared_ptr<Material> wax = renderer->material()) wax->SetShader(litWaxShader);
  }
}

Routine PourWaxBase::ShowDreamThenFinish() {
  // The dream is shown for a while once its scene holds the candle, however long it took.
  co_await Wait::Until([] { return CandleDreamSceneChanger::DreamSceneReady; });
  co_await Wait::Seconds(kDreamShowSeconds);
  FinishLighting();
}

void PourWaxBase::FinishLighting() {
  const std::string vip = LevelSession().IsRvLevel() ? "VIP LEVEL " : "";
  const Ref<PourWaxBase> self(this);
  // The win waits for the interstitial's callback, and is dropped if the level has been destroyed
  // by then.
  LevelSession().Interstitial(vip + "OnFinishToLight " + TypeName(), [self] {
    if (self) self->MakeWin();
  });
}

void PourWaxBase::FireFunc() {
  LevelHud().SetStep(true);
}

// --- the win ----------------------------------------------------------------------------

void PourWaxBase::MakeWin() {
  // Guards against a second call, which would report the win and send the analytics twice.
  if (won_) return;
  won_ = true;
  int left = 0;
  for (MeshDeformerToObject* c : MeshDeformersToObjects()) {
    left += static_cast<int>(c->GetDecorationsPositions().size());
  }
  const int offered = decorationsOffered_;
  float decorations =
      offered <= 0 ? 100.0f
                   : static_cast<float>(offered - left) / static_cast<float>(offered) * 100.0f;
  // Above a tenth the decoration score is rounded up to full: 20 spots with 17 left give 15 and so
  // 100, while 19 left give 5 and stay 5. The colour score below is not rounded up: 4 asked and 1
  // missing give 75.
  if (decorations > 10.0f) decorations = 100.0f;
  // Divided by the colours actually asked for; a level that asks none has nothing to miss.
  const float colors =
      requested_ <= 0
          ? 100.0f
          : (1.0f - static_cast<float>(remaining_.size()) / static_cast<float>(requested_)) *
                100.0f;
  score_ = WaxScore{decorations, colors, GetCreativityScore()};
  LevelSession().Win(score_, 100);
  SendToAnalytics();
  Tweens::DelayedCall(0.5f, [this] {
    Vibration::Instance().Light();
    if (EndLevelCamPos) EndLevelCamPos->SetActive(true);
    TakeAPicture();
    if (Camera* cam = Camera::main()) {
      if (auto* brain = cam->GetComponent<CameraBrain>()) brain->SetDefaultBlendTime(0.0f);
    }
  }).SetTarget(this);
}

void PourWaxBase::TakeAPicture() {
  if (!WallPictureCamPos) return;
  // The picture is aimed at the mean position of the candles, so several of them are framed around
  // their middle.
  Vec3 centre(0.0f);
  const std::vector<MeshDeformerToObject*> cavities = MeshDeformersToObjects();
  for (MeshDeformerToObject* c : cavities) centre += c->transform().position();
  if (!cavities.empty()) centre /= static_cast<float>(cavities.size());
  const Vec3 from = WallPictureCamPos->transform().position();
  const Vec3 dir = centre - from;
  // Normalising a zero-length direction would give an invalid rotation, so when the camera stands
  // at the centre its own rotation is used.
  const Quat rotation = glm::length(dir) > 1e-5f
                            ? glm::quatLookAtLH(glm::normalize(dir), Vec3(0, 1, 0))
                            : WallPictureCamPos->transform().rotation();
  LevelSession().TakePicture(PictureLabel(), from, rotation, 70.0f);
}

std::string PourWaxBase::PictureLabel() const {
  return std::string("WaxMoldCandle_") + std::string(MoldTypeName(moldType));
}

Transform* PourWaxBase::GetMoveObject() {
  return transform().parent();
}

}  // namespace cw
