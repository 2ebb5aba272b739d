#pragma once
// Base of the shaping game's states: the candle, the processor and the two tools, taken from
// the processor when the state starts.

#include "framework/state/behaviour_process.h"
#include "platform/core/ref.h"

namespace cw {

class ChiselCreator;
class Drell_Candle;
class DrellGameManager;
class TorchController;

class DrellBaseState : public qel::state::BehaviourProcess {
 public:
  Ref<Drell_Candle> DrellCandle;
  Ref<DrellGameManager> drellGameManager;
  Ref<ChiselCreator> chiselCreator;
  Ref<TorchController> torchController;

  void InitState() override;

 protected:
  DrellBaseState() = default;
  DrellBaseState(const DrellBaseState&) = default;

  // The development key that skips to the next state (not in release builds).
  static bool SkipKeyPressed();
};

}  // namespace cw
