/*
 * Casts a ray straight down from the flame and, when it meets something tagged "ground", places a
 * mark just above the hit point. Marks are instantiated up to the cap, then reused from the oldest
 * slot onward.
 */
#include "candles/runner/runner_candle_table_burn_handler.h"

#include "platform/core/scene.h"
#include "platform/physics/physics.h"

namespace cw {

// Height is ignored, so only travel across the table counts; before the first mark there is
// nothing to be too close to.
bool RunnerCandleTableBurnHandler::SpacedFromLast(Vec3 at) const {
  if (!any_) return true;
  const Vec3 d = at - last_;
  return d.x * d.x + d.z * d.z >= spacing * spacing;
}

bool RunnerCandleTableBurnHandler::Burn(Vec3 fire, bool lightIsOn) {
  RaycastHit hit;
  if (!Physics::Raycast(fire, Vec3(0, -1, 0), hit) || hit.transform() == nullptr ||
      !hit.transform()->gameObject().CompareTag("ground")) {
    first = true;
    return false;
  }
  if (!lightIsOn || burnTemplate == nullptr) return false;
  const Vec3 at(fire.x, hit.point.y + markHeight, fire.z + offset);
  if (!SpacedFromLast(at)) return false;
  GameObject* mark = nullptr;
  if (burns.size() < maxBurns) {
    mark = &burnTemplate->Instantiate(&transform());
    burns.emplace_back(*mark);
  } else {
    // Full: the oldest mark moves to the new spot.
    mark = burns[next_].get();
    // The slot can hold a reference to a mark that no longer exists, so a new one takes its place.
    if (mark == nullptr) {
      mark = &burnTemplate->Instantiate(&transform());
      burns[next_] = Ref<GameObject>(*mark);
    }
    next_ = (next_ + 1) % maxBurns;
  }
  mark->transform().SetPositionAndRotation(at, glm::identity<Quat>());
  last_ = at;
  any_ = true;
  first = false;
  return true;
}

CW_REGISTER_COMPONENT(RunnerCandleTableBurnHandler);

}  // namespace cw
