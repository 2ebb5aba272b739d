#include "candles/dip/dip_candle_particle_handler.h"

#include "platform/core/time.h"
#include "platform/fx/effects.h"

namespace cw {

namespace {

Color WithHue(Color c, float hue) {
  float h = 0, s = 0, v = 0;
  RGBToHSV(c, h, s, v);
  Color out = HSVToRGB(hue, s, v);
  out.a = c.a;
  return out;
}

}  // namespace

void DipCandleParticleHandler::SetParticleColor() {
  ParticleSystem* system = ps.get();
  if (system == nullptr) return;
  float hue = 0, s = 0, v = 0;
  RGBToHSV(ColorEffect, hue, s, v);
  MinMaxGradient& start = system->main.startColor;
  start.colorMin = WithHue(start.colorMin, hue);
  start.colorMax = WithHue(start.colorMax, hue);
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
