/*
 * While the finger is held and Play is true, Update keeps the flame on and tests each candle's
 * fire point against a sphere round firePos. A candle it reaches takes the next gradient colour,
 * and onLit passes the news on. GradientInit must run after GradientColor changes, because
 * NextColor reads the built gradient.
 */
#include "candles/runner/runner_candle_lightning_control.h"

#include "candles/runner/runner_candle_cotrol.h"
#include "common/roll_candle_gradient_handler.h"
#include "platform/core/input.h"
#include "platform/physics/collider.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw {

void RunnerCandleLightningControl::GradientInit() {
  gradient_ = RollCandleGradientHandler::Build(GradientColor);
}

Color RunnerCandleLightningControl::NextColor() {
  const Color c = gradient_.Evaluate(gradientTimer);
  // A fixed step per candle, so a row of candles walks the gradient whatever the frame rate.
  gradientTimer += factorGradient * colorStep;
  // With the default step the timer goes 0, 0.12 and so on up to 1.08, then turns back to 0.96.
  if (gradientTimer > 1.0f) factorGradient = -1.0f;
  if (gradientTimer < 0.0f) factorGradient = 1.0f;
  return c;
}

void RunnerCandleLightningControl::SetFlame(bool on) {
  // Update calls this each frame; only a change may start or stop the sounds.
  if (flameOn_ == on) return;
  flameOn_ = on;
  qel::audio::Manager& audio = qel::audio::Manager::Instance();
  if (on) audio.PlaySound(qel::audio::Manager::Sound::LighterGasSet);
  audio.PlaySoundLoop(qel::audio::Manager::Sound::LighterGasOn, on);
  if (GameObject* fx = fireEffect.get()) fx->SetActive(on);
}

void RunnerCandleLightningControl::Update() {
  if (!Input::GetMouseButton(0) || !Play) {
    SetFlame(false);
    return;
  }
  SetFlame(true);
  GameObject* fire = firePos.get();
  if (fire == nullptr) return;
  const Vec3 at = fire->transform().position();
  for (const Ref<RunnerCandleCotrol>& ref : candles) {
    RunnerCandleCotrol* candle = ref.get();
    SphereCollider* point = candle != nullptr ? candle->firePoint.get() : nullptr;
    if (point == nullptr || !point->isActiveAndEnabled() || !point->OverlapsSphere(at, radius))
      continue;
    // NextColor moves the timer even if Light refuses; the disabled fire point keeps lit candles
    // from getting here.
    if (!candle->Light(NextColor())) continue;
    Vibration::Instance().Light();
    if (onLit) onLit(*candle);
  }
}

CW_REGISTER_COMPONENT(RunnerCandleLightningControl);

}  // namespace cw
