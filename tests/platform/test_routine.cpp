/*
 * Checks when routines resume and what ends them. A host component starts a coroutine, which runs
 * at once up to its first wait, and Frames then advances a fixed clock of 30 frames per second
 * that resumes it when the wait is over. Tests record frame numbers, counters or log entries
 * inside the routine and compare them afterwards. A routine ends by finishing, by its handle, by
 * an exception, or when its owner is deactivated or destroyed. One test steps a routine by hand
 * without a world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/time.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

class Host : public Component {
  CW_COMPONENT(Host)
};

class RoutineTest : public WorldTest {
 protected:
  Host& host = GameObject::Create("Host").AddComponent<Host>();
  std::vector<std::uint64_t> resumedAt;  // frame numbers

  void Mark() { resumedAt.push_back(Time::frameCount()); }
};

TEST_F(RoutineTest, WaitsResumeOnExactFramesOfTheFixedClock) {
  Frames(1);  // frame 1 has run; starts happen "in" frame 1
  // The lambda needs a name that outlives the routine: a coroutine's captures stay in the lambda
  // object and are not copied into its frame.
  auto body = [this]() -> Routine {
    Mark();                              // frame 1, synchronously
    co_await Wait::NextFrame();          // frame 2
    Mark();
    co_await Wait::Frames(2);            // frame 4
    Mark();
    co_await Wait::Seconds(1.0f);        // 30 frames later: frame 34
    Mark();
    co_await Wait::UnscaledSeconds(0.5f);  // frame 49
    Mark();
  };
  host.StartRoutine(body());
  Frames(60);
  EXPECT_EQ(resumedAt, (std::vector<std::uint64_t>{1, 2, 4, 34, 49}));
}

TEST_F(RoutineTest, GameTimeWaitsFollowTimeScaleButUnscaledDoNot) {
  // At half speed one game second takes 60 frames, while the unscaled second still takes 30.
  Time::SetTimeScale(0.5f);
  auto scaled = [this]() -> Routine {
    co_await Wait::Seconds(1.0f);
    Mark();
  };
  auto unscaled = [this]() -> Routine {
    co_await Wait::UnscaledSeconds(1.0f);
    Mark();
  };
  host.StartRoutine(scaled());
  host.StartRoutine(unscaled());
  Frames(70);
  EXPECT_EQ(resumedAt, (std::vector<std::uint64_t>{30, 60}));
}

TEST_F(RoutineTest, UntilEndOfFrameAndNestedRoutines) {
  bool flag = false;
  std::vector<std::string> log;
  auto inner = [&]() -> Routine {
    co_await Wait::Frames(3);
    log.push_back("inner done");
  };
  auto outer = [&]() -> Routine {
    co_await Wait::Until([&] { return flag; });
    log.push_back("flag");
    co_await host.StartRoutine(inner());
    log.push_back("after inner");
    co_await Wait::EndOfFrame();
    log.push_back("end of frame");
  };
  host.StartRoutine(outer());
  Frames(5);
  EXPECT_TRUE(log.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"flag"}));
  // The inner routine starts in frame 6 and finishes in frame 9. The outer one resumes in that
  // same frame and also reaches its end, so three entries arrive together.
  Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"flag", "inner done", "after inner", "end of frame"}));
}

TEST_F(RoutineTest, StopByHandleAndRoutinesDieWithOwnerOrDeactivation) {
  int ticks = 0;
  auto forever = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await Wait::NextFrame();
    }
  };
  RoutineHandle h = host.StartRoutine(forever());
  Frames(3);
  // One tick comes from the start itself and three from the frames.
  EXPECT_EQ(ticks, 4);
  host.StopRoutine(h);
  EXPECT_FALSE(h.running());
  Frames(3);
  EXPECT_EQ(ticks, 4);

  host.StartRoutine(forever());
  host.gameObject().SetActive(false);
  Frames(2);
  // Starting adds the fifth tick at once. Deactivation then ends the routine before a frame can
  // add another.
  EXPECT_EQ(ticks, 5);
  host.gameObject().SetActive(true);
  RoutineHandle again = host.StartRoutine(forever());
  Destroy(host.gameObject());
  Frames(2);
  EXPECT_FALSE(again.running());
  EXPECT_EQ(world().routineCount(), 0u);
}

TEST_F(RoutineTest, ConditionOwningObjectsSurvivesResumeAndStop) {
  auto token = std::make_shared<int>(0);
  // The pointer is a by-value parameter, so it lives in the coroutine frame and is released when
  // that frame is destroyed.
  auto body = [this](std::shared_ptr<int> t) -> Routine {
    auto ready = [t] { return *t > 0; };
    co_await Wait::Until(ready);
    Mark();
    co_await Wait::Until(ready);  // satisfied at once next frame
    co_await Wait::Until([&t] { return *t > 1; });
    Mark();
  };
  RoutineHandle first = host.StartRoutine(body(token));
  RoutineHandle second = host.StartRoutine(body(token));
  Frames(2);
  host.StopRoutine(second);  // destroyed while suspended
  *token = 1;
  Frames(3);
  *token = 2;
  Frames(2);
  EXPECT_EQ(resumedAt.size(), 2u);
  EXPECT_FALSE(first.running());
  // Only the test's own pointer is left, so the finished routine, the stopped one and their stored
  // conditions have all released their copies.
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(RoutineTest, InactiveOwnerCannotStartRoutine) {
  host.gameObject().SetActive(false);
  auto body = []() -> Routine { co_return; };
  EXPECT_FALSE(host.StartRoutine(body()).running());
  EXPECT_TRUE(Logged(LogLevel::Warning, "inactive"));
}

TEST(RoutineStepping, StepAdvancesByHandIgnoringWaits) {
  int stage = 0;
  auto body = [&]() -> Routine {
    stage = 1;
    co_await Wait::Seconds(100.0f);
    stage = 2;
    co_await Wait::Until([] { return false; });
    stage = 3;
  };
  Routine r = body();
  // Creating a routine runs none of its body; the first Step does. Step returns true while the
  // routine is suspended at a wait and false once it has finished.
  EXPECT_EQ(stage, 0);
  EXPECT_TRUE(r.Step());
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(r.currentWait().kind, WaitKind::Seconds);
  EXPECT_TRUE(r.Step());
  EXPECT_EQ(stage, 2);
  EXPECT_FALSE(r.Step());
  EXPECT_EQ(stage, 3);
  EXPECT_TRUE(r.done());
  EXPECT_FALSE(r.Step());
}

TEST_F(RoutineTest, ErrorInsideRoutineIsLoggedAndEndsOnlyThatRoutine) {
  int other = 0;
  auto failing = []() -> Routine {
    co_await Wait::NextFrame();
    throw std::runtime_error("wax spilled");
  };
  auto counting = [&]() -> Routine {
    for (;;) {
      ++other;
      co_await Wait::NextFrame();
    }
  };
  host.StartRoutine(failing());
  host.StartRoutine(counting());
  Frames(3);
  EXPECT_TRUE(Logged(LogLevel::Error, "wax spilled"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Host (Host)"));  // names the object and the component
  // One tick at the start plus three frames: the other routine on the same host misses nothing
  // when its neighbour throws.
  EXPECT_EQ(other, 4);
  EXPECT_TRUE(host.enabled());
}

}  // namespace
}  // namespace cw
