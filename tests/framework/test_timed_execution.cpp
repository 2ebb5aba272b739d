/*
 * Checks work that runs later or at a chosen moment: delayed calls, executors tied to a lifecycle
 * step, and executors tied to a key. Each test builds objects in the fixture's world, advances it
 * with Frames and compares counters or logs. A frame lasts 1/30 s, so a delay of 0.2 s is due
 * after 6 frames. The small components declared here do nothing but count, which makes a missed or
 * repeated call show up as a wrong number.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/state/function_delay_utility.h"
#include "framework/state/function_delayer_instance.h"
#include "framework/state/key_pressed_executor.h"
#include "framework/state/time_based_executor.h"
#include "platform/core/input.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;
using Delay = qel::utility::FunctionDelayUtility;

class FwRequester : public Component {
  CW_COMPONENT(FwRequester)
 public:
  int* fired = nullptr;
  int calls = 0;
  void RequestLater(float delay) {
    // The lambda copies the pointer rather than capturing this, so it can still count after the
    // component has been destroyed.
    Delay::CallDelayed(
        this, [counter = fired] { ++*counter; }, delay);
  }
  void Bump() { ++calls; }
};

using TimedExecutionTest = WorldTest;

TEST_F(TimedExecutionTest, DelayedCallFiresAfterItsDelayEvenIfTheRequesterIsGone) {
  int fired = 0;
  auto& requester = GameObject::Create("requester").AddComponent<FwRequester>();
  requester.fired = &fired;
  requester.RequestLater(1.0f);
  Destroy(requester.gameObject());
  // 1.0 s is 30 frames: nothing may happen in the first 29, and the 30th fires the call.
  Frames(29);
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(FindObjectsOfType<qel::utility::FunctionDelayerInstance>().size(), 1u);
  // Another full delay passes to show that the call does not repeat.
  Frames(30);
  EXPECT_EQ(fired, 1);
}

int AddNumbers(int a, int b) {
  return a + b;
}

TEST_F(TimedExecutionTest, CallbackReceivesTheActionsResult) {
  std::vector<std::string> got;
  Delay::CallDelayed([] { return std::string("seven"); }, 0.2f,
                     [&](const std::string& result) { got.push_back(result); });
  // The braces hold the action's arguments, so AddNumbers(2, 3) hands 5 to the callback.
  Delay::CallDelayed(MakeDelegate(&AddNumbers), 0.2f,
                     MakeDelegate(nullptr, [&](int sum) { got.push_back(std::to_string(sum)); }),
                     {2, 3});
  // An action that returns nothing still reaches its callback, with a std::any that holds no
  // value.
  Delay::CallDelayed(
      [] {}, 0.2f, [&](std::any result) { got.push_back(result.has_value() ? "value" : "empty"); });
  Frames(6);
  EXPECT_EQ(got, (std::vector<std::string>{"seven", "5", "empty"}));
}

TEST_F(TimedExecutionTest, ActionOfADestroyedObjectIsDroppedAndBadArgumentsAreLogged) {
  auto& target = GameObject::Create("target").AddComponent<FwRequester>();
  Delay::CallDelayed(MakeDelegate(&target, &FwRequester::Bump), 0.1f);
  // One argument for a function that takes two: the mismatch ends up in the error log.
  Delay::CallDelayed(MakeDelegate(&AddNumbers), 0.1f, {1});
  Destroy(target.gameObject());
  Frames(1);  // target freed
  Frames(3);
  EXPECT_TRUE(Logged(LogLevel::Error, "arguments do not fit"));
}

// Counts its Execute calls.
class FwCountingExecutor : public qel::execute::TimeBasedExecutor {
  CW_COMPONENT(FwCountingExecutor)
 public:
  int executed = 0;
  void Execute() override { ++executed; }
};

TEST_F(TimedExecutionTest, TimeBasedExecutorRunsAtItsMoment) {
  struct Case {
    ExecuteTimeType when;
    std::vector<int> expected;  // after: create, 2 frames, disable, enable, 1 frame
  };
  // In the Update row two frames give 2, switching off and on adds nothing, and the last frame
  // makes 3. Awake and Start stay at 1 when the executor is enabled again, while OnEnable counts a
  // second time.
  const Case cases[] = {
      {ExecuteTimeType::None, {0, 0, 0, 0, 0}},      {ExecuteTimeType::Awake, {1, 1, 1, 1, 1}},
      {ExecuteTimeType::Start, {0, 1, 1, 1, 1}},     {ExecuteTimeType::OnEnable, {1, 1, 1, 2, 2}},
      {ExecuteTimeType::OnDisable, {0, 0, 1, 1, 1}}, {ExecuteTimeType::Update, {0, 2, 2, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.when)));
    // executeTime must be in place before the component wakes, or the Awake and OnEnable rows
    // could not count 1 straight after creation.
    world().BeginConstruction();
    auto& executor = GameObject::Create("executor").AddComponent<FwCountingExecutor>();
    executor.executeTime = c.when;
    world().EndConstruction();
    EXPECT_EQ(executor.IsExecuteTimeNone(), c.when == ExecuteTimeType::None);
    std::vector<int> seen{executor.executed};
    Frames(2);
    seen.push_back(executor.executed);
    executor.SetEnabled(false);
    seen.push_back(executor.executed);
    executor.SetEnabled(true);
    seen.push_back(executor.executed);
    Frames(1);
    seen.push_back(executor.executed);
    EXPECT_EQ(seen, c.expected);
    Destroy(executor.gameObject());
    Frames(1);
  }
}

class FwKeyExecutor : public qel::execute::KeyPressedExecutor {
  CW_COMPONENT(FwKeyExecutor)
 public:
  int executed = 0;
  void Execute() override { ++executed; }
};

TEST_F(TimedExecutionTest, KeyPressedExecutorRunsOncePerPress) {
  auto& executor = GameObject::Create("keys").AddComponent<FwKeyExecutor>();
  executor.keyCode = KeyCode::F5;
  InputInjector::KeyDown(KeyCode::F4);
  Frames(1);
  EXPECT_EQ(executor.executed, 0);
  InputInjector::KeyDown(KeyCode::F5);
  Frames(3);  // held: only the frame it went down counts
  EXPECT_EQ(executor.executed, 1);
  InputInjector::KeyUp(KeyCode::F5);
  // Released and pressed again with no frame between; this still counts as a new press.
  InputInjector::KeyDown(KeyCode::F5);
  Frames(3);
  EXPECT_EQ(executor.executed, 2);
}

}  // namespace
}  // namespace cw
