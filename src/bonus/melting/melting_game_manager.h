#pragma once
// The melting bonus game: the torch comes in, the player melts the turning
// candle down to a puddle, then torch and candle leave, confetti, won.

#include "bonus/rv_game_manager_base.h"
#include "platform/core/ref.h"

namespace cw {

class DottedLineAnimator;
class MeltingCandle;
class Melting_TorchController;
class ParticleSystem;
namespace qel::movement {
class RotatorObject;
}

class MeltingGameManager : public RVGameManagerBase {
  CW_COMPONENT(MeltingGameManager)

 public:
  MeltingGameManager() = default;
  MeltingGameManager(const MeltingGameManager&) = default;

  Ref<MeltingCandle> melitngCandle;
  Ref<Melting_TorchController> torch;
  Ref<GameObject> torchPivot;
  Ref<GameObject> torchInPosition;
  Ref<GameObject> torchOutPosition;
  Ref<GameObject> candleOutPosition;
  Ref<ParticleSystem> lightParticle;
  Ref<DottedLineAnimator> dottedLineAnimator;
  Ref<GameObject> confetti;  // played when the candle has left

  bool StartRVGame() override;
  void SetTorch(Transform& pos, float duration, std::function<void()> onComplete);
  void OnMeltingEnded();

  bool leaving() const noexcept { return leaving_; }

 private:
  void Leave();

  bool leaving_ = false;
};

}  // namespace cw
