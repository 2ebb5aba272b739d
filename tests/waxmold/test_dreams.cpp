/*
 * Checks the way from a level into its dream: which dream the saved "Level" picks, what travels
 * along and when the dream camera takes over. SetToDreamSceneIfHas starts the switch,
 * GetMoveObject gathers the travelling objects under one mover, and OnSceneLoaded finishes the
 * arrival in the new scene. ChangingToDreamScene and DreamSceneReady are static and can outlive
 * the changer that set them. The steps are spread over frames of 1/30 s, so the number passed to
 * Frames decides which stage a check sees.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "levelflow/crossfade_scenes.h"
#include "waxmold/dreams/candle_dream_scene_changer.h"
#include "waxmold/dreams/candle_dream_scene_manager.h"
#include "waxmold/dreams/dream_object_mover.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/io/settings.h"
#include "support/world_fixture.h"
#include "waxmold/lighter_script.h"

namespace cw::test {
namespace {

// The casts to 7, and to 9 further down, make values with no dream behind them, as a bad entry in
// scene data would. Such an entry must give an empty scene name, not a wrong scene.
TEST(DreamType, EachDreamNamesItsSceneAndABadValueNone) {
  struct Case {
    DreamType type;
    const char* scene;
  };
  for (const Case c : {Case{DreamType::DinnerAtStage, "DreamDinnerAtStage"},
                       Case{DreamType::DinnerAtSunset, "DreamDinnerAtSunset"},
                       Case{DreamType::ReadingFavoriteBook, "DreamReadFavoriteBook"},
                       Case{static_cast<DreamType>(7), ""}}) {
    const LoadDreamSceneData data{0, c.type};
    EXPECT_EQ(data.GetSceneName(), c.scene);
  }
}

class DreamTest : public WorldTest {
 protected:
  // The scenes are registered first, because a switch loads its dream by name. The crossfade
  // statics are reset here and in the destructor, so no test inherits a fade from another.
  DreamTest() {
    content::RegisterAll();
    CrossfadeScenes::ResetStatics();
    GameObject::Create("Fader").AddComponent<CrossfadeScenes>();
  }
  ~DreamTest() override { CrossfadeScenes::ResetStatics(); }
  // The list is set after AddComponent, so code that runs inside that call does not see it yet.
  // The returned reference dies with the changer, which a completed switch removes.
  CandleDreamSceneChanger& Changer(std::vector<LoadDreamSceneData> data) {
    GameObject& go = GameObject::Create("Changer");
    auto& changer = go.AddComponent<CandleDreamSceneChanger>();
    changer.dreamScenesData = std::move(data);
    return changer;
  }
};

TEST_F(DreamTest, TheFirstEntryOfTheLevelDreamsAtOnceAndOnlyOnce) {
  PlayerPrefs::SetInt("Level", 4);
  // With Level at 4 the entry for 3 is passed over and the first of the two entries for 4 wins,
  // which gives DinnerAtSunset.
  CandleDreamSceneChanger& changer = Changer({{3, DreamType::DinnerAtStage},
                                              {4, DreamType::DinnerAtSunset},
                                              {4, DreamType::ReadingFavoriteBook}});
  ASSERT_TRUE(changer.HasDreamScene());
  EXPECT_EQ(changer.GetCurrentData()->dreamType, DreamType::DinnerAtSunset);
  EXPECT_TRUE(changer.SetToDreamSceneIfHas(1.0f));
  EXPECT_TRUE(CandleDreamSceneChanger::ChangingToDreamScene);
  EXPECT_FALSE(CandleDreamSceneChanger::DreamSceneReady);
  EXPECT_EQ(changer.movedObject(), nullptr);  // the switch waits for its delay
  // A repeated call during the delay still answers true but must not start a second switch; the
  // count of movers below proves it.
  EXPECT_TRUE(changer.SetToDreamSceneIfHas(0.0f));
  // 45 frames are 1.5 s, enough for the 1 s delay and the load after it.
  Frames(45);
  // One mover made, the dream scene loaded, the changer gone.
  std::size_t movers = 0;
  for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
    for (GameObject* root : SceneManager::GetSceneAt(i).GetRootGameObjects()) {
      if (root->name() == "Candle move object") ++movers;
    }
  }
  EXPECT_EQ(movers, 1u);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "DreamDinnerAtSunset");
  EXPECT_TRUE(CandleDreamSceneChanger::DreamSceneReady);
  EXPECT_TRUE(CandleDreamSceneChanger::IsNull());
}

TEST_F(DreamTest, ALevelWithoutADreamOrABadEntryStaysAndANewChangerClearsTheFlag) {
  PlayerPrefs::SetInt("Level", 2);
  // Level 2 does match this entry, but type 9 names no scene, so the call is refused and the flag
  // stays false. Level 3 fails earlier, having no entry.
  CandleDreamSceneChanger& changer = Changer({{2, static_cast<DreamType>(9)}});
  EXPECT_FALSE(changer.SetToDreamSceneIfHas(0.0f));
  EXPECT_FALSE(CandleDreamSceneChanger::ChangingToDreamScene);
  PlayerPrefs::SetInt("Level", 3);
  EXPECT_FALSE(changer.SetToDreamSceneIfHas(0.0f));
  // Stands for a flag left over from an earlier switch. The old changer is destroyed and a frame
  // run before the new one is made, so the clearing is the new one's work.
  CandleDreamSceneChanger::ChangingToDreamScene = true;
  Destroy(&changer.gameObject());
  Frames(1);
  Changer({});
  EXPECT_FALSE(CandleDreamSceneChanger::ChangingToDreamScene);
}

TEST_F(DreamTest, TheTravellersGoUnderOneMoverAndTheirSceneryIsHidden) {
  GameObject& level = GameObject::Create("Level");
  level.transform().SetPosition({5.0f, 0.0f, 0.0f});
  auto& outer = level.AddComponent<DreamObjectMover>();
  GameObject& workshop = GameObject::Create("Workshop", &level.transform());
  outer.objectsToHide.emplace_back(workshop);
  GameObject& inner = GameObject::Create("Mold Level", &level.transform());
  auto& innerMover = inner.AddComponent<DreamObjectMover>();
  GameObject& spot = GameObject::Create("Candle Spot", &inner.transform());
  spot.transform().SetPosition({6.0f, 1.0f, 0.0f});
  // The anchor sits on the nested mover only, yet it decides where the common mover stands.
  innerMover.anchor = Ref<GameObject>(spot);
  GameObject& sand = GameObject::Create("Sand", &inner.transform());
  innerMover.objectsToHide.emplace_back(sand);
  CandleDreamSceneChanger& changer = Changer({});
  GameObject& mover = changer.GetMoveObject();
  EXPECT_FALSE(workshop.activeSelf());
  EXPECT_FALSE(sand.activeSelf());
  EXPECT_EQ(level.transform().parent(), &mover.transform());
  EXPECT_EQ(inner.transform().parent(), &level.transform());  // travels with its ancestor
  EXPECT_FLOAT_EQ(mover.transform().position().x, 6.0f);      // stands at the candle
  // The level keeps its world x of 5 under a parent at 6, so reparenting must preserve world
  // positions.
  EXPECT_FLOAT_EQ(level.transform().position().x, 5.0f);      // nothing moved yet
}

TEST_F(DreamTest, ADreamSceneWithoutAManagerLeavesNoGhostCandle) {
  PlayerPrefs::SetInt("Level", 0);
  CandleDreamSceneChanger& changer = Changer({{0, DreamType::DinnerAtStage}});
  GameObject& candle = GameObject::Create("Candle");
  candle.AddComponent<DreamObjectMover>();
  ASSERT_TRUE(changer.SetToDreamSceneIfHas(0.0f));
  // Two frames with no delay reach the stage where the mover is parked in DontDestroyOnLoad and
  // the changer still exists to be called.
  Frames(2);
  GameObject* moved = changer.movedObject();
  ASSERT_NE(moved, nullptr);
  ASSERT_TRUE(moved->scene() != nullptr);
  EXPECT_EQ(moved->scene()->name(), "DontDestroyOnLoad");
  // As if the loaded scene had no manager.
  for (auto* m : FindObjectsOfType<CandleDreamSceneManager>(true)) Destroy(&m->gameObject());
  Frames(1);
  // Called by hand to replay the arrival with no manager to take the candle. The mover must leave
  // DontDestroyOnLoad, or it would outlive the dream scene, and DreamSceneReady must still turn
  // true.
  changer.OnSceneLoaded();
  EXPECT_TRUE(Logged(LogLevel::Error, "no CandleDreamSceneManager"));
  EXPECT_NE(moved->scene()->name(), "DontDestroyOnLoad");
  EXPECT_TRUE(CandleDreamSceneChanger::DreamSceneReady);
}

TEST_F(DreamTest, TheDreamCameraTakesOverOnceTheCandleIsLitThere) {
  GameObject& view = GameObject::Create("Dream Camera");
  auto& camera = view.AddComponent<VirtualCamera>();
  camera.priority = 50;
  GameObject& go = GameObject::Create("Manager");
  auto& manager = go.AddComponent<CandleDreamSceneManager>();
  manager.startCamera = Ref<VirtualCamera>(camera);
  Frames(1);
  // Created with its fields set by the scene: here the camera came after, so set it again.
  camera.priority = 0;
  GameObject& lighterObject = GameObject::Create("Lighter");
  auto& lighter = lighterObject.AddComponent<LighterScript>();
  // The lighter appears after the manager's first frame, so the manager needs these frames to find
  // it and listen to LightingEnded.
  Frames(10);
  EXPECT_EQ(camera.priority, 0);
  lighter.LightingEnded.Invoke();
  EXPECT_TRUE(manager.lighted());
  EXPECT_EQ(camera.priority, 1000);
  // 5 is a marker: a second takeover would put the priority back to 1000.
  camera.priority = 5;
  lighter.LightingEnded.Invoke();
  EXPECT_EQ(camera.priority, 5);
}

}  // namespace
}  // namespace cw::test
