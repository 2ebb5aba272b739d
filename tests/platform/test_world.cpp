/*
 * Checks how a world runs its components and services: an exception in a hook is contained and
 * logged, and each frame stage reaches the world's own part before the listed services. Components
 * built to fail or to count run for a few frames, then their counters and the log are compared
 * with the expected frame-by-frame result. The throwing hook is chosen through a static field, and
 * the stage order is recorded through a global pointer, so both must be set before the frames they
 * affect. The pointer must be cleared before the vector it points to goes away.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/render_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// --- a hook that throws ---------------------------------------------------------------------
enum class Throws { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };

// One class covers every hook: each override calls Fail with its own name, and only the one
// matching the static field throws. The field keeps its value between tests, so a test sets it
// before adding the component.
class Faulty : public Component {
  CW_COMPONENT(Faulty)
 public:
  static inline Throws in = Throws::Start;
  int updates = 0;

 protected:
  void Fail(Throws hook) {
    if (hook == in) throw std::runtime_error("the wick snapped");
  }
  void Awake() override { Fail(Throws::Awake); }
  void OnEnable() override { Fail(Throws::OnEnable); }
  void Start() override { Fail(Throws::Start); }
  void Update() override {
    // Counted before the throw, so an Update that fails still counts as one call.
    ++updates;
    Fail(Throws::Update);
  }
  void LateUpdate() override { Fail(Throws::LateUpdate); }
  void OnDisable() override { Fail(Throws::OnDisable); }
  void OnDestroy() override { Fail(Throws::OnDestroy); }
};

// A healthy neighbour: its counts show whether the rest of the frame still ran.
class Counter : public Component {
  CW_COMPONENT(Counter)
 public:
  int updates = 0;
  int lateUpdates = 0;

 protected:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};

struct HookCase {
  Throws hook;
  const char* name;
  bool disables;  // hooks before destruction leave the component disabled
  int updates;    // Update calls the faulty component got in the five frames
};

class HookErrorTest : public WorldTest, public ::testing::WithParamInterface<HookCase> {};

TEST_P(HookErrorTest, IsLoggedWithNamesTheComponentIsDisabledAndTheFrameGoesOn) {
  const HookCase& c = GetParam();
  Faulty::in = c.hook;
  GameObject& before = GameObject::Create("Before");
  Counter& first = before.AddComponent<Counter>();
  GameObject& go = GameObject::Create("Taper");
  Faulty& faulty = go.AddComponent<Faulty>();
  Counter& after = GameObject::Create("After").AddComponent<Counter>();
  // Tells later whether the component still exists, which the plain reference cannot.
  const Ref<Faulty> ref(faulty);

  Frames(3);
  // Hooks up to LateUpdate have thrown by the end of the first frame; these two need a trigger,
  // pulled after three good frames.
  if (c.hook == Throws::OnDisable) go.SetActive(false);
  if (c.hook == Throws::OnDestroy) Destroy(go);
  Frames(2);

  EXPECT_TRUE(Logged(LogLevel::Error, std::string("Exception in ") + c.name +
                                          " of Taper (Faulty): the wick snapped"))
      << c.name;
  // The components before and after it ran every frame.
  EXPECT_EQ(first.updates, 5);
  // This one was added after the faulty component, so it would miss calls if the exception cut the
  // frame short.
  EXPECT_EQ(after.updates, 5);
  EXPECT_EQ(after.lateUpdates, 5);
  EXPECT_EQ(Time::frameCount(), 5u);
  if (c.disables) {
    // Guards the reads through the plain reference below. The OnDestroy case skips them because
    // its object is destroyed.
    ASSERT_TRUE(ref);
    EXPECT_FALSE(faulty.enabled());
    // It stops getting frame calls at once.
    EXPECT_EQ(faulty.updates, c.updates);
  }
}

// LateUpdate expects one Update because that frame's Update had already run, while OnDisable
// expects three, from the frames before the object was switched off. The last argument names each
// test after its hook.
INSTANTIATE_TEST_SUITE_P(EveryHook, HookErrorTest,
                         ::testing::Values(HookCase{Throws::Awake, "Awake", true, 0},
                                           HookCase{Throws::OnEnable, "OnEnable", true, 0},
                                           HookCase{Throws::Start, "Start", true, 0},
                                           HookCase{Throws::Update, "Update", true, 1},
                                           HookCase{Throws::LateUpdate, "LateUpdate", true, 1},
                                           HookCase{Throws::OnDisable, "OnDisable", true, 3},
                                           HookCase{Throws::OnDestroy, "OnDestroy", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, AComponentWhoseStartThrowsIsDisabledOnceAndCanBeEnabledAgain) {
  Faulty::in = Throws::Start;
  Faulty& faulty = GameObject::Create("Taper").AddComponent<Faulty>();
  Counter& other = GameObject::Create("Other").AddComponent<Counter>();
  Frames(1);
  EXPECT_FALSE(faulty.enabled());
  EXPECT_EQ(faulty.updates, 0);  // Start failed: no Update in that frame
  EXPECT_EQ(other.updates, 1);
  // Drops the error from the first frame, so the final check sees only what happens after
  // enabling.
  ClearLogs();
  // Start runs once per component; enabling it again brings its Update back.
  faulty.SetEnabled(true);
  Frames(2);
  // The static field still selects Start, so a second Start would have thrown, logged and disabled
  // the component again.
  EXPECT_EQ(faulty.updates, 2);
  EXPECT_FALSE(Logged(LogLevel::Error, "Exception"));
}

// --- services -------------------------------------------------------------------------------
std::vector<std::string>* gStages = nullptr;

// The letter makes each probe a separate type, which matters because services are looked up by
// type.
template <char Tag>
class StageProbe final : public WorldService {
 public:
  void OnStage(FrameStage stage) override {
    // Without a recording vector the probe does nothing, so it can outlive the test's list.
    if (gStages == nullptr) return;
    if (stage == FrameStage::Update || stage == FrameStage::Render) {
      gStages->push_back(std::string(1, Tag) +
                         (stage == FrameStage::Update ? ".Update" : ".Render"));
    }
  }
};

class Journal : public Component {
  CW_COMPONENT(Journal)

 protected:
  void Update() override {
    if (gStages != nullptr) gStages->push_back("component.Update");
  }
};

// The base builds the world and its services before the vector member exists, so the pointer is
// set only in the constructor body. The destructor body clears it before the vector and then the
// base are destroyed.
class ServiceOrderTest : public WorldTest {
 protected:
  // The test services go in reverse letter order, so the order seen is the list's own.
  ServiceOrderTest() : WorldTest(EngineServices().Add<StageProbe<'b'>>().Add<StageProbe<'a'>>()) {
    gStages = &stages;
  }
  ~ServiceOrderTest() override { gStages = nullptr; }
  std::vector<std::string> stages;
};

TEST_F(ServiceOrderTest, StagesRunTheWorldsPartThenTheServicesInListOrder) {
  GameObject::Create("J").AddComponent<Journal>();
  Frames(2);
  // Every Update entry comes before any Render entry: services take turns within a stage rather
  // than finishing a whole frame one by one.
  const std::vector<std::string> frame = {"component.Update", "b.Update", "a.Update", "b.Render",
                                          "a.Render"};
  std::vector<std::string> twice = frame;
  twice.insert(twice.end(), frame.begin(), frame.end());
  EXPECT_EQ(stages, twice);
  EXPECT_NE(world().FindService<StageProbe<'a'>>(), nullptr);
  // The probes were added to the engine's list and did not replace it.
  EXPECT_NE(world().FindService<TweenManager>(), nullptr);
}

TEST_F(WorldTest, AServiceNobodyRegisteredIsAnErrorNotCreatedOnFirstUse) {
  World bare(ServiceList{});
  EXPECT_EQ(bare.FindService<TweenManager>(), nullptr);
  EXPECT_THROW(bare.GetService<TweenManager>(), std::logic_error);
  EXPECT_TRUE(Logged(LogLevel::Error, "TweenManager is not registered"));
  // Asked again after the failed request, to show that it left no service behind.
  EXPECT_EQ(bare.FindService<TweenManager>(), nullptr);
}

TEST_F(WorldTest, AServiceListedTwiceIsCreatedOnce) {
  World twice(ServiceList{}.Add<StageProbe<'x'>>().Add<StageProbe<'x'>>());
  EXPECT_TRUE(Logged(LogLevel::Error, "listed twice"));
  std::vector<std::string> stages;
  // Recording is on only around the step. The local vector is destroyed before the world declared
  // above it, so the pointer must not stay set.
  gStages = &stages;
  twice.Step();
  gStages = nullptr;
  // A second instance would have added each entry twice.
  EXPECT_EQ(stages, (std::vector<std::string>{"x.Update", "x.Render"}));
}

TEST_F(WorldTest, ACanvasCreatesNoServices) {
  World plain(ServiceList{}.Add<RenderSystem>());
  GameObject::Create("Canvas").AddComponent<Canvas>();
  plain.Step();
  EXPECT_EQ(plain.FindService<UiEventSystem>(), nullptr);
  // Asking for a missing service logs this text, so its absence shows that nothing here asked for
  // one and failed.
  EXPECT_FALSE(Logged(LogLevel::Error, "not registered"));
}

}  // namespace
}  // namespace cw
