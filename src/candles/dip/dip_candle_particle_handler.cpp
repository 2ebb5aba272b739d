/*
 * Tints and plays a particle system, and stops it after a countdown that Update runs down. A
 * negative stopIn_ means no stop is pending, so a plain Play goes on until Stop is called.
 */
#include "candles/dip/dip_candle_particle_handler.h"

#include "common/particle_hue.h"
#include "platform/core/time.h"
#include "platform/fx/effects.h"

namespace cw {

void DipCandleParticleHandler::SetParticleColor() {
  if (ParticleSystem* system = ps.get()) TakeHue(*system, ColorEffect);
}

void DipCandleParticleHandler::Play() {
  if (ParticleSystem* system = ps.get()) system->Play();
}

void DipCandleParticleHandler::Stop() {
  stopIn_ = -1.0f;
  if (ParticleSystem* system = ps.get()) system->Stop();
}

void DipCandleParticleHandler::Splash(Color color, float seconds) {
  ColorEffect = color;
  // The hue is applied before playing, so new particles start in the pool's colour.
  SetParticleColor();
  Play();
  stopIn_ = seconds;
}

void DipCandleParticleHandler::Update() {
  if (stopIn_ < 0.0f) return;
  stopIn_ -= Time::deltaTime();
  if (stopIn_ <= 0.0f) Stop();
}

CW_REGISTER_COMPONENT(DipCandleParticleHandler);

}  // namespace cw
