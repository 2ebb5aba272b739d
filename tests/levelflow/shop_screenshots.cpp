// Not a test: a drawn run of the home screen between fixture levels that writes a PNG of the
// start screen in the room, the store, a bought floor, the photo wall and a tapped photo. Run
// it with
//   CW_SHOT_DIR=/tmp/shots test_levelflow --gtest_also_run_disabled_tests
//   --gtest_filter='*DISABLED_DrawnHomeScreen*'
// The candle photos the levels took are copied to photos/ beside the shots.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/autoplay/auto_player.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/drawn_run.h"
#include "levelflow/game_manager.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/photo_wall.h"
#include "meta/store/store_ui.h"
#include "platform/core/input.h"
#include "platform/gl/gl_backend.h"
#include "platform/io/image_io.h"
#include "platform/render/camera.h"
#include "platform/render/render_capture.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_window.h"
#include "platform/ui/ui.h"

namespace cw::test {
namespace {

TEST_F(CycleTest, DISABLED_DrawnHomeScreen) {
  const std::string dir = ShotDir();
  std::string error;
  auto window = OpenShotWindow(&error);
  if (!window) GTEST_SKIP() << error;
  auto backend = GlBackend::Create(&error);
  ASSERT_TRUE(backend) << error;

  InstallFixture();
  StartProcess();
  world_->GetService<RenderSystem>().SetBackend(std::move(backend));
  const auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      window->PumpEvents();
      if (player_) player_->BeforeFrame();
      world_->Step();
      if (player_) player_->AfterFrame();
      window->Present();
    }
  };
  const auto tap = [&](Vec2 p) {
    InputInjector::PointerMove(p);
    InputInjector::PointerDown(0, p);
    frames(1);
    InputInjector::PointerUp(0, p);
    frames(1);
  };
  const auto centre = [](const Ref<Button>& b) {
    return b->gameObject().GetComponent<RectTransform>()->screenRect().center();
  };

  app::AutoPlayOptions play;
  play.levels = 6;
  player_ = std::make_unique<app::AutoPlayer>(play);
  player_->out = [](const std::string&) {};
  while (!player_->done()) frames(1);
  EXPECT_EQ(player_->exitCode(), 0);
  player_.reset();
  while (CrossfadeScenes::IsSwitching() || app::StartButtonOnScreen() == nullptr) frames(1);
  frames(30);
  EXPECT_TRUE(Shot(dir + "/home.png"));

  StoreUI* store = GameManager::instance->storeUI.get();
  ASSERT_NE(store, nullptr);
  tap(centre(store->storeButton));
  frames(40);
  EXPECT_TRUE(Shot(dir + "/store.png"));
  Transform* buy = store->storeUpgradeButtonsRoot->transform().Find("Floor Row/Buy");
  ASSERT_NE(buy, nullptr);
  tap(buy->gameObject().GetComponent<RectTransform>()->screenRect().center());
  frames(12);
  EXPECT_TRUE(Shot(dir + "/bought_floor.png"));
  tap(centre(store->storeHomeButton));
  frames(45);
  EXPECT_TRUE(Shot(dir + "/home_after_store.png"));

  tap(centre(store->photoWallButton));
  frames(45);
  EXPECT_TRUE(Shot(dir + "/photo_wall.png"));
  PhotoWall* wall = FindObjectOfType<PhotoWall>();
  ASSERT_NE(wall, nullptr);
  PhotoFrame* newest = nullptr;
  for (const Ref<PhotoFrame>& f : wall->_photoFrames) {
    if (f && !f->IsLocked) newest = f.get();
  }
  ASSERT_NE(newest, nullptr);
  tap(Vec2(Camera::main()->WorldToScreenPoint(newest->transform().position())));
  frames(25);
  EXPECT_TRUE(Shot(dir + "/photo_tapped.png"));
  // The data folder goes with the test: keep the candle photos beside the shots.
  std::filesystem::copy(
      CandlePhotoSaver::PhotoFolder(), dir + "/photos",
      std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  EndProcess();  // the renderer goes before its window
}

}  // namespace
}  // namespace cw::test
