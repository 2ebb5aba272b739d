#pragma once
// The carousel of wax pots in front of the candle while it is dipped. A swipe scrolls the
// row (it wraps without end), a release snaps it to the nearest pot, and a tap (a touch that
// stayed inside the dead zone) on a pot dips the candle into it: the pot is centred, the candle
// goes down and back and AddColorLayer reports the pot's colour. Input is refused until the
// dipping state allows it and while a dip is on (from the moment the pot is picked).

#include <vector>

#include "framework/events/callback_list.h"
#include "framework/input/input_handler.h"
#include "framework/ui/speed_calculator.h"
#include "hud/color_type.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class Drell_Candle;
class WorldUIObject;

class DrippingController : public qel::input::InputHandler {
  CW_COMPONENT(DrippingController)
 public:
  DrippingController() = default;
  DrippingController(const DrippingController& other);

  qel::SpeedCalculator digitalValueCalculator;
  float analogValue = 0.0f;
  Ref<GameObject> slideObject;
  float optionsDistance = 0.1f;
  float moveSpeed = 1.0f;
  bool isTapping = false;
  std::vector<Ref<WorldUIObject>> worldUIObjects;
  float isTapDeadZone = 0.1f;
  bool isSwiped = false;
  Ref<Drell_Candle> candleDrip;
  Ref<GameObject> dripTransform;
  Vec3 candleStartPosition{0.0f};
  bool isCandleDripping = false;
  float startSwipePosition = 0.0f;
  Vec2 clampValues{0.0f};
  bool clamp = false;
  Ref<GameObject> inPosition;
  Ref<GameObject> outPosition;
  CallbackList<ColorType> AddColorLayer;
  bool CanTap = false;

  // The snapped carousel position for the current analogValue.
  float GetDigitalValue() const;
  void SetCandlePositions();
  void ResetValues() { analogValue = 0.0f; }
  // Whether a dip runs (from the pick to the candle's return).
  bool busy() const noexcept { return busy_; }
  // Picks a pot as a tap on it would (used by the tap and by tests).
  bool Select(WorldUIObject& pot);
  // Wraps the row about the controller (also done every frame).
  void WrapPots();

 protected:
  void Awake() override;
  void Update() override;
  void OnTap() override;
  void OnTapHold() override;
  void OnTapUp() override;

 private:
  Routine Dip(Ref<WorldUIObject> pot);
  bool AcceptsInput() const noexcept { return CanTap && !busy_ && !isCandleDripping; }

  bool busy_ = false;
};

}  // namespace cw
