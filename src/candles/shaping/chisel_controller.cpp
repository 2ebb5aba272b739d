/*
 * Drags the tool after the pointer and works the blank with it once per frame. Update steps the
 * friction value and moves the tool before it tests the blade, so a cut happens at the position
 * reached in that same frame. The outcome goes through Contact, whose friction target slows the
 * drag from the next frame on. PlayParticles shares lastContactTime and touching_ with Contact,
 * and Update runs down the emission time that PlayParticles fills up.
 */
#include "candles/shaping/chisel_controller.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "candles/shaping/mesh_modifier.h"
#include "platform/core/input.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/fx/effects.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "services/audio/vibration.h"

namespace cw {

CW_REGISTER_COMPONENT(ChiselController);

namespace {
// A contact ends this long after the tool last worked the blank.
constexpr float kContactGap = 0.3f;
}  // namespace

// An index that matches no slot, such as -1, hides every visual; empty slots are skipped.
void ChiselController::ShowVisual(int index) {
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    if (GameObject* r = renderers[i].get()) r->SetActive(static_cast<int>(i) == index);
  }
}

void ChiselController::SetChisel(ChiselType chiselType) {
  switch (chiselType) {
    case ChiselType::None:
      // Only the visuals go: currentShapeIndex_ is kept, so currentShape() still returns the last
      // blade's profile.
      ShowVisual(-1);
      break;
    case ChiselType::Flush:
    case ChiselType::Spike:
    case ChiselType::Round: {
      // Relies on Flush, Spike and Round having the values 1, 2 and 3, which gives the slots 0, 1
      // and 2 in both chiselShapes and renderers.
      const int index = static_cast<int>(chiselType) - 1;
      currentShapeIndex_ = static_cast<std::size_t>(index);
      ShowVisual(index);
      break;
    }
    default:
      throw std::invalid_argument("chiselType: not a chisel kind (" +
                                  std::to_string(static_cast<int>(chiselType)) + ")");
  }
  currentType_ = chiselType;
}

// Leaving paint mode picks the flush blade, whatever kind was in use before painting.
void ChiselController::SetSculptMode() {
  paintMode = false;
  SetChisel(ChiselType::Flush);
}

void ChiselController::SetPaintMode() {
  paintMode = true;
  ShowVisual(3);
}

void ChiselController::SetPaintColor(Color c) {
  paintColor = c;
  if (ParticleSystem* p = paintParticles.get()) p->main.startColor = MinMaxGradient{c, c};
}

void ChiselController::HideChisel() {
  ShowVisual(-1);
  transform().SetPosition(Vec3(0.0f));
}

// Entries stay in the map once made, so there is at most one chip emitter per colour type. The
// contact is timed and counted before the template is looked at, so this works without chips too.
void ChiselController::PlayParticles(const ColorData& colorData) {
  lastContactTime = Time::time();
  if (!touching_) {
    // One soft tap at the start of each contact, not one per ring and frame.
    touching_ = true;
    ++contactCount_;
    Vibration::Instance().Soft();
  }
  auto found = particleProcessors_.find(colorData.colorType);
  if (found != particleProcessors_.end()) {
    // A known colour type only gets its time refilled; it keeps the colour it was created with.
    found->second.currentActiveTime = found->second.fullActiveTime;
    return;
  }
  ParticleSystem* chips = woodParticles.get();
  if (chips == nullptr) return;
  GameObject& copy = Instantiate(chips->gameObject(), chips->transform().parent());
  copy.SetActive(true);
  auto* system = copy.GetComponent<ParticleSystem>();
  for (auto* r : copy.GetComponentsInChildren<ParticleSystemRenderer>(true)) {
    r->material()->SetColor(particleMaterialColorProperty, colorData.color);
  }
  if (system != nullptr) {
    system->main.startColor = MinMaxGradient{colorData.color, colorData.color};
    system->Play();
  }
  // The entry is stored even if the copy has no ParticleSystem; the loops over the map test for
  // that.
  ParticleProcessor processor;
  processor.particleSystem = Ref<ParticleSystem>(system);
  processor.currentActiveTime = processor.fullActiveTime;
  processor.colorData = colorData;
  processor.materialColorProperty = particleMaterialColorProperty;
  particleProcessors_.emplace(colorData.colorType, std::move(processor));
}

// The time has to be zeroed along with the emission, or the next Update would switch the emission
// on again.
void ChiselController::StopWoodParticles() {
  for (auto& [type, p] : particleProcessors_) {
    ParticleSystem* s = p.particleSystem.get();
    if (s != nullptr && (s->isEmitting() || s->isPlaying())) s->emission.enabled = false;
    p.currentActiveTime = 0.0f;
  }
}

void ChiselController::PlayPaintParticles() {
  if (ParticleSystem* p = paintParticles.get(); p != nullptr && !p->isEmitting()) p->Play();
}

void ChiselController::StopPaintParticles() {
  if (ParticleSystem* p = paintParticles.get();
      p != nullptr && (p->isEmitting() || p->isPlaying())) {
    p->Stop();
  }
}

// A coarse test of the blade's position against the enlarged bounds of the blank; whether a ring
// is really cut is up to EditRings.
bool ChiselController::InContact() const {
  const MeshModifier* blank = meshModifier.get();
  const GameObject* blade = chiselBlade.get();
  if (blank == nullptr || blade == nullptr || !blank->configured()) return false;
  const auto* r = blank->GetComponent<MeshRenderer>();
  if (r == nullptr) return false;
  Bounds b = r->bounds();
  b.Expand(chiselHeight * 2.0f);
  return b.Contains(blade->transform().position());
}

void ChiselController::Update() {
  frictionSpeedCalculator.Step();
  Control();
  // Emission is set before the frame's time is taken off. A refill of 0.2 at 0.06 per frame is
  // seen as 0.2, 0.14, 0.08 and 0.02, so it emits for four frames and stops on the fifth.
  for (auto& [type, p] : particleProcessors_) {
    if (ParticleSystem* s = p.particleSystem.get())
      s->emission.enabled = p.currentActiveTime > 0.0f;
    p.currentActiveTime -= Time::deltaTime();
  }
  IsTriggerStay = InContact();
  if (IsTriggerStay) {
    HandleTriggerStay(*meshModifier);
  } else {
    Contact(false);
  }
}

void ChiselController::HandleTriggerStay(MeshModifier& blank) {
  if (paintMode) {
    const Vec3 b = chiselBlade->transform().position();
    blank.PaintRings(b.x, b.y, paintBrushWidth, chiselHeight, paintColor);
    // Painting returns before Contact, so it never raises the friction target.
    return;
  }
  Contact(blank.EditRings(*chiselBlade, chiselWidth, chiselHeight, currentShape().shape));
}

// A miss releases the tool only after kContactGap, so short gaps between cuts do not make the
// friction flicker or count as new contacts. After a cut at 10.0 s, a miss at 10.2 changes
// nothing, while one at 10.4 drops the friction and lets the next PlayParticles start a new
// contact.
void ChiselController::Contact(bool touched) {
  if (touched) {
    frictionSpeedCalculator.targetValue = 1.0f;
    lastContactTime = Time::time();
  } else if (Time::time() - lastContactTime > kContactGap) {
    frictionSpeedCalculator.targetValue = 0.0f;
    touching_ = false;
  }
}

void ChiselController::ResetTheDragSystem() {
  DragTimer = 0.0f;
  drag_.Begin(transform().position(), PlaneNormal.get(), planeY);
}

void ChiselController::Control() {
  if (!IsCanMove) return;
  const bool down = Input::GetMouseButtonDown(0);
  const bool held = Input::GetMouseButton(0);
  // The second case starts a drag for a button that is already down, for example when the press
  // began over the UI or before IsCanMove was set.
  if ((down || (held && !clicked)) && !PlaneDrag::IsPointerOverUIObject()) {
    ResetTheDragSystem();
    frictionSpeedCalculator.Init(0.0f);
    clicked = true;
  }
  if (held && clicked) {
    DragTimer = std::clamp(DragTimer + Time::deltaTime(), 0.0f, 1.0f);
    // While cutting the target is 1, so the default multiplier of 0.3 hands Drag a factor of 0.7;
    // without contact it gets 1.
    const float r =
        std::clamp(frictionSpeedCalculator.targetValue * frictionMultiplier, 0.0f, 1.0f);
    if (auto next = drag_.Drag(transform().position(), 1.0f - r)) {
      transform().SetPosition(glm::clamp(*next, movementClampMin, movementClampMax));
    }
  }
  if (Input::GetMouseButtonUp(0) && clicked) {
    clicked = false;
    frictionSpeedCalculator.targetValue = 0.0f;
    drag_.End();
  }
}

}  // namespace cw
