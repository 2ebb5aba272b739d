/*
 * Checks that a slider keeps its value in range, tells listeners about changes, draws its fill and
 * handle at the value, and follows the pointer. Each test builds its slider through Make, which
 * also records every notified value in one shared list. Values are set directly or by injected
 * pointer events, and a frame is run before geometry or pointer results are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/input.h"
#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace cw {
namespace {

using test::UiTest;

// Screen 1080x1920 at scale 1: canvas (0,0) is screen (540,960).
constexpr Vec2 kCentre(540, 960);

class SliderTest : public UiTest {
 protected:
  // Every slider made here appends to the same list, so a test that builds several would see their
  // notifications mixed.
  Slider& Make(Vec2 size) {
    Slider& s = Slider::Build("Volume", Root(), size);
    s.onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    return s;
  }
  std::vector<float> heard;
};

TEST_F(SliderTest, ValuesStayInTheRangeAndListenersHearOnlyChanges) {
  Slider& s = Make(Vec2(400, 40));
  s.SetMaxValue(10.0f);
  s.SetWholeNumbers(true);
  struct Step {
    float set;
    float expect;
  };
  // The steps build on each other. 3.6 rounds to 4, and 4.2 rounds to 4 again, so it goes unheard;
  // 15 and -2 are clamped to 10 and 0; NaN leaves the value at 0. Six calls thus give four
  // notifications.
  for (const Step& step :
       {Step{3.6f, 4.0f}, Step{4.2f, 4.0f}, Step{15.0f, 10.0f}, Step{-2.0f, 0.0f},
        Step{std::numeric_limits<float>::quiet_NaN(), 0.0f}, Step{7.0f, 7.0f}}) {
    SCOPED_TRACE(step.set);
    s.SetValue(step.set);
    EXPECT_EQ(s.value(), step.expect);
  }
  EXPECT_EQ(heard, (std::vector<float>{4.0f, 10.0f, 0.0f, 7.0f}));
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.7f);

  // A smaller maximum pulls the value in, and says so.
  s.SetMaxValue(5.0f);
  EXPECT_EQ(s.value(), 5.0f);
  EXPECT_EQ(heard.back(), 5.0f);
  s.SetValueWithoutNotify(2.0f);
  EXPECT_EQ(s.value(), 2.0f);
  // Four from the steps and one from the smaller maximum; the silent set added none.
  EXPECT_EQ(heard.size(), 5u);
  // An empty range reads as 0 of it.
  s.SetMinValue(5.0f);
  EXPECT_EQ(s.value(), 5.0f);
  EXPECT_EQ(s.normalizedValue(), 0.0f);
}

TEST_F(SliderTest, FillAndHandleReachTheValueInEveryDirection) {
  struct Case {
    Slider::Direction direction;
    Vec2 size;
    // Index into a Vec2: 0 for x, 1 for y. The cross axis is then 1 minus this.
    int axis;
    // True when the value grows from the right or top edge, against the screen axis.
    bool fromEnd;
  };
  for (const Case& c : {Case{Slider::Direction::LeftToRight, Vec2(400, 40), 0, false},
                        Case{Slider::Direction::RightToLeft, Vec2(400, 40), 0, true},
                        Case{Slider::Direction::BottomToTop, Vec2(40, 400), 1, false},
                        Case{Slider::Direction::TopToBottom, Vec2(40, 400), 1, true}}) {
    SCOPED_TRACE(static_cast<int>(c.direction));
    Slider& s = Make(c.size);
    s.SetDirection(c.direction);
    s.SetValue(0.25f);
    // The rectangles are read after a frame so that they reflect the new direction and value.
    Frames(1);
    const Rect area =
        s.fillRect->transform().parent()->gameObject().GetComponent<RectTransform>()->screenRect();
    const Rect fill = s.fillRect->screenRect();
    const float start = c.axis == 0 ? area.x : area.y;
    const float length = c.axis == 0 ? area.width : area.height;
    const float fillStart = c.axis == 0 ? fill.x : fill.y;
    const float fillLength = c.axis == 0 ? fill.width : fill.height;
    EXPECT_NEAR(fillLength, 0.25f * length, 0.5f);
    // Measured from the far end, a quarter fill starts three quarters along: 300 into an area 400
    // long.
    EXPECT_NEAR(fillStart, c.fromEnd ? start + 0.75f * length : start, 0.5f);
    const Vec2 handle = s.handleRect->screenRect().center();
    // The handle is measured against its own parent, which need not have the same extent as the
    // fill's parent.
    const Rect slide = s.handleRect->transform()
                           .parent()
                           ->gameObject()
                           .GetComponent<RectTransform>()
                           ->screenRect();
    const float slideStart = c.axis == 0 ? slide.x : slide.y;
    const float slideLength = c.axis == 0 ? slide.width : slide.height;
    EXPECT_NEAR(handle[c.axis], slideStart + (c.fromEnd ? 0.75f : 0.25f) * slideLength, 0.5f);
    EXPECT_NEAR(handle[1 - c.axis], kCentre[1 - c.axis], 0.5f);
    // The next slider is built in the same place, so this one is removed first.
    Destroy(s.gameObject());
    Frames(1);
  }
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueOnlyWhileInteractable) {
  Slider& s = Make(Vec2(400, 40));
  s.SetMaxValue(100.0f);
  // Press a quarter of the way along, drag to three quarters, then past the end.
  InputInjector::PointerDown(0, kCentre + Vec2(-100, 0));
  Frames(1);
  EXPECT_NEAR(s.value(), 25.0f, 0.5f);
  InputInjector::PointerMove(kCentre + Vec2(100, 10));
  Frames(1);
  EXPECT_NEAR(s.value(), 75.0f, 0.5f);
  InputInjector::PointerMove(kCentre + Vec2(600, 0));
  Frames(1);
  EXPECT_EQ(s.value(), 100.0f);
  InputInjector::PointerUp(0, kCentre + Vec2(600, 0));
  Frames(1);
  // Moving without a press changes nothing.
  InputInjector::PointerMove(kCentre);
  Frames(1);
  EXPECT_EQ(s.value(), 100.0f);

  // Switched off by its own flag or by a group above it: the pointer is ignored.
  for (bool byGroup : {false, true}) {
    // The own flag is tested first. The second pass turns it back on, so that only the group can
    // be blocking the pointer.
    SCOPED_TRACE(byGroup);
    if (byGroup) {
      s.interactable = true;
      canvasObject->AddComponent<CanvasGroup>().interactable = false;
    } else {
      s.interactable = false;
    }
    InputInjector::PointerDown(0, kCentre + Vec2(-150, 0));
    Frames(1);
    InputInjector::PointerMove(kCentre + Vec2(-180, 0));
    Frames(1);
    InputInjector::PointerUp(0, kCentre + Vec2(-180, 0));
    Frames(1);
    // A press at -150 would have given about 12.5 and the drag less, so an unchanged 100 shows
    // that both were ignored.
    EXPECT_EQ(s.value(), 100.0f);
  }
}

}  // namespace
}  // namespace cw
