#pragma once
// The drips and splash of a candle lifted out of a pool, in the pool's colour.

#include "platform/core/object.h"

namespace cw {

class ParticleSystem;

class DipCandleParticleHandler : public Component {
  CW_COMPONENT(DipCandleParticleHandler)

 public:
  DipCandleParticleHandler() = default;
  DipCandleParticleHandler(const DipCandleParticleHandler&) = default;

  Ref<ParticleSystem> ps;
  Color ColorEffect = Color::white();

  // The start colours take the hue of ColorEffect, keeping their own saturation, value and alpha.
  void SetParticleColor();
  void Play();
  void Stop();
  // Plays now and stops after `seconds` (a later splash restarts the count).
  void Splash(Color color, float seconds);

 protected:
  void Update() override;

 private:
  float stopIn_ = -1.0f;
};

}  // namespace cw
