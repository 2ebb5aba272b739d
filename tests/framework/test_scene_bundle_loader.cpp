/*
 * Checks which scenes are loaded for the player's progression and how they are tracked. The main
 * progression picks the core and the environment by modulo, the core's own progression picks the
 * level, and the UI scenes are loaded together. A data preparer makes these choices from the asset
 * lists, a scene loader loads and tracks scenes by type, and a core scene can start the assembly
 * when it is created. Managers read records and assets on creation, so tests write both first and
 * then open a fresh World. Loading takes several frames, hence Settle or Run before the checks.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/events/progression_events.h"
#include "framework/game/game_manager.h"
#include "framework/progression/progression_manager.h"
#include "framework/saving/user_data_controller.h"
#include "framework/scenes/core_scene_loader.h"
#include "framework/scenes/loader_data_preparer.h"
#include "framework/scenes/modular_pick.h"
#include "framework/scenes/scene_loader.h"
#include "scene_assets_fixture.h"

namespace cw {
namespace {

using qel::scenes::ActiveSceneBundle;
using qel::scenes::CoreSceneLoader;
using qel::scenes::LoaderDataPreparer;
using qel::scenes::ModularIndex;
using qel::scenes::PickModular;
using qel::scenes::SceneLoadingType;
using qel::scenes::SceneType;
using SceneLoader = qel::scenes::SceneLoader;
using qel::game::GameManager;
using Store = qel::data::UserDataController;

class BundleLoaderTest : public test::SceneAssetsTest {
 protected:
  BundleLoaderTest() {
    for (const char* name : {"FwCoreA", "FwCoreB", "FwCoreC", "FwLoadingCore", "FwEnv1", "FwEnv2",
                             "FwEnv3", "FwUi1", "FwUi2", "FwLevel1", "FwLevel2", "FwLevel3"}) {
      RegisterMarkerScene(name);
    }
    WriteMain({"FwCoreA", "FwCoreB"}, {"FwEnv1", "FwEnv2"}, {"FwUi1"});
    // FwCoreA lists no environments or UI scenes of its own and so falls back to the main lists;
    // FwCoreB brings its own.
    WriteRelations({Relation("FwCoreA", {"FwLevel1", "FwLevel2"}),
                    Relation("FwCoreB", {"FwLevel3"}, {"FwEnv3"}, {"FwUi1", "FwUi2"})});
  }
  ~BundleLoaderTest() override {
    // These switches are statics and outlive a test, so a changed one would leak into the next
    // test if it were not put back.
    GameManager::LoadCoreByProgression = true;
    CoreSceneLoader::loadActiveScenes = true;
    CoreSceneLoader::loadLevelByProgression = true;
  }
  // Writes the record only. A manager that already exists keeps its count in memory and does not
  // see the change.
  static void SetMain(int value) {
    qel::progression::MainProgressionSaveData record;
    record.mainProgression = value;
    Store::SaveData(record);
  }
  // Loads settle one at a time over a few frames each.
  void Settle() { Frames(60); }
  std::vector<std::string> Tracked(SceneType type) const {
    return SceneLoader::Instance().ActiveScenes(type);
  }
  std::vector<std::string> LoadedBesideTheFirst() const {
    std::vector<std::string> names = LoadedScenes();
    // Drops the scene the world begins with. At least one scene has to be loaded, since erasing
    // the first element of an empty vector is undefined.
    names.erase(names.begin());
    return names;
  }
};

TEST(ModularPickTest, EveryIndexLandsInsideTheList) {
  struct Case {
    long long index;
    std::size_t count;
    std::size_t expected;
  };
  // The remainder of a negative number is negative or zero in C++, so it has to be shifted up: -4
  // % 3 is -1, which becomes 2. Positive indices wrap plainly, 4 of 3 giving 1.
  for (const Case& c : {Case{0, 2, 0}, Case{1, 2, 1}, Case{3, 2, 1}, Case{4, 3, 1}, Case{-1, 2, 1},
                        Case{-4, 3, 2}, Case{7, 1, 0}}) {
    EXPECT_EQ(ModularIndex(c.index, c.count), c.expected) << c.index << " of " << c.count;
  }
}

TEST_F(BundleLoaderTest, AnEmptyListIsRefusedWithOneError) {
  const std::vector<int> none;
  // A modulo by zero is undefined, so an empty list needs its own answer: null comes back, and the
  // error carries the label that was passed in.
  EXPECT_EQ(PickModular(none, 3, "the test list"), nullptr);
  EXPECT_TRUE(Logged(LogLevel::Error, "the test list"));
}

TEST_F(BundleLoaderTest, OverrideReplacesTheTrackedLevelAndAdditiveKeepsIt) {
  struct Case {
    SceneLoadingType second;
    std::vector<std::string> tracked;
  };
  for (const Case& c : {Case{SceneLoadingType::Override, {"FwLevel2"}},
                        Case{SceneLoadingType::Additive, {"FwLevel1", "FwLevel2"}}}) {
    auto& loader = SceneLoader::Instance();
    loader.LoadScene("FwLevel1", SceneType::Level, SceneLoadingType::Override, false);
    Settle();
    loader.LoadScene("FwLevel2", SceneType::Level, c.second, false);
    Settle();
    EXPECT_EQ(Tracked(SceneType::Level), c.tracked);
    EXPECT_EQ(LoadedBesideTheFirst(), c.tracked);
    // Unloading takes frames too; settling here lets the next case start without tracked levels.
    loader.ClearScenes(SceneType::Level);
    Settle();
    EXPECT_TRUE(LoadedBesideTheFirst().empty());
  }
}

TEST_F(BundleLoaderTest, OverrideClearsOnlyItsOwnType) {
  auto& loader = SceneLoader::Instance();
  loader.LoadScene("FwEnv1", SceneType::Environment, SceneLoadingType::Override, false);
  loader.LoadScene("FwLevel1", SceneType::Level, SceneLoadingType::Override, true);
  Settle();
  loader.LoadScene("FwLevel2", SceneType::Level, SceneLoadingType::Override, true);
  Settle();
  // The environment stays although a level was loaded with Override twice. A type with nothing
  // tracked, such as UI here, answers null.
  EXPECT_EQ(LoadedBesideTheFirst(), (std::vector<std::string>{"FwEnv1", "FwLevel2"}));
  EXPECT_EQ(loader.GetScene(SceneType::Level)->name(), "FwLevel2");
  EXPECT_EQ(loader.GetScene(SceneType::UI), nullptr);
}

TEST_F(BundleLoaderTest, ASceneTheBuildLacksIsSkippedWithAWarningAndNotTracked) {
  auto& loader = SceneLoader::Instance();
  loader.LoadScene("FwNoSuchLevel", SceneType::Level, SceneLoadingType::Additive, false);
  loader.LoadScene("FwLevel1", SceneType::Level, SceneLoadingType::Additive, false);
  Settle();
  EXPECT_TRUE(Logged(LogLevel::Warning, "FwNoSuchLevel"));
  // The missing scene does not block the request that follows it.
  EXPECT_EQ(Tracked(SceneType::Level), (std::vector<std::string>{"FwLevel1"}));
}

TEST_F(BundleLoaderTest, LoaderScenesAreNotTracked) {
  SceneLoader::Instance().LoadScene("FwLevel1", SceneType::Loader, SceneLoadingType::Override,
                                    false);
  Settle();
  EXPECT_TRUE(Logged(LogLevel::Error, "does not track scenes of type Loader"));
  // The type has no entry at all in the tracked map, and the scene is not loaded either.
  EXPECT_EQ(SceneLoader::Instance().ActiveScenes().count(SceneType::Loader), 0u);
  EXPECT_TRUE(LoadedBesideTheFirst().empty());
}

TEST_F(BundleLoaderTest, TheCurrentCoreIsPickedByTheMainProgressionModuloTheCores) {
  struct Case {
    int main;
    std::vector<std::string> cores;
    std::string expected;
  };
  // 3 mod 2 and 4 mod 3 are both 1, so the second core is picked in both cases.
  const std::vector<Case> cases = {{0, {"FwCoreA", "FwCoreB"}, "FwCoreA"},
                                   {3, {"FwCoreA", "FwCoreB"}, "FwCoreB"},
                                   {4, {"FwCoreA", "FwCoreB", "FwCoreC"}, "FwCoreB"}};
  for (const Case& c : cases) {
    WriteMain(c.cores);
    SetMain(c.main);
    World fresh(EngineServices());  // the managers read the records and assets when created
    const auto core = LoaderDataPreparer::Instance().GetCurrentCore();
    ASSERT_TRUE(core.has_value()) << c.main;
    EXPECT_EQ(core->Name(), c.expected) << c.main;
  }
}

TEST_F(BundleLoaderTest, ACoreUsesItsOwnListsWhereItHasThem) {
  struct Case {
    const char* core;
    std::vector<std::string> environments;
    std::vector<std::string> uis;
  };
  // The lists of FwCoreB replace the main ones and are not merged with them. A core without a
  // relation still gets a bundle, made from the main lists.
  for (const Case& c : {Case{"FwCoreA", {"FwEnv1", "FwEnv2"}, {"FwUi1"}},
                        Case{"FwCoreB", {"FwEnv3"}, {"FwUi1", "FwUi2"}},
                        Case{"FwCoreWithoutData", {"FwEnv1", "FwEnv2"}, {"FwUi1"}}}) {
    const ActiveSceneBundle bundle =
        LoaderDataPreparer::Instance().GetActiveSceneBundleForCore(c.core);
    std::vector<std::string> environments, uis;
    for (const auto& s : bundle.environmentScene) environments.push_back(s.Name());
    for (const auto& s : bundle.uiScene) uis.push_back(s.Name());
    EXPECT_EQ(environments, c.environments) << c.core;
    EXPECT_EQ(uis, c.uis) << c.core;
    EXPECT_EQ(bundle.environmentLoadingType, SceneLoadingType::Override);
    EXPECT_EQ(bundle.uiLoadingType, SceneLoadingType::Override);
  }
}

TEST_F(BundleLoaderTest, TheLevelFollowsTheCoreProgressionAndMissingDataIsLogged) {
  struct Case {
    const char* core;
    int coreProgression;
    std::optional<std::string> level;
    const char* error;
  };
  // Gives FwCoreB an empty level list and leaves FwCoreZ out, which are reported as two different
  // errors. For FwCoreA, 5 mod 2 is 1 and gives the second level.
  WriteRelations({Relation("FwCoreA", {"FwLevel1", "FwLevel2"}), Relation("FwCoreB", {})});
  const std::vector<Case> cases = {
      {"FwCoreA", 0, "FwLevel1", nullptr},
      {"FwCoreA", 1, "FwLevel2", nullptr},
      {"FwCoreA", 5, "FwLevel2", nullptr},
      {"FwCoreB", 0, std::nullopt, "the levels of core 'FwCoreB'"},
      {"FwCoreZ", 0, std::nullopt, "No scene data relation for core 'FwCoreZ'"},
  };
  for (const Case& c : cases) {
    World fresh(EngineServices());
    // Errors logged by an earlier case must not satisfy the check of this one.
    ClearLogs();
    qel::progression::ProgressionManager::SaveProgressionForCore(c.core, c.coreProgression);
    const auto level = LoaderDataPreparer::Instance().GetCurrentLevelForCore(c.core);
    EXPECT_EQ(level.has_value(), c.level.has_value()) << c.core << " " << c.coreProgression;
    if (level && c.level) {
      EXPECT_EQ(level->Name(), *c.level);
    }
    if (c.error) {
      EXPECT_TRUE(Logged(LogLevel::Error, c.error)) << c.error;
    }
  }
}

TEST_F(BundleLoaderTest, TheGameManagerOpensTheLoadingCoreOrStartsTheGame) {
  struct Case {
    bool openLoadingScreen;
    bool listLoadingCore;
    std::string core;
    bool error;
  };
  // When the loading core is asked for but not listed, the manager logs an error and falls back to
  // the core of the main progression, which is 0 here and so picks FwCoreA.
  const std::vector<Case> cases = {{false, true, "FwCoreA", false},
                                   {true, true, "FwLoadingCore", false},
                                   {true, false, "FwCoreA", true}};
  for (const Case& c : cases) {
    nlohmann::json additional = nlohmann::json::array();
    if (c.listLoadingCore) {
      additional.push_back({{"coreId", "loadingScreenCore"},
                            {"sceneSerializationData", {{"sceneName", "FwLoadingCore"}}}});
    }
    WriteMain({"FwCoreA", "FwCoreB"}, {}, {}, additional);
    World fresh(EngineServices());
    ClearLogs();
    fresh.BeginConstruction();  // set as an editor would, before the manager wakes
    GameObject::Create("manager").AddComponent<GameManager>().openLoadingScreen =
        c.openLoadingScreen;
    fresh.EndConstruction();
    fresh.Run(30);
    EXPECT_EQ(SceneLoader::Instance().ActiveScenes(SceneType::Core),
              (std::vector<std::string>{c.core}));
    EXPECT_EQ(Logged(LogLevel::Error, "No additional core 'loadingScreenCore'"), c.error);
  }
}

TEST_F(BundleLoaderTest, LoadingTheCurrentProgressionUnloadsEveryTrackedSceneFirst) {
  CoreSceneLoader::loadActiveScenes = false;
  GameObject::Create("manager").AddComponent<GameManager>();
  auto& loader = SceneLoader::Instance();
  loader.LoadScene("FwEnv1", SceneType::Environment, SceneLoadingType::Override, false);
  loader.LoadScene("FwUi1", SceneType::UI, SceneLoadingType::Override, false);
  loader.LoadScene("FwLevel1", SceneType::Level, SceneLoadingType::Override, false);
  Settle();
  // The core opened by the manager plus the three scenes loaded above.
  EXPECT_EQ(LoadedBesideTheFirst().size(), 4u);
  SetMain(1);
  // The manager already holds a count of 0, so the step makes it 1, and 1 mod 2 picks FwCoreB. Had
  // it read the 1 from SetMain, the step would give 2 and FwCoreA.
  qel::progression::ProgressionManager::Instance().MakeProgression();  // main 1 in memory
  qel::events::level::LoadCurrentProgressionEvent::Send();
  Settle();
  EXPECT_EQ(LoadedBesideTheFirst(), (std::vector<std::string>{"FwCoreB"}));
  for (SceneType type : {SceneType::Environment, SceneType::UI, SceneType::Level}) {
    EXPECT_TRUE(Tracked(type).empty()) << ToString(type);
  }
}

// A core scene that assembles its bundle when it is created.
void RegisterAssemblingCores() {
  for (const char* name : {"FwAssemblingCoreA", "FwAssemblingCoreB"}) {
    // More than one test calls this function, so names already registered are passed over.
    if (SceneManager::IsRegistered(name)) continue;
    SceneManager::RegisterScene(
        name, [] { GameObject::Create("loader").AddComponent<CoreSceneLoader>(); });
  }
}

TEST_F(BundleLoaderTest, ACoreSceneLoadsItsEnvironmentEveryUiSceneAndItsLevel) {
  RegisterAssemblingCores();
  WriteMain({"FwAssemblingCoreA", "FwAssemblingCoreB"}, {"FwEnv1", "FwEnv2"}, {"FwUi1"});
  WriteRelations({Relation("FwAssemblingCoreA", {"FwLevel1", "FwLevel2"}),
                  Relation("FwAssemblingCoreB", {"FwLevel3"}, {}, {"FwUi1", "FwUi2"})});
  struct Case {
    int main;
    const char* core;
    std::vector<std::string> loaded;
  };
  // Main 3 picks the environment by 3 mod 2 = 1, hence FwEnv2 from the main list, as
  // FwAssemblingCoreB has none of its own. The level instead follows the core's own count, which
  // is 0. The lists also fix the order: core, environment, UI scenes, level.
  const std::vector<Case> cases = {
      {0, "FwAssemblingCoreA", {"FwAssemblingCoreA", "FwEnv1", "FwUi1", "FwLevel1"}},
      {3, "FwAssemblingCoreB", {"FwAssemblingCoreB", "FwEnv2", "FwUi1", "FwUi2", "FwLevel3"}},
  };
  for (const Case& c : cases) {
    SetMain(c.main);
    World fresh(EngineServices());
    // Creates the manager up front, so that the main count is known when the core scene assembles
    // its bundle.
    qel::progression::ProgressionManager::Instance();
    SceneLoader::Instance().LoadScene(c.core, SceneType::Core, SceneLoadingType::Override, false);
    fresh.Run(60);
    EXPECT_EQ(LoadedBesideTheFirst(), c.loaded) << c.core;
  }
}

TEST_F(BundleLoaderTest, SwitchesSkipTheLevelOrTheWholeBundle) {
  RegisterAssemblingCores();
  WriteMain({"FwAssemblingCoreA"}, {"FwEnv1"}, {"FwUi1"});
  WriteRelations({Relation("FwAssemblingCoreA", {"FwLevel1"})});
  struct Case {
    bool activeScenes;
    bool level;
    std::vector<std::string> loaded;
  };
  // Turning the level off still loads the environment and the UI. Turning the active scenes off
  // leaves the core alone, even with the level switch on.
  for (const Case& c : {Case{true, false, {"FwAssemblingCoreA", "FwEnv1", "FwUi1"}},
                        Case{false, true, {"FwAssemblingCoreA"}}}) {
    CoreSceneLoader::loadActiveScenes = c.activeScenes;
    CoreSceneLoader::loadLevelByProgression = c.level;
    World fresh(EngineServices());
    SceneLoader::Instance().LoadScene("FwAssemblingCoreA", SceneType::Core,
                                      SceneLoadingType::Override, false);
    fresh.Run(60);
    EXPECT_EQ(LoadedBesideTheFirst(), c.loaded);
  }
}

}  // namespace
}  // namespace cw
