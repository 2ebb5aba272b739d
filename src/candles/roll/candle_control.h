#pragma once
// The rolling candle: while it is pressed to the floor it picks up the sheet under it, lays
// the sheets' joints around itself, grows, spins to take them up, and fills the star bar with
// the share of good sheets rolled. The camera widens as it grows.

#include "platform/core/object.h"

namespace cw {

class RadiusControl;
class RollCandleMovementControl;
class RollingControl;
class SpinControl;
class VirtualCamera;

class CandleControl : public Component {
  CW_COMPONENT(CandleControl)

 public:
  CandleControl() = default;
  CandleControl(const CandleControl&) = default;

  Ref<RollCandleMovementControl> candleMovementController;
  Ref<RadiusControl> radiuscotroller;
  Ref<SpinControl> spinController;
  Ref<RollingControl> rollingControl;
  Ref<VirtualCamera> camera;
  float Speed = 1.0f;
  float radius = 0.0f;
  float destSpin = 0.0f;
  float spin = 0.0f;
  int NumberOfGoodsParts = 0;
  // The field of view at the start radius and its growth per unit of radius gained.
  float baseFieldOfView = 47.0f;
  float maxFieldOfView = 60.0f;
  float fieldOfViewPerRadius = 40.0f;

  // good rolled × 100 ÷ good available; 0 for a course without good sheets.
  static float BarValue(int goodRolled, int goodAvailable);
  float startRadius() const noexcept { return startRadius_; }

 protected:
  void OnEnable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void ApplySize(const Vec3& size);
  bool found_ = false;
  float startRadius_ = 0.0f;
};

}  // namespace cw
