#pragma once
// The pool of melted wax under the candle: it rises with the candle's melting,
// as the drips reach it; on a fail level it overflows with a splash.

#include <vector>

#include "framework/ui/speed_calculator.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/fx/effects.h"

namespace cw {

class Animator;
class MeltingCandle;

class MeltedCandleLiquid : public Component, public ParticleCollisionListener {
  CW_COMPONENT(MeltedCandleLiquid)

 public:
  MeltedCandleLiquid() = default;
  MeltedCandleLiquid(const MeltedCandleLiquid&) = default;

  Ref<MeltingCandle> meltingCandle;
  qel::SpeedCalculator speedCalculator;
  Ref<GameObject> liquid;
  float startScale = 0.05f;
  float endScale = 1.0f;
  Ref<Animator> animator;
  std::vector<Ref<GameObject>> splashObjects;
  float regularScale = 1.05f;
  float particleDelay = 0.7f;

  // The pool's height scale for a melting ratio (clamped to 0..1).
  void SetLiquid(float ratio);
  void MakeSplash();
  // A drip reached the pool: it rises towards what has melted so far.
  void OnParticleCollision(GameObject& other) override;
  bool splashed() const noexcept { return _isAlreadyFailed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool _isAlreadyFailed = false;
};

}  // namespace cw
