/*
 * Prepares the whole level on entry and then asks for the dripping state. The level data is stored
 * in the manager first, because the dripping state does nothing without it. The mesh goes onto the
 * blank before it is configured, and the outline and the reference picture come last, since they
 * are taken from the configured blank.
 */
#include "candles/shaping/drell_choose_shape_state.h"

#include "candles/shaping/center_distance_to_surface.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_dripping_state.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/shaping_catalogue.h"
#include "candles/shaping/shaping_hud.h"
#include "platform/base/log.h"
#include "platform/core/transform.h"

namespace cw {

CW_REGISTER_COMPONENT(Drell_ChooseShapeState);

namespace {

// The target's radius along the candle, as a share of the blank's, for the reference picture.
std::vector<float> TargetProfileOf(const MeshModifier& blank) {
  std::vector<float> out;
  // A ring reaching 0.2 on a blank of radius 0.5 gives 0.4; a start radius of zero gives 0 for
  // each ring instead of a division by zero.
  const float full = blank.lathe().startRadius();
  for (const Ring& r : blank.targetRing())
    out.push_back(full > 0.0f ? r.heighestDistance / full : 0.0f);
  return out;
}

}  // namespace

void Drell_ChooseShapeState::OnEnter() {
  DrellGameManager* manager = drellGameManager.get();
  Drell_Candle* candle = DrellCandle.get();
  if (manager == nullptr || candle == nullptr) {
    Debug::LogError("Drell_ChooseShapeState: no game manager or candle", this);
    return;
  }
  manager->level = CandleShapingLevelManager::Instance().GetLevelData();
  if (!manager->level) return;  // logged by the level manager; nothing to play
  const CandleShapingLevelData& level = *manager->level;
  candle->SetShapeType(level.shapeType);
  if (MeshModifier* blank = candle->meshModifier.get()) {
    const CandleShapingMeshTypeData* entry =
        CandleShapingMeshTypeProvider::Instance().Get(level.shapeType);
    // A shape without a catalogue entry is configured with the default layout.
    blank->ConfigureMesh(level.toCompareMesh, entry != nullptr ? entry->layout : BlankLayout{});
    if (auto* outline = blank->GetComponent<CenterDistanceToSurface>()) outline->ApplyShape();
    if (ShapingHud* hud = manager->hud.get()) hud->SetReference(TargetProfileOf(*blank));
    // The blank waits hidden while the wax layers are dipped.
    blank->gameObject().SetActive(false);
  }
  manager->SetBehaviour<Drell_DrippingState>(0.2f);
}

void Drell_ChooseShapeState::OnExit() {
  // The wax cylinder runs along x, so a quarter turn about z sets it along y for the dipping.
  if (Drell_Candle* candle = DrellCandle.get())
    candle->transform().SetEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
}

}  // namespace cw
