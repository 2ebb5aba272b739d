/*
 * Decides frame by frame whether to hold, by comparing the carrier's z with the extents of the
 * sheets whose colliders are still on. Next wraps the level control in a short-lived view that
 * offers the phase and this hold wish, and hands_ turns the view into a pointer action. Sheets
 * already rolled drop out because CandleControl switches their colliders off.
 */
#include "candles/roll/roll_auto_pilot.h"

#include <vector>

#include "candles/roll/candle_control.h"
#include "candles/roll/roll_candle_movement_control.h"
#include "candles/roll/roll_levels_control.h"
#include "candles/roll/roll_part_base.h"
#include "hud/hud_course_view.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"

namespace cw {
namespace {

class RollView final : public HudCourseView {
 public:
  // Keeps a reference, so the view must not outlive the control; Next builds one for a single
  // call.
  explicit RollView(const RollLevelsControl& control) : control_(control) {}
  CoursePhase phase() const override { return control_.phase(); }
  bool wantsHold() const override { return RollAutoPilot::WantsHold(control_); }

 private:
  const RollLevelsControl& control_;
};

}  // namespace

bool RollAutoPilot::WantsHold(const RollLevelsControl& control) {
  const CandleControl* candle = control.candleControl.get();
  const GameObject* carrier = control.player.get();
  if (candle == nullptr || !candle->isActiveAndEnabled() || carrier == nullptr) return false;
  const float z = carrier->transform().position().z;
  const RollCandleMovementControl* move = candle->candleMovementController.get();
  // Lead: the squash takes 0.15 s before the candle counts as down.
  const float speed = candle->Speed * (move != nullptr ? move->acceleration : 1.0f);
  const float lead = 0.05f;
  // The distance covered in 0.17 s, used to let go early. At speed 2 and acceleration 1 it is
  // 0.34, so for a grey sheet starting at z 10 the hold ends from z 9.56.
  const float squash = 0.17f * speed;
  // Asked every frame: the list keeps its storage between frames.
  static thread_local std::vector<RollPartBase*> parts;
  FindObjectsOfType(parts, false);
  for (const RollPartBase* part : parts) {
    const BoxCollider* box = part->collider.get();
    if (box == nullptr || !box->isActiveAndEnabled()) continue;
    const Bounds b = box->bounds();
    const float nearZ = b.center.z - b.extents.z;
    const float farZ = b.center.z + b.extents.z;
    // The first sheet whose window contains z decides. Good sheets are pressed slightly before
    // their near edge and released 0.05 before the far one; between windows the answer is to let
    // go.
    if (part->good()) {
      if (z >= nearZ - lead && z <= farZ - 0.05f) return true;
    } else if (z >= nearZ - squash - 0.1f && z <= farZ + 0.05f) {
      return false;
    }
  }
  return false;
}

std::optional<PointerAction> RollAutoPilot::Next(Vec2 screenSize) {
  const RollLevelsControl* control = FindObjectOfType<RollLevelsControl>();
  if (control == nullptr) return std::nullopt;
  return hands_.Next(RollView(*control), screenSize);
}

}  // namespace cw
