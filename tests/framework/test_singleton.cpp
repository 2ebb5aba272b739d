/*
 * Pins down the lifetimes of three lookup patterns: a component singleton that creates its own
 * object on demand, one that only finds an existing instance, and a provider that indexes services
 * by name. Small component classes defined here play the users of each pattern, and a global
 * counter records how often the creation hook runs. Several checks depend on their moment, because
 * Destroy makes an object count as dead at once while its memory lasts until a later frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/patterns/service_provider.h"
#include "framework/patterns/singleton_mono.h"
#include "framework/patterns/singleton_t.h"
#include "platform/core/scene.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

int gHookRuns = 0;

class FwTestManager : public qel::patterns::SingletonMono<FwTestManager> {
  CW_COMPONENT(FwTestManager)
 public:
  int counter = 0;

 protected:
  // The 100 set here tells an instance whose hook ran from one left at the default 0, as a
  // rejected duplicate is.
  void UseThisInsteadOfCreate() override {
    ++gHookRuns;
    counter = 100;
  }
};

class SingletonTest : public WorldTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so the count does not carry over from
  // one test to the next.
  SingletonTest() { gHookRuns = 0; }
};

TEST_F(SingletonTest, InstanceCreatesANamedObjectOnceAndRunsTheHook) {
  EXPECT_TRUE(FwTestManager::IsNull());
  FwTestManager& m = FwTestManager::Instance();
  EXPECT_EQ(m.gameObject().name(), "FwTestManager");
  EXPECT_EQ(m.counter, 100);
  EXPECT_EQ(&FwTestManager::Instance(), &m);
  EXPECT_EQ(gHookRuns, 1);
  EXPECT_FALSE(FwTestManager::IsNull());
}

TEST_F(SingletonTest, IsNullNeverCreates) {
  EXPECT_TRUE(FwTestManager::IsNull());
  // Asked twice on purpose: had the first call created a manager, this one would return false.
  EXPECT_TRUE(FwTestManager::IsNull());
  EXPECT_EQ(FindObjectOfType<FwTestManager>(true), nullptr);
  EXPECT_EQ(gHookRuns, 0);
}

TEST_F(SingletonTest, DuplicateDestroysItsOwnObjectWithoutRunningTheHook) {
  FwTestManager& first = FwTestManager::Instance();
  GameObject& dupObject = GameObject::Create("Second");
  GameObject& dupChild = GameObject::Create("Child", &dupObject.transform());
  // The duplicate is rejected inside AddComponent, since its object must already be dead on the
  // next line.
  FwTestManager& dup = dupObject.AddComponent<FwTestManager>();
  EXPECT_FALSE(dupObject.IsAlive());
  EXPECT_FALSE(dupChild.IsAlive());  // the whole object goes
  // Read before Frames(1), while the dead component is still in memory.
  EXPECT_EQ(dup.counter, 0);
  EXPECT_EQ(gHookRuns, 1);
  EXPECT_EQ(&FwTestManager::Instance(), &first);
  Frames(1);
  EXPECT_EQ(FindObjectsOfType<FwTestManager>(true).size(), 1u);
}

TEST_F(SingletonTest, InstanceAfterDestroyBuildsAFreshOne) {
  FwTestManager& first = FwTestManager::Instance();
  first.counter = 7;
  Destroy(first.gameObject());
  EXPECT_TRUE(FwTestManager::IsNull());
  FwTestManager& second = FwTestManager::Instance();  // same frame: the old one still in memory
  // Different addresses are certain only while the old instance still occupies its memory, so no
  // frame may pass before this check.
  EXPECT_NE(&second, &first);
  EXPECT_EQ(second.counter, 100);
  EXPECT_EQ(gHookRuns, 2);
  Frames(1);
  // Once the frame has disposed of the old instance, the reference to the new one must still
  // stand.
  EXPECT_EQ(&FwTestManager::Instance(), &second);
}

TEST_F(SingletonTest, InstanceReadInsideABuilderIsKeptWhenItsHookRunsLater) {
  world().BeginConstruction();
  FwTestManager& m = FwTestManager::Instance();
  // The instance must be known before its hook has run, or this call would create a second one.
  EXPECT_EQ(&FwTestManager::Instance(), &m);
  EXPECT_EQ(gHookRuns, 0);  // creation is still open
  world().EndConstruction();
  // When the delayed creation completes, the manager must recognise itself as the instance and not
  // be destroyed as a duplicate.
  EXPECT_TRUE(m.IsAlive());
  EXPECT_EQ(gHookRuns, 1);
  EXPECT_EQ(&FwTestManager::Instance(), &m);
}

TEST_F(SingletonTest, SceneInstanceHonoursDontDestroyOnLoad) {
  // Static so that the captureless scene builder can read it. It is read at each load, so one
  // registration serves both passes.
  static bool keep = false;
  SceneManager::RegisterScene("FwSingletonHome", [] {
    GameObject& holder = GameObject::Create("Holder");
    GameObject& child = GameObject::Create("Manager", &holder.transform());
    child.AddComponent<FwTestManager>().dontDestroyOnLoad = keep;
  });
  SceneManager::RegisterScene("FwSingletonElsewhere", [] {});

  for (bool survive : {true, false}) {
    SCOPED_TRACE(survive);
    keep = survive;
    SceneManager::LoadScene("FwSingletonHome");
    Frames(1);
    ASSERT_FALSE(FwTestManager::IsNull());
    FwTestManager* placed = &FwTestManager::Instance();
    EXPECT_EQ(placed->gameObject().name(), "Manager");
    // A manager that is to survive is moved out from under Holder to the root; otherwise it keeps
    // its parent and goes with the scene.
    EXPECT_EQ(placed->transform().parent() == nullptr, survive);
    SceneManager::LoadScene("FwSingletonElsewhere");
    Frames(1);
    EXPECT_EQ(FwTestManager::IsNull(), !survive);
    if (survive) {
      EXPECT_EQ(&FwTestManager::Instance(), placed);
      // Removed by hand, so that the manager placed in the second pass is not a duplicate of this
      // one.
      Destroy(placed->gameObject());
      Frames(1);
    }
  }
}

class FwLookedUp : public SingletonT<FwLookedUp> {
  CW_COMPONENT(FwLookedUp)
 public:
  int id = 0;
};

TEST_F(SingletonTest, SingletonTFindsTheFirstActiveInstanceAndNeverCreates) {
  EXPECT_EQ(FwLookedUp::Instance(), nullptr);
  EXPECT_EQ(FindObjectOfType<FwLookedUp>(true), nullptr);

  GameObject& hidden = GameObject::Create("hidden");
  // Inactive and created first, so getting id 2 below shows that the lookup skips it and does not
  // simply take the oldest.
  hidden.SetActive(false);
  hidden.AddComponent<FwLookedUp>().id = 1;
  GameObject::Create("a").AddComponent<FwLookedUp>().id = 2;
  GameObject& b = GameObject::Create("b");
  b.AddComponent<FwLookedUp>().id = 3;
  ASSERT_NE(FwLookedUp::Instance(), nullptr);
  EXPECT_EQ(FwLookedUp::Instance()->id, 2);

  Destroy(FwLookedUp::Instance()->gameObject());
  // IsNull reports the lost instance without searching, although b still carries one. The next
  // Instance call searches again and finds id 3.
  EXPECT_TRUE(FwLookedUp::IsNull());
  ASSERT_NE(FwLookedUp::Instance(), nullptr);
  EXPECT_EQ(FwLookedUp::Instance()->id, 3);
}

class FwAudioService : public Service {
  CW_COMPONENT(FwAudioService)
};
class FwNamedService : public Service {
  CW_COMPONENT(FwNamedService)
 public:
  // Claims the name that FwAudioService is registered under, which provokes the clash in the test
  // below.
  std::string GetServiceName() const override { return "FwAudioService"; }
};

TEST_F(SingletonTest, ServiceProviderRegistersByNameAndRejectsDuplicates) {
  FwAudioService& audio = GameObject::Create("audio").AddComponent<FwAudioService>();
  EXPECT_EQ(ServiceProvider::Initialize().serviceCount(), 1u);
  EXPECT_EQ(ServiceProvider::GetService<FwAudioService>(), &audio);
  EXPECT_THROW(ServiceProvider::GetService<FwNamedService>(), std::out_of_range);

  GameObject::Create("impostor").AddComponent<FwNamedService>();
  // Written out instead of using EXPECT_THROW because the message is checked too: it must name the
  // service that clashed.
  try {
    ServiceProvider::Initialize();
    ADD_FAILURE() << "a duplicate service name must fail";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("FwAudioService"), std::string::npos);
  }
  // The failed build left no provider behind: the next use builds again.
  EXPECT_THROW(ServiceProvider::Singleton(), std::runtime_error);
}

}  // namespace
}  // namespace cw
