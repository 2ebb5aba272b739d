#pragma once
// The carving bonus game: after a second the candle's sides are carved in turn;
// when the last is done the candle is lit, the camera turns to the end view and,
// unless this is a fail level, confetti plays and the game is won.

#include "bonus/rv_game_manager_base.h"
#include "platform/core/ref.h"

namespace cw {

class CarvingCandle;

class RV_CarvingGameManager : public RVGameManagerBase {
  CW_COMPONENT(RV_CarvingGameManager)

 public:
  RV_CarvingGameManager() = default;
  RV_CarvingGameManager(const RV_CarvingGameManager&) = default;

  Ref<CarvingCandle> carvingCandle;
  bool isFail = false;
  Ref<GameObject> confetti;  // played a second after the candle is lit

  bool StartRVGame() override;
  // Carving is over: lit, the end view, and the win unless this is a fail level.
  void EndCarving();
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  bool carvingEnded() const noexcept { return ended_; }

 private:
  bool ended_ = false;
};

}  // namespace cw
