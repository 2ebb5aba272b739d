// The loading screen prepares what the first level, its end screens and the switch to the next
// level show: after it no frame compiles a material program or bakes a glyph (each would hold
// its frame up for the driver's compiler or the font rasteriser). Counted, not timed: the
// worst frame is reported for the record.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/content.h"
#include "framework/scenes/warmup_list.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/drawn_run.h"
#include "platform/core/scene.h"
#include "platform/gl/gl_backend.h"
#include "platform/io/storage.h"
#include "platform/render/render_quality.h"
#include "platform/render/render_system.h"
#include "platform/ui/font_atlas.h"

namespace cw::test {
namespace {

struct AfterBoot {
  std::uint64_t glyphs = 0;    // baked after the loading screen
  std::uint64_t programs = 0;  // compiled after the loading screen
  double worstMs = 0.0;        // the slowest frame after it
  std::size_t worstFrame = 0;
  std::string worstScene;
};

bool InBoot() {
  const Scene* active = SceneManager::GetActiveScene();
  return active != nullptr && active->name() == content::kBootScene;
}

class WarmupTest : public CycleTest {
 protected:
  // Plays the first level to its end, its end screens and `framesAfter` frames of the
  // next level's start; counts what was compiled and baked once the boot scene was left.
  AfterBoot PlayFirstLevel(GlBackend* gl, SdlWindow* window, int framesAfter = 150) {
    app::AutoPlayOptions options;
    options.levels = 2;
    player_ = std::make_unique<app::AutoPlayer>(options);
    player_->out = [this](const std::string& line) { lines_.push_back(line); };
    AfterBoot after;
    std::uint64_t glyphsAtBoot = Font::glyphsBaked();
    std::uint64_t programsAtBoot = gl != nullptr ? gl->programBuilds() : 0;
    int left = framesAfter;
    for (std::size_t frame = 0; frame < 6000 && left > 0 && !player_->done(); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      if (window != nullptr) window->PumpEvents();
      player_->BeforeFrame();
      world_->Step();
      player_->AfterFrame();
      if (window != nullptr) window->Present();
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count();
      if (InBoot()) {
        glyphsAtBoot = Font::glyphsBaked();
        programsAtBoot = gl != nullptr ? gl->programBuilds() : 0;
        continue;
      }
      if (ms > after.worstMs) {
        after.worstMs = ms;
        after.worstFrame = frame;
        after.worstScene = SceneManager::GetActiveScene()->name();
      }
      if (!lines_.empty()) --left;
    }
    EXPECT_FALSE(lines_.empty()) << "the first level did not end";
    after.glyphs = Font::glyphsBaked() - glyphsAtBoot;
    after.programs = gl != nullptr ? gl->programBuilds() - programsAtBoot : 0;
    return after;
  }
};

TEST_F(WarmupTest, NoGlyphIsBakedAfterTheLoadingScreen) {
  StartProcess();
  const AfterBoot warm = PlayFirstLevel(nullptr, nullptr);
  EXPECT_EQ(warm.glyphs, 0u) << "glyphs baked in play: make the warm-up list again (README)";

  // Without the shipped list the same run bakes in play: the count above can see them.
  TempDir noAssets;
  std::filesystem::copy(Storage::assetDir(), noAssets.path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(noAssets.path() / (std::string(WarmupList::kResourcePath) + ".json"));
  Storage::SetAssetDir(noAssets.path());
  Font::ClearCache();
  lines_.clear();
  StartProcess();
  const AfterBoot cold = PlayFirstLevel(nullptr, nullptr);
  Storage::ResetAssetDir();
  Font::ClearCache();
  EXPECT_GT(cold.glyphs, 0u);
}

TEST_F(WarmupTest, NoProgramIsCompiledAfterTheLoadingScreenOfADrawnRun) {
  std::string error;
  auto window = OpenShotWindow(&error);
  if (!window) GTEST_SKIP() << error;
  auto backend = GlBackend::Create(&error);
  ASSERT_TRUE(backend) << error;
  GlBackend* gl = backend.get();
  RenderQuality::SetLevel(QualityLevel::Medium);
  // Programs do not depend on the resolution: a smaller 3D pass keeps the run short.
  RenderFeatures features = RenderQuality::features();
  features.sceneScale = 0.6f;
  RenderQuality::SetFeatures(features);
  StartProcess();
  world_->GetService<RenderSystem>().SetBackend(std::move(backend));
  const AfterBoot after = PlayFirstLevel(gl, window.get());
  RenderQuality::SetLevel(QualityLevel::Medium);
  std::printf("worst frame after the loading screen: %.1f ms at frame %zu (%s)\n", after.worstMs,
              after.worstFrame, after.worstScene.c_str());
  std::string compiled;
  const std::vector<ProgramKey> keys = gl->CompiledPrograms();
  for (std::size_t i = keys.size() - std::min<std::size_t>(keys.size(), after.programs);
       i < keys.size(); ++i) {
    compiled += " " + keys[i].shader + "/" + std::to_string(keys[i].variant);
  }
  EXPECT_EQ(after.programs, 0u) << "programs compiled in play:" << compiled
                                << "; make the warm-up list again (README)";
  EndProcess();  // the renderer goes before its window
}

}  // namespace
}  // namespace cw::test
