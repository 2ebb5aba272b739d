// Not a test: a drawn run of the shipped game that writes a PNG every 20 frames while a level
// plays in its own scene (roll, runner, dip), from the fade-in to the end screens, for looking
// at them. Run it with
//   CW_SHOT_DIR=/tmp/shots test_levelflow --gtest_also_run_disabled_tests
//   --gtest_filter='*DISABLED_DrawnCourses*'

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "levelflow/cycle_harness.h"
#include "levelflow/drawn_run.h"
#include "platform/core/scene.h"
#include "platform/gl/gl_backend.h"
#include "platform/render/render_system.h"
#include "platform/sdl/sdl_window.h"

namespace cw::test {
namespace {

TEST_F(CycleTest, DISABLED_DrawnCourses) {
  const std::string dir = ShotDir();
  std::string error;
  auto window = OpenShotWindow(&error);
  if (!window) GTEST_SKIP() << error;
  auto backend = GlBackend::Create(&error);
  ASSERT_TRUE(backend) << error;
  StartProcess();
  world_->GetService<RenderSystem>().SetBackend(std::move(backend));
  app::AutoPlayOptions play;
  play.levels = 4;
  player_ = std::make_unique<app::AutoPlayer>(play);
  int frameInScene = 0;
  std::string last;
  for (int i = 0; i < 20000 && !player_->done(); ++i) {
    window->PumpEvents();
    player_->BeforeFrame();
    world_->Step();
    player_->AfterFrame();
    const Scene* scene = SceneManager::GetActiveScene();
    const std::string name = scene != nullptr ? scene->name() : std::string();
    if (name != last) frameInScene = 0;
    last = name;
    if (name != "Game" && name != "Boot" && frameInScene++ % 20 == 0) {
      char file[96];
      std::snprintf(file, sizeof file, "/%s_%04d.png", name.c_str(), frameInScene - 1);
      Shot(dir + file);
    }
    window->Present();
  }
  EXPECT_EQ(player_->exitCode(), 0);
}

}  // namespace
}  // namespace cw::test
