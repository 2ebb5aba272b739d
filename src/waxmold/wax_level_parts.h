#pragma once
// Pieces of a poured-wax level that every mold-like level shares: a wick with its fire
// position, the pouring bottle, the decoration shakers, and the lighting rig (cameras, photo
// camera, lighter, confetti and the optional stand creator).

#include <vector>

#include "platform/core/object.h"
#include "waxmold/pour_wax_base.h"

namespace cw::content {

// A wick lying at world `spot` on `cavity` (its tip towards +Z), its fire position under
// `fires` and its holder under `wicks`; it is carried in at `dragHeight` above the table.
void BuildWick(Transform& wicks, GameObject& cavity, Transform& fires, Vec3 spot, int wickIndex,
               int wickCount, float dragHeight = 0.35f);
void BuildBottle(GameObject& root, PourWaxBase& player);
void BuildDecorations(GameObject& root, PourWaxBase& player);
// The end of a lit level: the lighter parked off screen at `parkedAt` that moves to `toPos`
// on the plane z = `planeZ` facing the camera, the lighter bar's kinds, the wick flame and the
// level's confetti at `confettiAt` (not playing on awake).
struct LighterKit {
  Ref<LighterScript> lighter;
  std::vector<LighterOption> kinds;
  const Template* wickFlame = nullptr;
  Ref<ParticleSystem> confetti;
};
LighterKit BuildLighterKit(GameObject& root, Vec3 parkedAt, Vec3 toPos, float planeZ,
                           Vec3 confettiAt);
// Needs the player's PosForDisplayTheCandle (the standing poses) set.
void BuildLightingRig(GameObject& root, PourWaxBase& player, bool chooseStand);

}  // namespace cw::content
