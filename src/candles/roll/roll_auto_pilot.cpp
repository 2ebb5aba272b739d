#include "candles/roll/roll_auto_pilot.h"

#include "candles/roll/candle_control.h"
#include "candles/roll/roll_candle_movement_control.h"
#include "candles/roll/roll_levels_control.h"
#include "candles/roll/roll_part_base.h"
#include "hud/bars_control.h"
#include "hud/guide_script.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/ui/ui.h"

namespace cw {
namespace {

std::optional<Vec2> FireworkPoint() {
  BarsControl* bars = BarsControl::Instance();
  UiFireworksBar* bar = bars != nullptr ? bars->UIFireworksBar() : nullptr;
  if (bar == nullptr || !bar->gameObject().activeInHierarchy()) return std::nullopt;
  const auto* rect = bar->gameObject().GetComponent<RectTransform>();
  if (rect != nullptr && glm::length(rect->anchoredPosition() - Vec2(bar->endPos())) > 6.0f) {
    return std::nullopt;
  }
  for (auto* option : bar->GetTheUiSelectObjectAllOption()) {
    if (!option->gameObject().activeInHierarchy()) continue;
    if (const auto* r = option->gameObject().GetComponent<RectTransform>())
      return r->screenRect().center();
  }
  return std::nullopt;
}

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
  const float squash = 0.17f * speed;
  for (const RollPartBase* part : FindObjectsOfType<RollPartBase>(false)) {
    const BoxCollider* box = part->collider.get();
    if (box == nullptr || !box->isActiveAndEnabled()) continue;
    const Bounds b = box->bounds();
    const float nearZ = b.center.z - b.extents.z;
    const float farZ = b.center.z + b.extents.z;
    if (part->good()) {
      if (z >= nearZ - lead && z <= farZ - 0.05f) return true;
    } else if (z >= nearZ - squash - 0.1f && z <= farZ + 0.05f) {
      return false;
    }
  }
  return false;
}

std::optional<RollPointerAction> RollAutoPilot::Press(bool down, Vec2 at) {
  if (down == down_) return std::nullopt;
  down_ = down;
  return RollPointerAction{down ? RollPointerAction::Kind::Down : RollPointerAction::Kind::Up, at};
}

std::optional<RollPointerAction> RollAutoPilot::Next(Vec2 screenSize) {
  RollLevelsControl* control = FindObjectOfType<RollLevelsControl>();
  if (control == nullptr) return std::nullopt;
  if (cooldown_ > 0) --cooldown_;
  const Vec2 middle(screenSize.x * 0.5f, screenSize.y * 0.4f);
  switch (control->phase()) {
    case RollLevelsControl::Phase::Instruction: {
      GuideScript* guide = GuideScript::Instance();
      Instructions* prompt = guide != nullptr ? guide->instructions.get() : nullptr;
      if (prompt != nullptr && prompt->isShown() && cooldown_ == 0) {
        cooldown_ = 10;
        return RollPointerAction{RollPointerAction::Kind::Tap, middle};
      }
      return std::nullopt;
    }
    case RollLevelsControl::Phase::Playing:
      return Press(WantsHold(*control), middle);
    case RollLevelsControl::Phase::Firework:
      if (down_) return Press(false, middle);
      if (cooldown_ == 0) {
        if (std::optional<Vec2> p = FireworkPoint()) {
          cooldown_ = 10;
          return RollPointerAction{RollPointerAction::Kind::Tap, *p};
        }
      }
      return std::nullopt;
    default:
      return Press(false, middle);
  }
}

}  // namespace cw
