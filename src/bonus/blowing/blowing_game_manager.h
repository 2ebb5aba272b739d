#pragma once
// The blowing bonus game: a character before a row of lit candles, each with a
// prize. A tap starts the timing bar; a second tap stops it and picks a candle;
// the character walks on, blowing out the candles up to it; the camera flies to
// the prize, confetti, won.

#include "bonus/rv_game_manager_base.h"
#include "platform/core/ref.h"

namespace cw {

class PlayerController;
class TapTimingController;

class BlowingGameManager : public RVGameManagerBase {
  CW_COMPONENT(BlowingGameManager)

 public:
  BlowingGameManager() = default;
  BlowingGameManager(const BlowingGameManager&) = default;

  static constexpr const char* kFirstLookCamera = "firstLookCamera";
  static constexpr const char* kBlowingCamera = "blowingCamera";
  static constexpr const char* kPrizeCamera = "prizeCamera";

  Ref<PlayerController> playerController;
  Ref<TapTimingController> tapTimingController;
  Ref<GameObject> prizeCameraFollower;  // carries the camera "prizeCamera" to the prize
  Ref<GameObject> confetti;

  bool StartRVGame() override;
  // Loads this scene again.
  void Reload();
};

}  // namespace cw
