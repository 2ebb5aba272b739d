#pragma once
// The torch of the smoothing step: dragged like the chisel, it melts the blank's high rings
// toward their neighbours instead of cutting. It flies in from its spawn point and back.

#include "candles/shaping/chisel_controller.h"

namespace cw {

class TorchController : public ChiselController {
  CW_COMPONENT(TorchController)
 public:
  TorchController() = default;
  TorchController(const TorchController&) = default;

  Ref<GameObject> gamePoint;
  Ref<GameObject> spawnPoint;
  float movementTimeToGetInAndOut = 0.5f;
  bool finishButtonHasAppeared = false;
  AnimationCurve burnerShape;
  float brushHeight = 0.1f;

  void SetIn();
  void SetOut();

 protected:
  void HandleTriggerStay(MeshModifier& blank) override;
};

}  // namespace cw
