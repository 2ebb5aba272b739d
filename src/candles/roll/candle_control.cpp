/*
 * Each frame, Update turns the sheet under the candle into more spin and radius, and LateUpdate
 * then hands that radius to the carrier, so the candle moves with the size reached in the same
 * frame. destSpin is the running total in degrees that links the helpers: the rolling control adds
 * to it, and the radius and spin controls both take it as input. OnEnable has to find those
 * helpers first, because Update does nothing while one of the four is missing.
 */
#include "candles/roll/candle_control.h"

#include <algorithm>

#include "candles/roll/radius_control.h"
#include "candles/roll/roll_candle_movement_control.h"
#include "candles/roll/roll_part_base.h"
#include "candles/roll/rolling_control.h"
#include "candles/roll/spin_control.h"
#include "hud/bars_control.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace cw {

// Rolling 3 of 4 good sheets gives 75. The early return avoids a division by zero, and the clamp
// holds the bar at 100 if more sheets are rolled than were counted.
float CandleControl::BarValue(int goodRolled, int goodAvailable) {
  if (goodAvailable <= 0) return 0.0f;
  return std::clamp(100.0f * static_cast<float>(goodRolled) / static_cast<float>(goodAvailable),
                    0.0f, 100.0f);
}

// found_ lets the setup run once, so switching the component off and on again keeps the grown
// radius and the sheet count. References assigned beforehand are kept; just the empty ones are
// looked up.
void CandleControl::OnEnable() {
  if (found_) return;
  found_ = true;
  if (!candleMovementController && transform().parent() != nullptr) {
    candleMovementController = Ref<RollCandleMovementControl>(
        transform().parent()->gameObject().GetComponent<RollCandleMovementControl>());
  }
  if (!radiuscotroller) radiuscotroller = Ref<RadiusControl>(GetComponent<RadiusControl>());
  if (!spinController) spinController = Ref<SpinControl>(GetComponent<SpinControl>());
  if (!rollingControl) rollingControl = Ref<RollingControl>(GetComponent<RollingControl>());
  if (!camera) {
    if (GameObject* cm = FindGameObject("CM"))
      camera = Ref<VirtualCamera>(cm->GetComponent<VirtualCamera>());
  }
  // Relies on the radius control's Awake having measured the body; before that its value is 0, and
  // the camera would count the whole candle as growth.
  radius = radiuscotroller ? radiuscotroller->GetValue() : 0.0f;
  startRadius_ = radius;
  Vec3 sum(0.0f);
  int sheets = 0;
  NumberOfGoodsParts = 0;
  for (RollPartBase* part : FindObjectsOfType<RollPartBase>(false)) {
    if (part->good()) ++NumberOfGoodsParts;
    sum += part->GetThePartSize();
    ++sheets;
  }
  if (BarsControl* bars = BarsControl::Instance()) {
    bars->SetProgressBar(BarsControl::BarType::ProgressBarWithStars, true);
  }
  // The average sheet size stands in until the first sheet is picked up and brings its own.
  if (sheets > 0) ApplySize(sum / static_cast<float>(sheets));
}

// The sheet's z size becomes the arch length and its y size the thickness, which sets both the
// growth per degree and the height at which the carrier meets the floor.
void CandleControl::ApplySize(const Vec3& size) {
  if (SpinControl* s = spinController.get()) s->archLength = size.z;
  if (RadiusControl* r = radiuscotroller.get()) r->SetThickness(size.y);
  if (RollCandleMovementControl* m = candleMovementController.get()) {
    m->Thickness = size.y;
    if (RollingControl* rolling = rollingControl.get()) m->SetColorEffect(rolling->currentColor);
  }
}

void CandleControl::Update() {
  RollCandleMovementControl* move = candleMovementController.get();
  RollingControl* rolling = rollingControl.get();
  RadiusControl* radiusControl = radiuscotroller.get();
  SpinControl* spinControl = spinController.get();
  if (move == nullptr || rolling == nullptr || radiusControl == nullptr || spinControl == nullptr)
    return;
  if (move->isGrounded) {
    RaycastHit hit;
    if (Physics::Raycast(transform().position(), Vec3(0, -1, 0), hit) && hit.collider != nullptr) {
      if (auto* part = hit.collider->gameObject().GetComponent<RollPartBase>();
          part != nullptr && hit.collider->isActiveAndEnabled()) {
        rolling->Add(*part);
        // With its collider off, the same sheet cannot be added again on the next frame.
        hit.collider->SetEnabled(false);
        ApplySize(part->GetThePartSize());
      }
    }
  }
  // The order matters: the rolling control works from last frame's radius, then the new total (not
  // the increase) goes to UpdateValue, and the spin uses the radius that comes back.
  destSpin += rolling->UpdateControl(radius, radiusControl->B);
  radius = radiusControl->UpdateValue(destSpin);
  spin = spinControl->Spin(Speed * move->acceleration, radius, destSpin);
  if (BarsControl* bars = BarsControl::Instance()) {
    bars->SetValue(BarsControl::BarType::ProgressBarWithStars,
                   BarValue(rolling->numberOfGoodPlaneThatWeAddToTheRoll, NumberOfGoodsParts));
  }
  if (VirtualCamera* cam = camera.get()) {
    // With the default settings a gain of 0.1 in radius widens the view from 47 to 51 degrees, and
    // the 60 degree cap is reached at a gain of 0.325.
    cam->lens.fieldOfView =
        std::clamp(baseFieldOfView + (radius - startRadius_) * fieldOfViewPerRadius,
                   baseFieldOfView, maxFieldOfView);
  }
}

void CandleControl::LateUpdate() {
  if (RollCandleMovementControl* move = candleMovementController.get())
    move->MoveCandle(radius, Speed);
}

CW_REGISTER_COMPONENT(CandleControl);

}  // namespace cw
