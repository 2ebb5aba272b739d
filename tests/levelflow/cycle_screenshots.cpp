// Not a test: a drawn run of the cycle with the fixture level that writes a
// PNG at every step of the automatic player (and of the loading screen and an
// ad overlay), for looking at the screens. Run it with
//   CW_SHOT_DIR=/tmp/shots test_levelflow --gtest_also_run_disabled_tests
//   --gtest_filter='*DISABLED_DrawnCycle*'

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "levelflow/cycle_harness.h"
#include "levelflow/drawn_run.h"
#include "meta/options/options_panel.h"
#include "platform/gl/gl_backend.h"
#include "platform/io/image_io.h"
#include "platform/render/render_capture.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_window.h"
#include "services/publisher/ad_overlay.h"
#include "services/publisher/publisher_settings.h"

namespace cw::test {
namespace {

TEST_F(CycleTest, DISABLED_DrawnCycle) {
  const std::string dir = ShotDir();
  std::string error;
  auto window = OpenShotWindow(&error);
  if (!window) GTEST_SKIP() << error;
  auto backend = GlBackend::Create(&error);
  ASSERT_TRUE(backend) << error;

  FixtureCatalogue catalogue;
  catalogue.vipBefore = {3};
  InstallFixture(catalogue);
  StartProcess();
  vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Simulated;
  world_->GetService<RenderSystem>().SetBackend(std::move(backend));

  app::AutoPlayOptions play;
  play.levels = 4;
  play.screenshotDir = dir;
  play.capture = &Shot;
  player_ = std::make_unique<app::AutoPlayer>(play);
  bool adShot = false;
  for (int i = 0; i < 20000 && !player_->done(); ++i) {
    window->PumpEvents();
    player_->BeforeFrame();
    world_->Step();
    player_->AfterFrame();
    if (i == 3) Shot(dir + "/loading.png");
    VornAdOverlay* ad = VornAdOverlay::Current();
    if (!adShot && ad != nullptr && ad->remaining() < 1.5f) adShot = Shot(dir + "/ad_overlay.png");
    window->Present();
  }
  EXPECT_EQ(player_->exitCode(), 0);
  EXPECT_TRUE(adShot);
  // The options panel over the next start screen.
  for (int i = 0; i < 30; ++i) world_->Step();  // past the fade
  if (auto* options = FindObjectOfType<qel::ui::OptionsPanel>()) {
    options->OnClick();
    for (int i = 0; i < 3; ++i) {
      world_->Step();
      window->Present();
    }
    EXPECT_TRUE(Shot(dir + "/options.png"));
  }
  EndProcess();  // the renderer goes before its window
}

}  // namespace
}  // namespace cw::test
