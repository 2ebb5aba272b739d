/*
 * Drives the scene manager and object templates through the fixture's frame stepping and checks
 * which objects are left and when. A counting component records how often it was woken, what its
 * field held at that moment and, in a counter shared by its instances, how many were destroyed.
 * The fixture resets that counter and registers two small scenes before a test body starts, so the
 * tests can load them by name.
 */
#include <gtest/gtest.h>

#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

class Keeper : public Component {
  CW_COMPONENT(Keeper)
 public:
  int awakeCount = 0;
  int field = 0;
  int fieldAtAwake = -1;
  // Static because the count is read after the instances that raised it are gone; the fixture
  // resets it for each test.
  static int destroyed;

 protected:
  void Awake() override {
    ++awakeCount;
    fieldAtAwake = field;
  }
  void OnDestroy() override { ++destroyed; }
};
int Keeper::destroyed = 0;

class Player : public Component {
  CW_COMPONENT(Player)
 public:
  int levelType = 0;
};

class SceneTest : public WorldTest {
 protected:
  SceneTest() {
    Keeper::destroyed = 0;
    SceneManager::RegisterScene("Shop", [] {
      GameObject::Create("Counter").AddComponent<Keeper>();
    });
    SceneManager::RegisterScene("Room", [] { GameObject::Create("Lamp"); });
  }
};

TEST_F(SceneTest, SingleLoadIsAsynchronousAndKeepsOnlySurvivors) {
  GameObject& survivor = GameObject::Create("Manager");
  survivor.AddComponent<Keeper>();
  DontDestroyOnLoad(survivor);
  GameObject::Create("Temporary").AddComponent<Keeper>();

  auto op = SceneManager::LoadSceneAsync("Shop");
  EXPECT_FALSE(op->isDone());
  // One frame is too few for the load to finish but enough for progress to leave zero; by the
  // third frame it is done.
  Frames(1);
  EXPECT_FALSE(op->isDone());
  EXPECT_GT(op->progress(), 0.0f);
  Frames(2);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Shop");
  EXPECT_EQ(FindGameObject("Temporary"), nullptr);
  EXPECT_NE(FindGameObject("Manager"), nullptr);
  EXPECT_NE(FindGameObject("Counter"), nullptr);
  // Only the Temporary object's Keeper dies; the ones on Manager and Counter remain, which gives
  // the two found below.
  EXPECT_EQ(Keeper::destroyed, 1);
  EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 2u);
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
  SceneManager::LoadScene("Shop");
  Frames(1);
  auto op = SceneManager::LoadSceneAsync("Room", LoadSceneMode::Additive);
  Frames(3);
  ASSERT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::sceneCount(), 2u);
  EXPECT_NE(FindGameObject("Counter"), nullptr);
  EXPECT_NE(FindGameObject("Lamp"), nullptr);
  auto un = SceneManager::UnloadSceneAsync("Room");
  Frames(3);
  EXPECT_TRUE(un->isDone());
  EXPECT_EQ(FindGameObject("Lamp"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Shop");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndCompletes) {
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // No frame is run first: a load that cannot start is finished on return, so a caller waiting on
  // it does not hang.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(Logged(LogLevel::Error, "Nowhere"));
}

TEST_F(SceneTest, TemplateFieldsAreSetBeforeAwakeAndPrototypeIsInert) {
  static int builds = 0;
  // The static local outlives the test body, so it is zeroed for a repeated run in the same
  // process.
  builds = 0;
  Template level("SandLevel", [](GameObject& root) {
    ++builds;
    auto& k = root.AddComponent<Keeper>();
    k.field = 42;
    GameObject& player = GameObject::Create("Player", &root.transform());
    player.AddComponent<Player>().levelType = 5;
  });

  const GameObject& proto = level.Prototype();
  ASSERT_NE(proto.GetComponentInChildren<Player>(true), nullptr);
  EXPECT_EQ(proto.GetComponentInChildren<Player>(true)->levelType, 5);
  EXPECT_EQ(proto.GetComponent<Keeper>()->awakeCount, 0);
  EXPECT_EQ(FindObjectOfType<Player>(), nullptr);  // the prototype is not in the game
  level.Prototype();
  EXPECT_EQ(builds, 1);

  GameObject& parent = GameObject::Create("Parent");
  parent.transform().SetPosition({0, 5, 0});
  GameObject& instance = level.Instantiate(&parent.transform());
  EXPECT_EQ(instance.GetComponent<Keeper>()->awakeCount, 1);
  EXPECT_EQ(instance.GetComponent<Keeper>()->fieldAtAwake, 42);
  EXPECT_TRUE(VecEquals(instance.transform().position(), {0, 5, 0}));
  EXPECT_EQ(FindObjectsOfType<Player>().size(), 1u);

  GameObject& placed = level.Instantiate(Vec3(1, 2, 3), EulerToQuat({0, 90, 0}));
  EXPECT_TRUE(VecEquals(placed.transform().position(), {1, 2, 3}));
  // One build for the prototype and one for each of the two instances: instantiating runs the
  // builder again.
  EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace cw
