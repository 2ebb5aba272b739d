/*
 * Swaps the stand shown under the candle. SelectObject checks the choice, closes the `CanChoose`
 * gate, sends the old stand out through Deactivate and brings the new one in through Activate. A
 * delayed call as long as the fly-in reopens the gate and shows the OK button. The resting height
 * comes from the level player's candle where it can give one.
 */
#include "waxmold/stand_creator.h"

#include <algorithm>
#include <limits>

#include "platform/base/log.h"
#include "platform/tween/tween.h"
#include "waxmold/mesh_deformer_to_object.h"
#include "waxmold/pour_wax_base.h"

namespace cw {

void StandCreator::Awake() {
  // The flag is static and outlives a level, so a fly-in cut short earlier must not leave it
  // closed for this one.
  CanChoose = true;
}

void StandCreator::BeginChoosing() {
  if (standCamera) standCamera->SetActive(true);
}

// The pointer leads into `standData` and holds only until that vector changes.
const StandData* StandCreator::Get(StandType type) const {
  for (const StandData& d : standData) {
    if (d.standType == type) return &d;
  }
  return nullptr;
}

std::vector<WaxBarOption> StandCreator::Options() const {
  const int level = LevelSession().CurrentLevel();
  std::vector<WaxBarOption> out;
  // A stand opens on its unlock level itself: with `unlockLevel` 5 it is locked on level 4 and
  // free on level 5.
  for (const StandData& d : standData) out.push_back({d.name, d.iconColor, d.unlockLevel > level});
  return out;
}

StandType StandCreator::FirstUnlocked() const {
  const int level = LevelSession().CurrentLevel();
  for (const StandData& d : standData) {
    // The template is required as well, because SelectObject turns down a stand without one.
    if (d.unlockLevel <= level && d.standTemplate != nullptr) return d.standType;
  }
  return StandType::None;
}

void StandCreator::SelectObject(StandType type) {
  if (!CanChoose) return;
  const StandData* data = Get(type);
  if (data == nullptr || data->standTemplate == nullptr) {
    // Nothing to show for that stand: the bar stays usable.
    Debug::LogWarning("No stand template for stand " + std::to_string(static_cast<int>(type)),
                      this);
    return;
  }
  CanChoose = false;
  // The old stand must leave before Activate runs, since Activate overwrites `selected_` and the
  // old object could no longer be reached.
  if (selected_) Deactivate();
  // A failed Activate schedules no delayed call, so the gate is reopened here; otherwise the bar
  // would stay blocked.
  if (!Activate(type)) CanChoose = true;
}

bool StandCreator::Activate(StandType type) {
  const StandData* data = Get(type);
  if (data == nullptr || data->standTemplate == nullptr || !middlePosition) return false;
  const Transform* from = startPosition ? &startPosition->transform() : &transform();
  GameObject& stand =
      data->standTemplate->Instantiate(from->position(), from->rotation(), &transform());
  selected_ = Ref<GameObject>(stand);
  selectedType_ = type;
  const Vec3 middle = middlePosition->transform().position();
  DOMove(stand.transform(), Vec3(middle.x, GetAppropriateYPosition(), middle.z), animTime)
      .SetEase(Ease::OutBack);
  // The lambda needs no capture because `CanChoose` is static; the target ties the call to this
  // component.
  Tweens::DelayedCall(animTime, [] {
    LevelHud().SetStandOkVisible(true);
    CanChoose = true;
  }).SetTarget(this);
  return true;
}

void StandCreator::Deactivate() {
  GameObject* shown = selected_.get();
  // Emptied at once so the next stand can take the slot; the leaving one is held by the Ref in its
  // own completion callback.
  selected_.reset();
  if (shown == nullptr) return;
  // Without an exit position the stand stays in place for `animTime` and is then destroyed.
  const Vec3 exit =
      exitPosition ? exitPosition->transform().position() : shown->transform().position();
  DOMove(shown->transform(), exit, animTime)
      .SetEase(Ease::InBack)
      .OnComplete([ref = Ref<GameObject>(*shown)] {
        if (ref) Destroy(ref.get());
      });
}

float StandCreator::GetAppropriateYPosition() const {
  float y = middlePosition ? middlePosition->transform().position().y : transform().position().y;
  // A wax-mold player first (its cavities), else whichever level player can say where its
  // candle ends (the hot-water candle as it is bent now), else a marked fire position.
  const BasePlayer* player = FindObjectOfType<PourWaxBase>();
  if (player == nullptr) player = FindObjectOfType<BasePlayer>();
  // A player that cannot tell its lowest point leaves the middle position's height, and the tagged
  // fire position is not consulted. With the middle at 1.0 and a lowest point of 0.4, the stand
  // rests at 0.4.
  if (player != nullptr) {
    if (const std::optional<float> lowest = player->LowestCandleY()) return *lowest;
    return y;
  }
  if (const GameObject* fire = FindWithTag("CandleFirePosition")) {
    y = fire->transform().position().y;
  }
  return y;
}

CW_REGISTER_COMPONENT(StandCreator);

}  // namespace cw
