/*
 * Scales a liquid object's height after a smoothed melting ratio. Particle hits only set the
 * calculator's target; Update steps the calculator, applies its value and starts the splash once
 * the candle has failed.
 */
#include "bonus/melting/melted_candle_liquid.h"

#include <algorithm>

#include "bonus/melting/melting_candle.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/tween/tween.h"

namespace cw {

void MeltedCandleLiquid::Start() {
  if (!meltingCandle || !meltingCandle->failLevel) return;
  // With the defaults endScale becomes 1.05 / 0.6 = 1.75, so a ratio of 0.6 gives a height of 0.05
  // + 0.6 * 1.7 = 1.07.
  if (meltingCandle->failProgress > 0.0f) {
    // The pool brims over just as the candle fails.
    endScale = regularScale / meltingCandle->failProgress;
  } else {
    Debug::LogWarning("MeltedCandleLiquid: a fail level needs a fail threshold above 0", this);
  }
}

void MeltedCandleLiquid::OnParticleCollision(GameObject&) {
  if (!meltingCandle) return;
  float target = meltingCandle->MappedProgress();
  // On a fail level the target stops at the threshold, however far the melting goes on.
  if (meltingCandle->failLevel)
    target = std::clamp(target, 0.0f, std::max(meltingCandle->failProgress, 0.0f));
  speedCalculator.targetValue = target;
}

void MeltedCandleLiquid::SetLiquid(float ratio) {
  if (!liquid) return;
  Vec3 scale = liquid->transform().localScale();
  scale.y = startScale + std::clamp(ratio, 0.0f, 1.0f) * (endScale - startScale);
  liquid->transform().SetLocalScale(scale);
}

void MeltedCandleLiquid::MakeSplash() {
  // Update calls this on every frame after the failure, so the flag lets only the first call
  // through.
  if (_isAlreadyFailed) return;
  _isAlreadyFailed = true;
  if (animator) animator->SetEnabled(true);
  std::vector<Ref<GameObject>> objects = splashObjects;
  Tweens::DelayedCall(particleDelay, [objects] {
    for (const Ref<GameObject>& o : objects) {
      if (o) o->SetActive(true);
    }
  }).SetTarget(*this);
}

void MeltedCandleLiquid::Update() {
  speedCalculator.Step();
  SetLiquid(speedCalculator.CurrentValue());
  if (meltingCandle && meltingCandle->IsFailed) MakeSplash();
}

CW_REGISTER_COMPONENT(MeltedCandleLiquid);

}  // namespace cw
