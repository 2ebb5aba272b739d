// Levels in their own scenes: the session controller, the UI with the HUD and the win canvas,
// the catalogue and the scene switcher go with the player into the level's scene and back,
// and every return to the main scene leaves exactly one of each, however many trips.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "hud/bars_control.h"
#include "hud/guide_script.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/fixture_level.h"
#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "levelflow/main_ui_script.h"
#include "platform/core/scene.h"
#include "platform/core/world.h"
#include "platform/io/settings.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cw::test {
namespace {

template <class T>
std::size_t Count() {
  return FindObjectsOfType<T>(true).size();
}

std::size_t CountTree(const GameObject& go) {
  std::size_t n = 1;
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    if (go.childAt(i).IsAlive()) n += CountTree(go.childAt(i));
  }
  return n;
}

// Every live object of the loaded scenes and of the objects that survive loads.
std::size_t CountObjects() {
  World& world = World::Current();
  std::size_t n = 0;
  for (const auto& scene : world.scenes()) {
    for (GameObject* root : scene->GetRootGameObjects()) n += CountTree(*root);
  }
  for (GameObject* root : world.persistentScene().GetRootGameObjects()) n += CountTree(*root);
  return n;
}

struct Census {
  std::size_t managers, uis, catalogues, faders, bars, guides, objects;
};

Census Take() {
  return Census{Count<GameManager>(),     Count<MainUiScript>(), Count<GameAssets>(),
                Count<CrossfadeScenes>(), Count<BarsControl>(),  Count<GuideScript>(),
                CountObjects()};
}

void ExpectOneOfEach(const Census& c, const std::string& where) {
  EXPECT_EQ(c.managers, 1u) << where;
  EXPECT_EQ(c.uis, 1u) << where;
  EXPECT_EQ(c.catalogues, 1u) << where;
  EXPECT_EQ(c.faders, 1u) << where;
  EXPECT_EQ(c.bars, 1u) << where;
  EXPECT_EQ(c.guides, 1u) << where;
}

class OwnSceneTest : public CycleTest {
 protected:
  OwnSceneTest() {
    FixtureCatalogue catalogue;
    catalogue.ownScene = true;
    InstallFixture(catalogue);
  }
  ~OwnSceneTest() override { RemoveFixture(); }

  bool InLevelScene() {
    Scene* scene = SceneManager::GetActiveScene();
    return scene != nullptr && scene->name() == kFixtureScene && !CrossfadeScenes::IsSwitching() &&
           FindObjectOfType<FixtureLevel>() != nullptr;
  }
  bool HomeAgain(int level) {
    Scene* scene = SceneManager::GetActiveScene();
    GameManager* gm = GameManager::instance.get();
    return scene != nullptr && scene->name() == "Game" && !CrossfadeScenes::IsSwitching() &&
           gm != nullptr && gm->CurrentLevel == level && gm->currentLevelData != nullptr;
  }
};

// Twenty trips there and back: one controller, one UI (HUD and win canvas), one catalogue,
// one switcher, in the level's scene and at home, and the main scene no bigger at the last
// return than at the third.
TEST_F(OwnSceneTest, TwentyTripsLeaveOneOfEachSurvivorAndNothingGrows) {
  StartProcess();
  std::size_t objectsAtTenth = 0;
  int tweensAtTenth = 0;
  for (int level = 1; level <= 20; ++level) {
    ASSERT_EQ(Play(1), 0) << "level " << level;
    player_.reset();
    ASSERT_TRUE(RunUntil([&] { return HomeAgain(level); })) << "back home after level " << level;
    int settle = 0;
    RunUntil([&settle] { return ++settle > 3; });
    const Census home = Take();
    ExpectOneOfEach(home, "home after level " + std::to_string(level));
    // The days bar grows a dot for each longer day (after levels 3 and 7); from then on
    // every trip must leave the main scene as it found it.
    if (level == 10) {
      ASSERT_GT(home.objects, 0u);
      objectsAtTenth = home.objects;
      tweensAtTenth = TweenManager::Current().activeCount();
    }
    if (level == 20) {
      EXPECT_EQ(home.objects, objectsAtTenth) << "the main scene grew over the trips";
      EXPECT_LE(TweenManager::Current().activeCount(), tweensAtTenth);
    }
  }
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 20);
  EXPECT_EQ(PlayerPrefs::GetInt(kFixtureCounter),
            20 % 3);  // the three fixture levels, round and round
}

// In the level's scene: the survivors are there once, the HUD is over the scene, the level was
// built by the scene from the record, and the win canvas comes up over the same scene.
TEST_F(OwnSceneTest, TheHudAndTheWinCanvasAreOverTheLevelsScene) {
  StartProcess();
  ASSERT_EQ(Play(1), 0);  // the first level starts at once; the second from the start screen
  ASSERT_TRUE(RunUntil([&] { return HomeAgain(1); }));
  ASSERT_TRUE(RunUntil([&] {
    if (Button* start = app::StartButtonOnScreen();
        start != nullptr && !CrossfadeScenes::IsSwitching()) {
      Tap(start->gameObject().GetComponent<RectTransform>()->screenRect().center());
    }
    return InLevelScene();
  }));
  ExpectOneOfEach(Take(), "in the level's scene");
  GameManager* gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->levelObject(), nullptr);
  MainUiScript* ui = MainUiScript::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(ui->gameObject().activeInHierarchy()) << "the HUD's canvas is shown over the level";
  BarsControl* bars = BarsControl::Instance();
  ASSERT_NE(bars, nullptr);
  EXPECT_TRUE(bars->gameObject().activeInHierarchy());
  FindObjectOfType<FixtureLevel>()->OnTapped();
  ASSERT_TRUE(RunUntil([gm] { return gm->GameWinUI && gm->GameWinUI->activeInHierarchy(); }));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), kFixtureScene) << "end screens over the level";
}

}  // namespace
}  // namespace cw::test
