#pragma once
// A coloured wax pool: its colour comes from its wax surface, and it makes the shells
// of that colour.

#include "candles/dip/dip_candle_layer.h"

namespace cw {

class BoxCollider;

class DipCandleColorLayer : public DipCandleLayer {
  CW_COMPONENT(DipCandleColorLayer)

 public:
  DipCandleColorLayer() = default;
  DipCandleColorLayer(const DipCandleColorLayer&) = default;

  Ref<GameObject> WaterColor;
  Ref<GameObject> glowEffect;
  Ref<GameObject> currLayer;
  bool playerEnteredThePool = false;
  // Height of a shell before it is scaled (the shell's own y scale).
  float shellHeight = 1.0f;

  GameObject* getLayer(float raduis) override;
  Vec3 getLayerSize() const override;

  // The pool's box (its z size is the pool's length).
  BoxCollider* box() const;
  float nearEdgeZ() const;
  float farEdgeZ() const;
  // Child 0: the border that turns red for a missed pool and green for a dipped one.
  void SetBorderColor(Color color);
  // Reads the pool colour from the wax surface's "_DeepWaterColor".
  void ReadColor();

 protected:
  void Awake() override { ReadColor(); }
};

}  // namespace cw
