/*
 * Measures progress as distance along z from the start recorded by Init. Init therefore has to run
 * while the player stands at its start; a player 10 units into a 40 unit course reads 0.25.
 */
#include "common/dip_candle_level_progress.h"

#include <algorithm>
#include <cmath>

namespace cw {

void DipCandleLevelProgress::Init(GameObject& playerObject, GameObject& finishLine) {
  player = Ref<GameObject>(playerObject);
  FinishLine = Ref<GameObject>(finishLine);
  Init();
}

void DipCandleLevelProgress::Init() {
  // With either object missing, the earlier measurements stay as they were.
  if (!player || !FinishLine) return;
  startPos = player->transform().position().z;
  totalDistance = std::abs(FinishLine->transform().position().z - startPos);
}

float DipCandleLevelProgress::getProgress() const {
  if (!player) return 0.0f;
  // A course with no length is done the moment it starts.
  if (totalDistance <= 1e-6f) return 1.0f;
  const float travelled = std::abs(player->transform().position().z - startPos);
  return std::clamp(travelled / totalDistance, 0.0f, 1.0f);
}

bool DipCandleLevelProgress::shouldEndGame(const GameObject& playerObject) const {
  if (!FinishLine) return true;
  return playerObject.transform().position().z <= FinishLine->transform().position().z;
}

CW_REGISTER_COMPONENT(DipCandleLevelProgress);

}  // namespace cw
