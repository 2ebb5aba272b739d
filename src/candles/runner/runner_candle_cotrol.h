#pragma once
// One candle on the runner's table: grey until the flame lights it, then in the course's
// colour with its own little flame. It notices when the burner passes it.

#include "platform/core/object.h"

namespace cw {

class SphereCollider;

class RunnerCandleCotrol : public Component {
  CW_COMPONENT(RunnerCandleCotrol)

 public:
  RunnerCandleCotrol() = default;
  RunnerCandleCotrol(const RunnerCandleCotrol&) = default;

  bool isLit = false;
  Ref<GameObject> Player_;
  bool shouldUpdate = true;
  // The fire point over the wick (its collider is tagged "SetFirePoint").
  Ref<SphereCollider> firePoint;
  Ref<GameObject> flame;

  // Child 0 carries the candle's look.
  void changeColor(Color color);
  // Lights it once: colour, flame, a little bounce; false when it was lit already.
  bool Light(Color color);

 protected:
  void Update() override;
};

}  // namespace cw
