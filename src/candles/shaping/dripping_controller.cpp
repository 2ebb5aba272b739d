/*
 * Scrolls a row of pots by touch and runs the dip of the candle into a picked one. Touches change
 * analogValue; Update feeds it, raw or snapped, to digitalValueCalculator and places the slide at
 * minus the calculator's value. A tap goes through Select, which sets busy_ and starts Dip, and
 * Dip clears it when the candle is back. While busy_ is set, touches no longer move the row.
 */
#include "candles/shaping/dripping_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "candles/shaping/drell_candle.h"
#include "candles/shaping/shaping_session.h"
#include "candles/shaping/world_ui_object.h"
#include "framework/input/input_manager.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(DrippingController);

// Copies settings, references and the scroll value but no running state: a copy starts idle, with
// CanTap false and no AddColorLayer listeners. The start position and the bounds are left at their
// defaults too, and Awake works them out.
DrippingController::DrippingController(const DrippingController& other)
    : qel::input::InputHandler(other),
      digitalValueCalculator(other.digitalValueCalculator),
      analogValue(other.analogValue),
      slideObject(other.slideObject),
      optionsDistance(other.optionsDistance),
      moveSpeed(other.moveSpeed),
      worldUIObjects(other.worldUIObjects),
      isTapDeadZone(other.isTapDeadZone),
      candleDrip(other.candleDrip),
      dripTransform(other.dripTransform),
      clamp(other.clamp),
      inPosition(other.inPosition),
      outPosition(other.outPosition) {}

void DrippingController::Awake() {
  // The slide sits at minus the value, so the sign is turned when reading it back: a slide at x =
  // -0.3 gives 0.3.
  if (GameObject* slide = slideObject.get()) analogValue = -slide->transform().localPosition().x;
  startSwipePosition = analogValue;
  if (worldUIObjects.empty()) {
    for (WorldUIObject* pot : GetComponentsInChildren<WorldUIObject>(true)) {
      worldUIObjects.emplace_back(pot);
    }
  }
  // The first and the last pot of the row bound the snapped position.
  float lo = 0.0f;
  float hi = 0.0f;
  bool any = false;
  for (const auto& p : worldUIObjects) {
    if (const WorldUIObject* pot = p.get()) {
      const float x = transform().InverseTransformPoint(pot->transform().position()).x;
      // The first pot found sets both bounds. Pots at 0.2 and 0.3 give (0.2, 0.3); starting from 0
      // would wrongly give (0, 0.3).
      lo = any ? std::min(lo, x) : x;
      hi = any ? std::max(hi, x) : x;
      any = true;
    }
  }
  clampValues = Vec2(lo, hi);
  // GetDigitalValue may read startSwipePosition and clampValues, so both must be set before this
  // call.
  digitalValueCalculator.Init(GetDigitalValue());
  SetCandlePositions();
}

void DrippingController::SetCandlePositions() {
  if (Drell_Candle* c = candleDrip.get()) candleStartPosition = c->transform().position();
}

// Snaps the size of the value to a multiple of the spacing and puts the sign back. With a spacing
// of 0.1, 0.26 lies 0.06 above 0.2 and 0.04 below 0.3, so it becomes 0.3, and -0.26 becomes -0.3.
// An exact half goes away from zero.
float DrippingController::GetDigitalValue() const {
  const float step = std::abs(optionsDistance);
  if (!(step > 1e-6f)) return analogValue;  // no spacing: nothing to snap to
  const float s = analogValue < 0.0f ? -1.0f : 1.0f;
  const float v = std::abs(analogValue);
  const float lower = step * std::floor(v / step);
  const float snapped = std::abs(lower - v) < std::abs(v - (lower + step)) ? lower : lower + step;
  const float result = s * snapped;
  if (!clamp) return result;
  return std::clamp(startSwipePosition + result, clampValues.x, clampValues.y);
}

// Moves a pot that is more than half a row from the controller by one full row length. Six pots at
// 0.1 make a row of 0.6, so a pot at 0.35 goes to -0.25. The position is measured in the
// controller's space but shifted in the pot's parent space, so both need the same x direction and
// scale.
void DrippingController::WrapPots() {
  const float length = optionsDistance * static_cast<float>(worldUIObjects.size());
  if (!(std::abs(length) > 1e-6f)) return;
  for (auto& p : worldUIObjects) {
    WorldUIObject* pot = p.get();
    if (pot == nullptr) continue;
    Transform& t = pot->transform();
    const float x = transform().InverseTransformPoint(t.position()).x;
    Vec3 local = t.localPosition();
    if (x > length * 0.5f) {
      local.x -= length;
    } else if (x < -length * 0.5f) {
      local.x += length;
    } else {
      continue;
    }
    t.SetLocalPosition(local);
  }
}

void DrippingController::Update() {
  // While a finger is down the row follows it freely; after release the target is the nearest
  // stop.
  digitalValueCalculator.targetValue = isTapping ? analogValue : GetDigitalValue();
  digitalValueCalculator.Step();
  if (GameObject* slide = slideObject.get()) {
    Vec3 p = slide->transform().localPosition();
    p.x = -digitalValueCalculator.CurrentValue();
    slide->transform().SetLocalPosition(p);
  }
  WrapPots();
}

void DrippingController::OnTap() {
  if (!AcceptsInput()) return;
  isSwiped = false;
}

void DrippingController::OnTapHold() {
  if (!AcceptsInput()) return;
  auto& input = qel::input::InputManager::Instance();
  isTapping = true;
  analogValue += input.TouchTouchDeltaMovement().x * moveSpeed;
  // Once set, the flag holds until the next OnTap, so dragging out and back to the start still
  // does not count as a tap.
  if (glm::length(input.TotalTouchTouchMovement()) > isTapDeadZone) isSwiped = true;
}

void DrippingController::OnTapUp() {
  if (!AcceptsInput()) {
    // Input may be refused while a finger is down; without this reset the row would go on
    // following the raw value instead of snapping.
    isTapping = false;
    return;
  }
  isTapping = false;
  // Storing the snapped value makes the next swipe start from a stop, not from where the finger
  // let go.
  analogValue = GetDigitalValue();
  if (isSwiped) return;
  const Ray ray = qel::input::InputManager::Instance().GetTouchRay();
  for (auto& p : worldUIObjects) {
    WorldUIObject* pot = p.get();
    if (pot != nullptr && pot->GetHit(ray)) {
      Select(*pot);
      return;
    }
  }
}

// Returns false while a dip is on. CanTap is not checked here, so a direct call works even when
// touches are refused.
bool DrippingController::Select(WorldUIObject& pot) {
  if (busy_ || isCandleDripping) return false;
  // Busy from the pick: a second tap before the candle starts down does not dip twice.
  busy_ = true;
  ShapingSession().Interstitial(std::string("Candle Carving ") + std::string(kClassName), nullptr);
  StartRoutine(Dip(Ref<WorldUIObject>(pot)));
  return true;
}

// From the moment isCandleDripping is set, the candle goes down in 0.4 s, the liquid shows from
// 0.1 s to 0.6 s, the colour is reported at 0.6 s and the flags clear at 1.0 s. The pot is held as
// a Ref and tested at each use; if it disappears before its colour is read, the dip finishes with
// White.
Routine DrippingController::Dip(Ref<WorldUIObject> pot) {
  if (pot) {
    // Centre the pot: its x along the row (the slide is moved to minus the value).
    analogValue = pot->transform().localPosition().x;
  }
  co_await Wait::NextFrame();
  // A row still more than 0.001 from its target gets one more frame and 0.2 s to settle. This is a
  // single pause, not a loop until it arrives.
  if (std::abs(digitalValueCalculator.CurrentValue() - digitalValueCalculator.targetValue) >
      0.001f) {
    co_await Wait::NextFrame();
    co_await Wait::Seconds(0.2f);
  }
  isCandleDripping = true;
  Drell_Candle* candle = candleDrip.get();
  if (candle != nullptr && dripTransform) {
    DOMove(candle->transform(), dripTransform->transform().position(), 0.4f)
        .SetEase(Ease::InOutSine);
  }
  co_await Wait::Seconds(0.1f);
  if (pot) pot->SetLiquid(true);
  co_await Wait::Seconds(0.5f);
  const ColorType type = pot ? pot->colorType : ColorType::White;
  if (pot) pot->SetLiquid(false);
  AddColorLayer.Invoke(type);
  // Fetched again, since the candle may have gone during the waits or in a listener of
  // AddColorLayer.
  if ((candle = candleDrip.get()) != nullptr) {
    DOMove(candle->transform(), candleStartPosition, 0.4f).SetEase(Ease::InOutSine);
    candle->DoDrippingParticle(type);
  }
  co_await Wait::Seconds(0.4f);
  isCandleDripping = false;
  busy_ = false;
}

}  // namespace cw
