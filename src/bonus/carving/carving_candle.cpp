/*
 * Runs the sides as a chain of callbacks: StartCarving prepares the side at CurrentCarvingIndex
 * and listens for its end, OnEnded sends the knife on, and HandleNextSide raises the index and
 * starts again. When no side is left, EndCarving closes the chain through over_, which also turns
 * later StartCarving calls away.
 */
#include "bonus/carving/carving_candle.h"

#include <cmath>

#include "bonus/carving/carving_side_processor.h"
#include "bonus/carving/carving_side_processor_with_tool.h"
#include "platform/base/log.h"
#include "platform/fx/effects.h"
#include "platform/tween/tween.h"

namespace cw {

CarvingSideProcessor* CarvingCandle::SideAt(int index) const {
  if (index < 0 || index >= static_cast<int>(carvingSideProcessors.size())) return nullptr;
  return carvingSideProcessors[static_cast<std::size_t>(index)].get();
}

void CarvingCandle::StartCarving() {
  if (over_) return;
  CarvingSideProcessor* side = SideAt(CurrentCarvingIndex);
  if (side == nullptr) {
    // No side to carve (an empty list, or one destroyed): carving is over rather than stuck.
    if (carvingSideProcessors.empty()) Debug::LogWarning("CarvingCandle: no sides to carve", this);
    EndCarving();
    return;
  }
  CurrentSide = Ref<CarvingSideProcessor>(side);
  const float wait = side->Initialize();
  side->OnEnded.Add(this, &CarvingCandle::OnEnded);
  Ref<CarvingSideProcessor> s(side);
  // The side becomes playable only after the time its preparation asked for. It can be ended by
  // MakeEnd during that wait, and must not be set playing again then.
  Tweens::DelayedCall(wait, [s] {
    if (s && !s->ended()) s->IsPlaying = true;
  }).SetTarget(*this);
}

void CarvingCandle::OnEnded() {
  CarvingSideProcessor* side = CurrentSide.get();
  if (side == nullptr) {
    HandleNextSide();
    return;
  }
  side->OnEnded.Remove(this, &CarvingCandle::OnEnded);
  const float wait = MoveKnifeOn(*side);
  Ref<CarvingCandle> self(this);
  Tweens::DelayedCall(wait, [self] {
    if (self) self->HandleNextSide();
  }).SetTarget(*this);
}

// Runs before HandleNextSide raises the index, so the side to come is at CurrentCarvingIndex + 1.
float CarvingCandle::MoveKnifeOn(const CarvingSideProcessor& side) {
  if (!side.hasTool() || !knife) return 0.0f;
  Transform& k = knife->transform();
  const auto* next =
      dynamic_cast<const CarvingSideProcessorWithTool*>(SideAt(CurrentCarvingIndex + 1));
  if (next != nullptr && next->toolStartPosition) {
    const Vec3 to = next->toolStartPosition->transform().position();
    const float distance = glm::distance(k.position(), to);
    // Time and jump height grow with the distance: 2 units take 1 second with a jump of 0.2, while
    // 0.01 units give 0.005 seconds and count as already there.
    const float duration = 0.5f * distance;
    if (std::abs(duration) <= 0.01f) return 0.0f;
    DOJump(k, to, 0.1f * distance, 1, duration);
    return duration;
  }
  // No knife side with a start point follows, so the knife leaves. The second is waited even when
  // knifeOutPosition is not set.
  if (knifeOutPosition) DOMove(k, knifeOutPosition->transform().position(), 1.0f);
  return 1.0f;
}

void CarvingCandle::HandleNextSide() {
  ++CurrentCarvingIndex;
  if (CurrentCarvingIndex < static_cast<int>(carvingSideProcessors.size())) {
    CanTap = true;
    StartCarving();
    return;
  }
  EndCarving();
}

void CarvingCandle::EndCarving() {
  if (over_) return;
  // Set before the event is raised, so a listener that calls back into the candle finds it already
  // over.
  over_ = true;
  CanTap = false;
  CurrentSide = Ref<CarvingSideProcessor>();
  CarvingEnded.Invoke();
}

void CarvingCandle::Light() {
  if (!fireParticle) return;
  fireParticle->SetActive(true);
  for (ParticleSystem* p : fireParticle->GetComponentsInChildren<ParticleSystem>()) p->Play();
}

CW_REGISTER_COMPONENT(CarvingCandle);

}  // namespace cw
