/*
 * Installs the bonus offer and then registers the four bonus scenes, so that one call makes the
 * whole bonus feature available.
 */
#include "content/bonus/bonus_scenes.h"

#include "bonus/bonus_offer_hook.h"
#include "content/bonus/blowing_scene.h"
#include "content/bonus/carving_scene.h"
#include "content/bonus/melting_scene.h"
#include "content/bonus/smoothing_scene.h"

namespace cw::content {

void RegisterBonusScenes() {
  InstallBonusOffer();
  RegisterBlowingScene();
  RegisterCarvingScene();
  RegisterMeltingScene();
  RegisterSmoothingScene();
}

}  // namespace cw::content
