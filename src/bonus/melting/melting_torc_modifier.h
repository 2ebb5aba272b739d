#pragma once
// The flame tip of the torch: while it touches the candle, the candle melts
// around the melting point.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class MeltingCandle;

class MeltingTorcModifier : public Component {
  CW_COMPONENT(MeltingTorcModifier)

 public:
  MeltingTorcModifier() = default;
  MeltingTorcModifier(const MeltingTorcModifier&) = default;

  Ref<GameObject> target;  // the melting point
  Ref<MeltingCandle> meltingCandle;
  float range = 0.1f;  // melting radius
  // Reach of the flame tip that counts as touching the candle.
  static constexpr float kContactRadius = 0.2f;

  // True when the flame tip touches the candle itself (nothing else melts it).
  bool TouchesCandle() const;

 protected:
  void Update() override;
};

}  // namespace cw
