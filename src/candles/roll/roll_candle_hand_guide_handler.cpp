#include "candles/roll/roll_candle_hand_guide_handler.h"

#include <algorithm>
#include <cmath>

#include "hud/guide_script.h"

namespace cw {

void RollCandleHandGuideHandler::CollectPools() {
  pools.clear();
  std::vector<GameObject*> found = FindGameObjectsWithTag("pool");
  // Along the course by where each area starts (its first child); empty ones last.
  const auto start = [](const GameObject* pool) {
    const Transform& t = pool->transform();
    return t.childCount() > 0 ? t.GetChild(0).position().z : 1e9f;
  };
  std::stable_sort(found.begin(), found.end(), [&start](const GameObject* a, const GameObject* b) {
    return start(a) < start(b);
  });
  for (GameObject* pool : found) pools.emplace_back(*pool);
}

void RollCandleHandGuideHandler::Step() {
  const GameObject* who = player.get();
  if (who == nullptr) return;
  const float z = who->transform().position().z;
  if (!handIsOn) {
    currPool.reset();
    for (const Ref<GameObject>& ref : pools) {
      GameObject* pool = ref.get();
      if (pool == nullptr || pool->transform().childCount() == 0) continue;
      const float start = pool->transform().GetChild(0).position().z;
      if (std::abs(start - z) <= distanceToShowHand) {
        currPool = ref;
        ShowHand(true);
        break;
      }
    }
    return;
  }
  // The area is done once the candle is past its last child, or nothing of it is left to roll.
  const GameObject* pool = currPool.get();
  const std::size_t left = pool != nullptr ? pool->transform().childCount() : 0;
  if (left == 0 || z >= pool->transform().GetChild(left - 1).position().z) {
    ShowHand(false);
    currPool.reset();
  }
}

void RollCandleHandGuideHandler::HideHand() {
  ShowHand(false);
  currPool.reset();
}

void RollCandleHandGuideHandler::ShowHand(bool on) {
  if (handIsOn == on) return;
  handIsOn = on;
  if (GuideScript* guide = GuideScript::Instance()) guide->SetHoldHand(on);
}

CW_REGISTER_COMPONENT(RollCandleHandGuideHandler);

}  // namespace cw
