#include "candles/dip/dip_auto_pilot.h"

#include "candles/dip/dip_candle_collide_handler.h"
#include "candles/dip/dip_candle_color_layer.h"
#include "candles/dip/dip_candle_control.h"
#include "candles/dip/dip_candle_pool_positions_handler.h"
#include "hud/bars_control.h"
#include "hud/guide_script.h"
#include "platform/ui/ui.h"

namespace cw {
namespace {

// The centre of the first firework option once the bar has slid in.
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
    if (const auto* r = option->gameObject().GetComponent<RectTransform>()) {
      return r->screenRect().center();
    }
  }
  return std::nullopt;
}

bool PromptShown() {
  GuideScript* guide = GuideScript::Instance();
  Instructions* prompt = guide != nullptr ? guide->instructions.get() : nullptr;
  return prompt != nullptr && prompt->isShown();
}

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
    if (pool == nullptr || pool->alreadyAdded) continue;
    if (z > pool->farEdgeZ()) continue;
    return z >= pool->nearEdgeZ() - holdBefore && z <= pool->farEdgeZ() - releaseBefore;
  }
  return false;
}

std::optional<DipPointerAction> DipAutoPilot::Press(bool down, Vec2 at) {
  if (down == down_) return std::nullopt;
  down_ = down;
  return DipPointerAction{down ? DipPointerAction::Kind::Down : DipPointerAction::Kind::Up, at};
}

std::optional<DipPointerAction> DipAutoPilot::Next(Vec2 screenSize) {
  DipCandleControl* control = FindObjectOfType<DipCandleControl>();
  if (control == nullptr) return std::nullopt;
  const Vec2 middle(screenSize.x * 0.5f, screenSize.y * 0.4f);
  if (cooldown_ > 0) --cooldown_;
  switch (control->phase()) {
    case DipCandleControl::Phase::Instruction:
      if (PromptShown() && cooldown_ == 0) {
        cooldown_ = 10;
        return DipPointerAction{DipPointerAction::Kind::Tap, middle};
      }
      return std::nullopt;
    case DipCandleControl::Phase::Playing:
      return Press(WantsHold(*control, holdBefore, releaseBefore), middle);
    case DipCandleControl::Phase::Firework:
      if (down_) return Press(false, middle);
      if (cooldown_ == 0) {
        if (std::optional<Vec2> p = FireworkPoint()) {
          cooldown_ = 10;
          return DipPointerAction{DipPointerAction::Kind::Tap, *p};
        }
      }
      return std::nullopt;
    default:
      return Press(false, middle);
  }
}

}  // namespace cw
