#pragma once
// Rolls the queued sheets onto the spinning candle, one sheet a frame: each joint is laid on
// the spiral around the candle (its arc length over the radius gives its angle) and becomes
// part of the spinning candle. Good and bad sheets are counted.

#include <deque>

#include "platform/core/object.h"

namespace cw {

class RollPartBase;

class RollingControl : public Component {
  CW_COMPONENT(RollingControl)

 public:
  RollingControl() = default;
  RollingControl(const RollingControl&) = default;

  Ref<GameObject> trail;  // the marker on the spiral, under the spinning candle
  std::deque<Ref<RollPartBase>> jointsQueue;
  int numberOfGoodPlaneForEffects = 0;
  int numberOfGoodPlaneThatWeAddToTheRoll = 0;
  int badSheetsRolled = 0;
  Color currentColor = Color::white();
  // Degrees laid so far, in the spinning candle's own frame.
  float laidAngle = 0.0f;
  static constexpr float kMinRadius = 0.02f;

  void Add(RollPartBase& part);
  // Lays the front sheet (if any) around a candle of `radius`, growing it by `addFactor` per
  // degree; returns the degrees added.
  float UpdateControl(float radius, float addFactor);
  // The angle (degrees) a joint `arc` long takes on a radius of `radius`.
  static float ArcDegrees(float arc, float radius);

 private:
  void Count(const RollPartBase& part);
};

}  // namespace cw
