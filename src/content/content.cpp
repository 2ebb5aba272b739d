/*
 * Wires the authored content into the engine in one pass: the default sound table source, the
 * scenes, the level kinds and the function that builds a level's HUD.
 */
#include "content/content.h"

#include "content/bonus/bonus_scenes.h"
#include "content/dreams/dream_scenes.h"
#include "content/hud/wax_hud_port.h"
#include "content/level_kinds.h"
#include "content/scenes/boot.h"
#include "content/scenes/bundle/bundle.h"
#include "content/scenes/gallery.h"
#include "content/scenes/game_scene.h"
#include "content/scenes/hud_scene.h"
#include "content/scenes/physics_check.h"
#include "content/scenes/candle_showcase.h"
#include "content/scenes/render_check.h"
#include "content/scenes/workbench.h"
#include "content/shop/shop_scene.h"
#include "content/sounds/sound_table.h"

namespace cw::content {

void RegisterAll() {
  qel::audio::Manager::SetDefaultSoundTableSource(&DefaultSoundTable);
  RegisterBootScene();
  RegisterGameScene();
  RegisterWorkbenchScene();
  RegisterRenderCheck();
  RegisterCandleShowcases();
  RegisterGalleryScene();
  RegisterPhysicsScene();
  RegisterBundleScenes();
  RegisterHudScene();
  RegisterShopScene();
  // Passes the builder's address rather than a built screen, as the sound table line does; both
  // functions must keep the signature their setter takes.
  SetLevelHudMaker(&BuildLevelHudScreen);
  RegisterLevelKinds();
  RegisterBonusScenes();
  RegisterDreamScenes();
}

}  // namespace cw::content
