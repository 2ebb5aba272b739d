/*
 * Decides from the candle's z and the pools whether the finger should be down, and hands that
 * choice to the shared course pilot, which produces the pointer action. Next looks up the level's
 * control on each call and gives nothing when there is none. WantsHold only reads state, so it can
 * be asked without acting.
 */
#include "candles/dip/dip_auto_pilot.h"

#include "candles/dip/dip_candle_collide_handler.h"
#include "candles/dip/dip_candle_color_layer.h"
#include "candles/dip/dip_candle_control.h"
#include "candles/dip/dip_candle_pool_positions_handler.h"
#include "hud/hud_course_view.h"
#include "platform/core/scene.h"

namespace cw {
namespace {

// Adapts the control and the pilot's distances to the course view. It keeps references, so it must
// not outlive either.
class DipView final : public HudCourseView {
 public:
  DipView(const DipCandleControl& control, const DipAutoPilot& pilot)
      : control_(control), pilot_(pilot) {}
  CoursePhase phase() const override { return control_.phase(); }
  bool wantsHold() const override {
    return DipAutoPilot::WantsHold(control_, pilot_.holdBefore, pilot_.releaseBefore);
  }

 private:
  const DipCandleControl& control_;
  const DipAutoPilot& pilot_;
};

}  // namespace

bool DipAutoPilot::WantsHold(const DipCandleControl& control, float holdBefore,
                             float releaseBefore) {
  if (!control.play) return false;
  const DipCandlePoolPositionsHandler* positions = control.poolPositionHandler.get();
  const GameObject* player = control.Player_.get();
  if (positions == nullptr || player == nullptr) return false;
  const float z = player->transform().position().z;
  for (const Ref<DipCandleColorLayer>& ref : positions->Pools) {
    const DipCandleColorLayer* pool = ref.get();
    // Once a pool has given its shell it no longer asks for a hold, which lets the candle rise.
    if (pool == nullptr || pool->alreadyAdded) continue;
    if (z > pool->farEdgeZ()) continue;
    // The first pool still ahead or underneath decides alone, so Pools must be in course order.
    // For a pool from z 10 to 14 and the default distances, the hold lasts from 9.6 to 12.8.
    return z >= pool->nearEdgeZ() - holdBefore && z <= pool->farEdgeZ() - releaseBefore;
  }
  return false;
}

std::optional<PointerAction> DipAutoPilot::Next(Vec2 screenSize) {
  const DipCandleControl* control = FindObjectOfType<DipCandleControl>();
  if (control == nullptr) return std::nullopt;
  return hands_.Next(DipView(*control, *this), screenSize);
}

}  // namespace cw
