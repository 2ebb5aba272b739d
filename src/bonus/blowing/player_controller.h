#pragma once
// The character of the blowing game: it walks along its facing at most maxSpeed,
// blows out every candle its breath reaches, and stops once the candle the timing
// bar picked is out, or when it has walked its whole length.

#include <vector>

#include "framework/ui/speed_calculator.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class BlowableCandle;
class Prize;

class PlayerController : public Component {
  CW_COMPONENT(PlayerController)

 public:
  PlayerController() = default;
  PlayerController(const PlayerController&) = default;

  float maxSpeed = 2.0f;  // units per second
  float currentSpeedRatio = 0.0f;
  qel::SpeedCalculator speedCalculator;
  std::vector<Ref<BlowableCandle>> blowableCandles;  // nearest first
  float totalLength = 10.0f;
  Ref<GameObject> startPosition;
  Ref<GameObject> endPosition;
  float blowOffset = 0.4f;

  // Walks to the candle the ratio picks. True when the walk is over: that candle is out,
  // or the character has walked its whole length without reaching it.
  bool DoTapTimingMovement(float ratio);
  // The index of the candle nearest the point `ratio` of the way along the span; -1 without
  // candles.
  int GetMoveTarget(float ratio) const;
  Vec3 GetPutOutPosition() const;
  void HandleBlowing();
  // The prize of the last candle blown out (of the first while none is).
  Prize* CurrentPrize() const;

  // Collects the scene's candles, nearest first (done when the character starts).
  void CollectCandles();
  float distanceTravelled() const noexcept { return _distanceTravelled; }
  bool walkedOut() const noexcept { return _distanceTravelled >= totalLength; }
  int nextCandle() const noexcept { return _nextCandle; }
  // How far along its length the character has walked, 0..1.
  float walkedRatio() const noexcept;

 protected:
  void Start() override;
  void Update() override;

 private:
  float _distanceTravelled = 0.0f;
  int _nextCandle = 0;
  bool collected_ = false;
};

}  // namespace cw
