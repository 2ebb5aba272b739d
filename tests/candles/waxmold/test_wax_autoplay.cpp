/*
 * Plays whole wax-mold levels with the automatic player, once for each mold at level 1 and once
 * more at level 0. The mold, the level and the autoplay switch are passed through environment
 * variables, so they must be set before the scene loads. The test then steps frames until the
 * session counts a win and checks the score, the mold, the colours left and the recorded
 * checkpoints.
 */
#include <gtest/gtest.h>

#include "candles/waxmold/sand_player_script.h"
#include "candles/waxmold/wax_auto_player.h"
#include "candles/waxmold/wax_dev_session.h"
#include "content/content.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "services/audio/audio_manager.h"
#include "support/scoped_env.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

struct AutoplayCase {
  MoldType mold;
  int level;
};

class WaxAutoplayTest : public WorldTest, public ::testing::WithParamInterface<AutoplayCase> {
 protected:
  WaxAutoplayTest() {
    NullAudioBackend::Install();
    InputInjector::Reset();
    Screen::SetSize(540, 960);
    content::RegisterAll();
  }
  // The audio manager goes before the backend is removed, so it never outlives the one it was
  // using.
  ~WaxAutoplayTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
    InputInjector::Reset();
  }
};

TEST_P(WaxAutoplayTest, TheAutomaticPlayerWinsWithThreeStarsThroughThePointerOnly) {
  const AutoplayCase c = GetParam();
  const std::string name(MoldTypeName(c.mold));
  const std::string level = std::to_string(c.level);
  // The scoped variables stay set until the test ends, which covers the load and the whole
  // play-through.
  ScopedEnv mold("CW_WAXMOLD_MOLD", name.c_str());
  ScopedEnv lv("CW_WAXMOLD_LEVEL", level.c_str());
  ScopedEnv autoplay("CW_WAXMOLD_AUTOPLAY", "1");
  SceneManager::LoadScene("WaxMold");
  Frames(1);
  auto* session = FindObjectOfType<content::WaxDevSession>();
  ASSERT_NE(session, nullptr);
  // The frame limit turns a stuck player into a failure instead of an endless loop; the message
  // then names the phase it stopped in.
  for (int f = 0; f < 4000 && session->wins() == 0; ++f) Frames(1);
  auto* player = FindObjectOfType<WaxAutoPlayer>();
  ASSERT_EQ(session->wins(), 1) << name << " stopped in " << (player ? player->phase() : "?");
  EXPECT_EQ(session->lastScore().Stars(), 3) << name;
  auto* sand = FindObjectOfType<SandPlayerScript>();
  ASSERT_NE(sand, nullptr);
  EXPECT_EQ(sand->moldType, c.mold);
  EXPECT_TRUE(sand->remainingColors().empty());
  // One checkpoint per step, the last one closing the level.
  const auto& p = session->placements();
  ASSERT_FALSE(p.empty());
  // Placements name the player's type (the animated molds have their own).
  const std::string type(sand->ClassName());
  EXPECT_EQ(p.front(), type + "PourWax");
  EXPECT_EQ(p.back(), "OnFinishToLight " + type);
  // Running on after the win shows that it is not counted a second time.
  Frames(30);
  EXPECT_EQ(session->wins(), 1);
}

std::vector<AutoplayCase> Cases() {
  std::vector<AutoplayCase> out;
  for (int i = 0; i < kMoldTypeCount; ++i) out.push_back({static_cast<MoldType>(i), 1});
  out.push_back({MoldType::Squid, 0});  // the very first level: no mold choice, no decorations
  return out;
}

// The level is part of the test name because Squid appears twice, and names within a suite must be
// unique.
INSTANTIATE_TEST_SUITE_P(AllMolds, WaxAutoplayTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<AutoplayCase>& info) {
                           return std::string(MoldTypeName(info.param.mold)) + "_Level" +
                                  std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace cw::test
