/*
 * Checks how injected input events turn into the state a game reads each frame, and how a window
 * size turns into a viewport. The input tests queue events through InputInjector, call Frame() to
 * apply them, then read the result through Input; a read before that frame still sees the old
 * state. Where two queued events for one key, button or finger would hide each other, the later
 * one waits for a following frame, so some tests step frames without injecting anything new. The
 * injector and the screen size are static state shared between tests, which is why tests reset
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/log.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/window.h"

namespace cw {
namespace {

// What the game sees of one key or button this frame.
struct KeyState {
  // down and up are true for the single frame of the change, while held is the level between them.
  // The defaulted comparison lets one EXPECT_EQ check the three flags together.
  bool down, held, up;
  bool operator==(const KeyState&) const = default;
};

class InputTest : public testing::Test {
 protected:
  // Input state is static, so a key left held by one test would otherwise show up in the next.
  void SetUp() override { InputInjector::Reset(); }
  void TearDown() override { InputInjector::Reset(); }

  static void Frame() { InputInjector::BeginFrame(); }

  static KeyState Key(KeyCode k) {
    return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)};
  }
  static KeyState Button(int b) {
    return {Input::GetMouseButtonDown(b), Input::GetMouseButton(b), Input::GetMouseButtonUp(b)};
  }
};

constexpr KeyState kIdle{false, false, false};
// held is already true in the frame of the press, and already false in the frame of the release.
constexpr KeyState kPressed{true, true, false};
constexpr KeyState kHeld{false, true, false};
constexpr KeyState kReleased{false, false, true};

TEST_F(InputTest, KeyDownAndUpLastOneFrameEach) {
  InputInjector::KeyDown(KeyCode::Space);
  EXPECT_EQ(kIdle, Key(KeyCode::Space));  // nothing shows before the frame starts
  Frame();
  EXPECT_EQ(kPressed, Key(KeyCode::Space));
  EXPECT_EQ(kIdle, Key(KeyCode::Return));
  InputInjector::KeyDown(KeyCode::Space);  // key repeat does not press again
  Frame();
  EXPECT_EQ(kHeld, Key(KeyCode::Space));
  InputInjector::KeyUp(KeyCode::Space);
  Frame();
  EXPECT_EQ(kReleased, Key(KeyCode::Space));
  InputInjector::KeyUp(KeyCode::Space);  // stray release
  Frame();
  EXPECT_EQ(kIdle, Key(KeyCode::Space));
}

TEST_F(InputTest, PressAndReleaseInOneFrameAreSeenOverTwoFrames) {
  InputInjector::KeyDown(KeyCode::A);
  InputInjector::KeyUp(KeyCode::A);
  InputInjector::KeyDown(KeyCode::A);
  InputInjector::KeyDown(KeyCode::B);  // other keys are not held back
  // A has down, up, down queued. One frame takes one change of A, so the sequence needs three
  // frames, and the fourth shows it held. B has a single event and goes through at once.
  Frame();
  EXPECT_EQ(kPressed, Key(KeyCode::A));
  EXPECT_EQ(kPressed, Key(KeyCode::B));
  Frame();
  EXPECT_EQ(kReleased, Key(KeyCode::A));
  Frame();
  EXPECT_EQ(kPressed, Key(KeyCode::A));
  Frame();
  EXPECT_EQ(kHeld, Key(KeyCode::A));
}

TEST_F(InputTest, MouseClickKeepsPositionsInOrder) {
  InputInjector::PointerMove({5, 5});
  Frame();
  EXPECT_EQ(Vec3(5, 5, 0), Input::mousePosition());
  EXPECT_EQ(kIdle, Button(0));

  InputInjector::PointerDown(0, {10, 20});
  InputInjector::PointerUp(0, {30, 40});
  InputInjector::PointerMove({50, 60});
  // The release must wait for the next frame, and the move queued behind it waits too. Otherwise
  // this frame would report the press at (50, 60) instead of (10, 20), where it happened.
  Frame();
  EXPECT_EQ(kPressed, Button(0));
  EXPECT_EQ(Vec3(10, 20, 0), Input::mousePosition());
  // Release and move are both applied here, so the position ends at (50, 60) and (30, 40) is not
  // seen.
  Frame();
  EXPECT_EQ(kReleased, Button(0));
  EXPECT_EQ(Vec3(50, 60, 0), Input::mousePosition());
  Frame();
  EXPECT_EQ(kIdle, Button(0));
}

TEST_F(InputTest, MouseButtonsAreIndependentAndRangeChecked) {
  InputInjector::PointerDown(1, {1, 1});
  InputInjector::PointerDown(7, {1, 1});
  Frame();
  EXPECT_EQ(kPressed, Button(1));
  EXPECT_EQ(kIdle, Button(0));
  // A negative index must read as idle, not reach into storage.
  EXPECT_EQ(kIdle, Button(-1));
  EXPECT_EQ(kIdle, Button(3));
  InputInjector::Scroll({0, 2});
  InputInjector::Scroll({0, 1});
  // Scroll steps within a frame add up, 2 + 1 = 3, and the sum starts from zero again in the next
  // frame.
  Frame();
  EXPECT_EQ(kHeld, Button(1));
  EXPECT_EQ(Vec2(0, 3), Input::mouseScrollDelta());
  Frame();
  EXPECT_EQ(Vec2(0, 0), Input::mouseScrollDelta());
}

TEST_F(InputTest, TouchGoesThroughItsPhases) {
  InputInjector::TouchBegin(3, {100, 100});
  Frame();
  ASSERT_EQ(1, Input::touchCount());
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(3, t.fingerId);
  EXPECT_EQ(TouchPhase::Began, t.phase);
  EXPECT_EQ(Vec2(100, 100), t.position);
  EXPECT_EQ(Vec2(0, 0), t.deltaPosition);

  Frame();
  EXPECT_EQ(TouchPhase::Stationary, Input::GetTouch(0).phase);

  InputInjector::TouchMove(3, {104, 100});
  InputInjector::TouchMove(3, {110, 95});
  // The delta is measured from the previous frame's position, (110 - 100, 95 - 100), not from the
  // last move, which would give (6, -5).
  Frame();
  t = Input::GetTouch(0);
  EXPECT_EQ(TouchPhase::Moved, t.phase);
  EXPECT_EQ(Vec2(110, 95), t.position);
  EXPECT_EQ(Vec2(10, -5), t.deltaPosition);  // the whole frame's movement

  Frame();
  EXPECT_EQ(TouchPhase::Stationary, Input::GetTouch(0).phase);
  EXPECT_EQ(Vec2(0, 0), Input::GetTouch(0).deltaPosition);

  InputInjector::TouchEnd(3, {112, 95});
  Frame();
  t = Input::GetTouch(0);
  EXPECT_EQ(TouchPhase::Ended, t.phase);
  EXPECT_EQ(Vec2(112, 95), t.position);
  // An ended touch stays listed for one frame so its last position can be read, then leaves the
  // list.
  Frame();
  EXPECT_EQ(0, Input::touchCount());
}

TEST_F(InputTest, TapInsideOneFrameShowsBeganThenEnded) {
  InputInjector::TouchBegin(0, {1, 2});
  InputInjector::TouchEnd(0, {1, 2});
  InputInjector::TouchBegin(0, {9, 9});  // the same finger again, after its end
  Frame();
  ASSERT_EQ(1, Input::touchCount());
  EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
  Frame();
  ASSERT_EQ(1, Input::touchCount());
  EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
  Frame();
  ASSERT_EQ(1, Input::touchCount());
  EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
  EXPECT_EQ(Vec2(9, 9), Input::GetTouch(0).position);
}

TEST_F(InputTest, SeveralFingersAndCancel) {
  InputInjector::TouchBegin(1, {0, 0});
  Frame();
  InputInjector::TouchBegin(0, {50, 50});
  InputInjector::TouchMove(1, {5, 0});
  InputInjector::TouchMove(8, {5, 0});  // unknown finger: ignored
  Frame();
  ASSERT_EQ(2, Input::touchCount());
  EXPECT_EQ(1, Input::GetTouch(0).fingerId);  // in the order they began
  EXPECT_EQ(TouchPhase::Moved, Input::GetTouch(0).phase);
  EXPECT_EQ(0, Input::GetTouch(1).fingerId);
  EXPECT_EQ(TouchPhase::Began, Input::GetTouch(1).phase);
  // A cancel carries no position, so the touch keeps its last one, (5, 0).
  InputInjector::TouchCancel(1);
  Frame();
  EXPECT_EQ(TouchPhase::Canceled, Input::GetTouch(0).phase);
  EXPECT_EQ(Vec2(5, 0), Input::GetTouch(0).position);
  EXPECT_EQ(TouchPhase::Stationary, Input::GetTouch(1).phase);
  Frame();
  // Finger 0 slides from index 1 to index 0 once the cancelled touch is gone. Only fingerId
  // identifies a finger across frames; the index does not.
  ASSERT_EQ(1, Input::touchCount());
  EXPECT_EQ(0, Input::GetTouch(0).fingerId);
}

TEST_F(InputTest, SingleTouchModeIgnoresLaterFingersForTheirWholeLife) {
  Input::SetMultiTouchEnabled(false);
  InputInjector::TouchBegin(0, {0, 0});
  InputInjector::TouchBegin(1, {9, 9});
  Frame();
  ASSERT_EQ(1, Input::touchCount());
  EXPECT_EQ(0, Input::GetTouch(0).fingerId);
  InputInjector::TouchEnd(0, {0, 0});
  // The first frame shows finger 0 as ended, the second removes it.
  Frame();
  Frame();
  EXPECT_EQ(0, Input::touchCount());  // finger 1 is still down but was never the first
  InputInjector::TouchMove(1, {10, 10});
  InputInjector::TouchEnd(1, {10, 10});
  Frame();
  EXPECT_EQ(0, Input::touchCount());

  // A finger landing while the first one is lifting becomes the first, with its Began frame.
  InputInjector::TouchBegin(2, {0, 0});
  Frame();
  InputInjector::TouchEnd(2, {0, 0});
  InputInjector::TouchBegin(4, {1, 1});
  // Finger 2 still fills the single slot with its ended phase, so finger 4 has to wait a frame
  // before it begins.
  Frame();
  ASSERT_EQ(1, Input::touchCount());
  EXPECT_EQ(2, Input::GetTouch(0).fingerId);
  Frame();
  ASSERT_EQ(1, Input::touchCount());
  EXPECT_EQ(4, Input::GetTouch(0).fingerId);
  EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
}

TEST_F(InputTest, MouseAndTouchStaySeparate) {
  InputInjector::PointerDown(0, {10, 10});
  Frame();
  EXPECT_EQ(0, Input::touchCount());
  InputInjector::TouchBegin(0, {300, 300});
  Frame();
  EXPECT_EQ(Vec3(10, 10, 0), Input::mousePosition());
  EXPECT_EQ(kHeld, Button(0));
}

TEST_F(InputTest, TouchIndexOutOfRangeIsReportedNotUndefined) {
  std::vector<LogRecord> logged;
  // The sink writes to a local by reference, so the previous one goes back before the assertions,
  // where a failed ASSERT would leave the function early.
  auto previous = Debug::SetSink([&](const LogRecord& r) { logged.push_back(r); });
  const Touch t = Input::GetTouch(0);
  Debug::SetSink(previous);
  EXPECT_EQ(-1, t.fingerId);
  ASSERT_EQ(1u, logged.size());
  EXPECT_EQ(LogLevel::Error, logged[0].level);
}

TEST_F(InputTest, ResetDropsHeldQueuedAndTouches) {
  InputInjector::KeyDown(KeyCode::Escape);
  InputInjector::TouchBegin(0, {1, 1});
  Frame();
  InputInjector::KeyUp(KeyCode::Escape);  // queued, then dropped by the reset
  InputInjector::Reset();
  Frame();
  // Idle means no up flag either: the queued release must vanish along with the held state.
  EXPECT_EQ(kIdle, Key(KeyCode::Escape));
  EXPECT_EQ(0, Input::touchCount());
}

// Sizes round to nearest and offsets round down. For 400x900 the height is 400 * 960 / 540 =
// 711.1, so 711, and y is (900 - 711) / 2 = 94.5, so 94. For 1x1000 the height 1.78 becomes 2.
TEST(ScreenTest, TheViewportIsTheLargestCentredPortraitRectangle) {
  struct Case {
    int w, h;
    ScreenRect expected;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},     // the portrait shape itself
      {1000, 960, {230, 0, 540, 960}},  // wider: backdrop at the sides
      {400, 900, {0, 94, 400, 711}},    // narrower: letterbox above and below
      {1, 1000, {0, 499, 1, 2}},
  };
  for (const Case& c : cases) {
    const ScreenRect r = FitViewport(c.w, c.h, kPortraitAspect);
    EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.expected.y) << c.w << "x" << c.h;
    EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
    EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
  }
  // A zero aspect means no fitting, so the full height stays.
  const ScreenRect whole = FitViewport(400, 900, 0.0f);
  EXPECT_EQ(whole.height, 900);
}

TEST(ScreenTest, SizeKeepsTheLastRealSizeAndResets) {
  Screen::Reset();
  EXPECT_EQ(1080, Screen::width());
  EXPECT_EQ(1920, Screen::height());
  Screen::SetSize(800, 600);
  Screen::SetSize(0, 0);  // minimised: keep the last real size
  // One bad dimension rejects the pair: the height stays 600 and does not become 300.
  Screen::SetSize(-5, 300);
  EXPECT_EQ(800, Screen::width());
  EXPECT_EQ(600, Screen::height());
  Screen::Reset();
  EXPECT_EQ(1080, Screen::width());
  EXPECT_EQ(1920, Screen::height());
}

}  // namespace
}  // namespace cw
