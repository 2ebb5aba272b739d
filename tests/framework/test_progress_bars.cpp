/*
 * Checks how a value is smoothed toward a target and how progress bars, a percentage label and a
 * slider show it. The first tests step a bare smoother by hand, 1/30 s at a time; the later ones
 * build a canvas and let Frames advance the world. There a ratio set by call or by event becomes
 * the smoother's target, and the smoothed value is remapped, wrapped and written to the fill
 * image. Tests therefore run frames between setting a ratio and reading its effect. Linear
 * expectations rest on 5 units per second, which is 1/6 per step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/events/ui_events.h"
#include "framework/ui/generic_text.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/progress_bar_text.h"
#include "framework/ui/slider_ui.h"
#include "framework/ui/speed_calculator.h"
#include "framework/ui/speed_calculator_vector3.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using Bar = qel::ui::ProgressBar;
using Fill = qel::ui::ProgressBarFillData;
using Type = SpeedCalculatorType;

constexpr float kStep = 1.0f / 30.0f;

// --- the value smoother ------------------------------------------------------------

TEST(SpeedCalculator, LinearReachesItsTargetOnTheExactStepAndStaysThere) {
  qel::SpeedCalculator s;
  s.speedCalculatorType = Type::Linear;
  s.targetValue = 1.0f;
  // Five steps of 5/30 give 5/6. The sixth would land on 1 give or take rounding, so the exact
  // comparison after it shows that the smoother snaps to its target instead of stopping near it.
  for (int i = 0; i < 5; ++i) s.Step(kStep);
  EXPECT_NEAR(s.CurrentValue(), 5.0f / 6.0f, 1e-5f);
  s.Step(kStep);  // 0.2 s at 5 units per second
  EXPECT_EQ(s.CurrentValue(), 1.0f);
  s.Step(kStep);
  EXPECT_EQ(s.CurrentValue(), 1.0f);
  // And back down the same way.
  s.targetValue = 0.5f;
  s.Step(kStep);
  EXPECT_NEAR(s.CurrentValue(), 5.0f / 6.0f, 1e-5f);
}

TEST(SpeedCalculator, SmoothDampFollowsACriticallyDampedSpringWithoutOvershoot) {
  qel::SpeedCalculator s;  // SmoothDamp, smoothTime 0.5
  s.targetValue = 1.0f;
  // A critically damped spring released at rest follows 1 - (1 + wt)e^(-wt). With smoothTime 0.5
  // the rate w is 4 per second, so frame 15 (t = 0.5) should read about 0.594 and frame 30 (t = 1)
  // about 0.908.
  const float omega = 2.0f / s.smoothTime;
  float previous = 0.0f;
  for (int frame = 1; frame <= 90; ++frame) {
    s.Step(kStep);
    ASSERT_GE(s.CurrentValue(), previous);
    ASSERT_LE(s.CurrentValue(), 1.0f);
    previous = s.CurrentValue();
    if (frame == 15 || frame == 30) {
      const float t = static_cast<float>(frame) * kStep;
      EXPECT_NEAR(s.CurrentValue(), 1.0f - (1.0f + omega * t) * std::exp(-omega * t), 5e-3f)
          << "at " << t << " s";
    }
  }
  EXPECT_NEAR(s.CurrentValue(), 1.0f, 1e-3f);
}

TEST(SpeedCalculator, DirectJumpsAndClampHoldsTargetAndValueInRange) {
  struct Case {
    Type type;
    float target;
    float value;  // after one step
    float clampedTarget;
  };
  // The default range is 0 to 1000, as the clamped results show. In the linear row the target 1500
  // is cut to 1000 while the value has moved only one step, 5/30, so clamping the target does not
  // make the value jump.
  const Case cases[] = {
      {Type::Direct, 1500.0f, 1000.0f, 1000.0f},
      {Type::Direct, -5.0f, 0.0f, 0.0f},
      {Type::Linear, 1500.0f, 5.0f * kStep, 1000.0f},
      {Type::Direct, 42.0f, 42.0f, 42.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    qel::SpeedCalculator s;
    s.speedCalculatorType = c.type;
    s.clamp = true;
    s.targetValue = c.target;
    s.Step(kStep);
    EXPECT_FLOAT_EQ(s.CurrentValue(), c.value);
    EXPECT_EQ(s.targetValue, c.clampedTarget);
  }
  qel::SpeedCalculator unclamped;
  unclamped.speedCalculatorType = Type::Direct;
  unclamped.targetValue = 1500.0f;
  unclamped.Step(kStep);
  EXPECT_EQ(unclamped.CurrentValue(), 1500.0f);
}

TEST(SpeedCalculator, InitRestsOnTheTargetAndIntegersRoundHalfToEven) {
  qel::SpeedCalculator s;
  s.targetValue = 10.0f;
  for (int i = 0; i < 5; ++i) s.Step(kStep);
  ASSERT_GT(s.currentVelocity(), 0.0f);
  // The steps above built up speed toward 10. Init moves value and target together and clears the
  // velocity; had the target stayed at 10, the step below would pull the value off 0.3.
  s.Init(0.3f);
  EXPECT_EQ(s.CurrentValue(), 0.3f);
  EXPECT_EQ(s.currentVelocity(), 0.0f);
  s.Step(kStep);
  EXPECT_EQ(s.CurrentValue(), 0.3f);  // no leftover speed carries it away

  // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -0.5 gives 0. 2.6 is no tie
  // and goes to the nearest, 3.
  const std::pair<float, int> rounding[] = {{2.5f, 2}, {3.5f, 4}, {2.6f, 3}, {-0.5f, 0}};
  for (const auto& [value, expected] : rounding) {
    s.Init(value);
    EXPECT_EQ(s.CurrentValueInt(), expected) << value;
  }
}

TEST(SpeedCalculator, VectorTwinMovesAlongTheStraightLine) {
  qel::SpeedCalculatorVector3 s;
  s.speedCalculatorType = Type::Linear;
  s.Init(Vec3(1, 1, 1));
  // The offset is (3, 4, 0), of length 5. Speed applies to that length and not to each axis, so
  // one step covers 1/6 in all and keeps y to x at 4 to 3.
  s.targetValue = Vec3(4, 5, 1);  // 5 units away
  s.Step(kStep);
  const Vec3 moved = s.CurrentValue() - Vec3(1, 1, 1);
  EXPECT_NEAR(glm::length(moved), 5.0f * kStep, 1e-5f);
  EXPECT_NEAR(moved.y / moved.x, 4.0f / 3.0f, 1e-4f);
  // Thirty steps of 1/6 cover the 5 units; the 32 taken in total leave two spare, in which the
  // vector has to rest on its target.
  for (int i = 0; i < 31; ++i) s.Step(kStep);
  EXPECT_EQ(s.CurrentValue(), Vec3(4, 5, 1));

  s.speedCalculatorType = Type::SmoothDamp;
  s.targetValue = Vec3(0, 0, 0);
  for (int i = 0; i < 150; ++i) s.Step(kStep);
  EXPECT_LT(glm::length(s.CurrentValue()), 1e-3f);
}

// --- the progress bar -------------------------------------------------------------------

class ProgressBarTest : public test::WorldTest {
 protected:
  ProgressBarTest() {
    Screen::SetSize(1080, 1920);
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }

  RectTransform& Rect(const std::string& name, Vec2 size, Vec2 position = Vec2(0)) {
    RectTransform& rt = RectTransform::Create(name, &canvas->transform());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }

  // A bar with `fills` fills, each on its own filled image.
  Bar& MakeBar(const std::string& id, int fills, Type type = Type::Direct) {
    RectTransform& rt = Rect(id, Vec2(600, 40));
    Bar& bar = rt.gameObject().AddComponent<Bar>();
    bar.id = id;
    for (int i = 0; i < fills; ++i) {
      Image& image =
          Rect(id + "Fill" + std::to_string(i), Vec2(600, 40)).gameObject().AddComponent<Image>();
      image.type = Image::Type::Filled;
      image.fillAmount = 0.0f;
      Fill& fill = bar.fillData.emplace_back();
      fill.fillImage = &image;
      // Direct shows a ratio in full after one frame; tests about timing ask for Linear instead.
      fill.speedCalculator.speedCalculatorType = type;
    }
    return bar;
  }

  GameObject* canvas = nullptr;
};

TEST_F(ProgressBarTest, FillEventSetsTheFillOfTheBarWithThatIdAndIndex) {
  Bar& wax = MakeBar("wax", 2);
  Bar& heat = MakeBar("heat", 1);
  qel::events::ui::ProgressBarFillEvent::Send("wax", 0.5f, 1);
  qel::events::ui::ProgressBarFillEvent::Send("heat", 0.25f, 0);
  qel::events::ui::ProgressBarFillEvent::Send("Wax", 0.9f, 0);  // ids compare exactly
  Frames(1);
  // Fill 0 stays at 0 because the event for "Wax" matched no bar and the event for index 1 touched
  // only that fill.
  EXPECT_EQ(wax.GetRatio(0), 0.0f);
  EXPECT_EQ(wax.GetRatio(1), 0.5f);
  EXPECT_EQ(wax.fillData[1].fillImage->fillAmount, 0.5f);
  EXPECT_EQ(heat.GetRatio(0), 0.25f);

  // A fill that does not exist is reported, not written.
  qel::events::ui::ProgressBarFillEvent::Send("wax", 1.0f, 2);
  qel::events::ui::ProgressBarFillEvent::Send("wax", 1.0f, -1);
  EXPECT_TRUE(Logged(LogLevel::Error, "has no fill 2"));
  EXPECT_TRUE(Logged(LogLevel::Error, "has no fill -1"));
  EXPECT_EQ(wax.GetRatio(5), 0.0f);

  // A disabled bar does not listen.
  wax.SetEnabled(false);
  // The event is lost and not queued: after the bar is enabled again the fill still reads 0.5.
  qel::events::ui::ProgressBarFillEvent::Send("wax", 0.75f, 1);
  wax.SetEnabled(true);
  Frames(1);
  EXPECT_EQ(wax.GetRatio(1), 0.5f);
}

TEST_F(ProgressBarTest, ReachingTheTargetNotifiesOnceUntilTheFillHasBeenAway) {
  Bar& bar = MakeBar("cool", 1, Type::Linear);
  Fill& fill = bar.fillData[0];
  // The smoother stops at 0.995: close enough to a target of 1.
  fill.speedCalculator.clamp = true;
  fill.speedCalculator.clampMax = 0.995f;
  int fillNotes = 0;
  std::vector<int> barNotes;
  int editorNotes = 0;
  fill.FillEvent.Add(nullptr, [&](Fill* f) {
    EXPECT_EQ(f, &bar.fillData[0]);
    ++fillNotes;
  });
  bar.FillEvent.Add(nullptr, [&](int index) { barNotes.push_back(index); });
  bar.FillEventEditor.AddListener([&] { ++editorNotes; });

  Frames(3);  // resting on its initial target: nothing to report
  EXPECT_EQ(fillNotes, 0);
  bar.SetRatio(1.0f, 0);
  // Five frames bring the value to 5/6. The sixth would reach 1 but is held at 0.995, within the
  // tolerance around the requested 1, and that arrival notifies.
  Frames(5);
  EXPECT_EQ(fillNotes, 0);
  Frames(1);
  EXPECT_EQ(fill.CurrentValue(), 0.995f);
  EXPECT_EQ(fillNotes, 1);
  Frames(10);
  EXPECT_EQ(fillNotes, 1);

  bar.SetRatio(0.99f, 0);  // never 0.01 away: still on target, no news
  Frames(3);
  EXPECT_EQ(fillNotes, 1);
  bar.SetRatio(0.0f, 0);
  Frames(10);
  bar.SetRatio(1.0f, 0);
  Frames(10);
  // Arrivals at 1, at 0 and at 1 again; the move to 0.99 adds none. The editor event counts just
  // the two toward 1, although the value itself rests at 0.995.
  EXPECT_EQ(fillNotes, 3);
  EXPECT_EQ(barNotes, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(editorNotes, 2);  // only the arrivals at exactly 1
}

TEST_F(ProgressBarTest, FillIsRemappedWrappedAndCarriesItsHandle) {
  struct Case {
    const char* name;
    bool remap;
    float remapMin, remapMax;
    bool loop;
    float ratio;
    float mapped, shown;
  };
  // The mapped value is min + ratio * (max - min), for example 0.2 + 0.5 * 0.4 = 0.4. Looping then
  // keeps the fraction, so 1.25 shows as 0.25 and a full 1 shows as empty.
  const Case cases[] = {
      {"plain", false, 0, 1, false, 0.4f, 0.4f, 0.4f},
      {"remapped", true, 0.2f, 0.6f, false, 0.5f, 0.4f, 0.4f},
      {"looped past one", true, 0.0f, 2.5f, true, 0.5f, 1.25f, 0.25f},
      {"looped at one", false, 0, 1, true, 1.0f, 1.0f, 0.0f},
  };
  Bar& bar = MakeBar("loops", 1);
  Fill& fill = bar.fillData[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fill.remap = c.remap;
    fill.remapMin = c.remapMin;
    fill.remapMax = c.remapMax;
    fill.loop = c.loop;
    bar.SetRatio(c.ratio, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(fill.MappedValue(), c.mapped);
    EXPECT_FLOAT_EQ(fill.LoopedValue(), c.shown);
    EXPECT_FLOAT_EQ(fill.fillImage->fillAmount, c.shown);
  }

  bar.handleStartTransform = &Rect("Start", Vec2(1), Vec2(-100, 20));
  bar.handleEndTransform = &Rect("End", Vec2(1), Vec2(100, 20));
  RectTransform& handle = Rect("Handle", Vec2(30));
  fill.handle = &handle;
  fill.setHandle = true;
  fill.remap = false;
  fill.loop = true;
  bar.SetRatio(1.75f, 0);  // wraps to 0.75
  Frames(2);               // positions of the ends are laid out, then followed
  // Three quarters of the way from x = -100 to x = 100 is -100 + 0.75 * 200 = 50; both ends sit at
  // y = 20.
  EXPECT_NEAR(handle.anchoredPosition().x, 50.0f, 1e-3f);
  EXPECT_NEAR(handle.anchoredPosition().y, 20.0f, 1e-3f);
}

TEST_F(ProgressBarTest, SetDirectlyJumpsTheValueAndTheFillGlidesBackToItsTarget) {
  Bar& bar = MakeBar("jump", 1, Type::Linear);
  Fill& fill = bar.fillData[0];
  bar.SetRatio(0.5f, 0);
  Frames(10);
  ASSERT_EQ(bar.GetRatio(0), 0.5f);
  // SetDirectly overrides the smoother's value and target but not the ratio the bar was given,
  // 0.5. The next frame makes that ratio the target again, so the value sinks by 1/6 a frame,
  // through 5/6 and 4/6 to 3/6, and rests there.
  fill.SetDirectly(1.0f);
  EXPECT_EQ(bar.GetRatio(0), 1.0f);
  EXPECT_EQ(fill.speedCalculator.targetValue, 1.0f);
  Frames(1);
  EXPECT_NEAR(bar.GetRatio(0), 1.0f - 5.0f / 30.0f, 1e-4f);
  Frames(3);
  EXPECT_EQ(bar.GetRatio(0), 0.5f);
}

// --- the percentage label and the slider ------------------------------------------------

TEST_F(ProgressBarTest, PercentageLabelShowsTheRoundedValueOfItsFill) {
  // Percentages round half to even: 12.5 gives 12 while 37.5 gives 38, and the 62.5 further down
  // gives 62. These ratios are exact in binary, so they are true ties.
  const std::pair<float, const char*> table[] = {
      {0.5f, "50%"}, {0.004f, "0%"}, {0.125f, "12%"}, {0.375f, "38%"}, {1.0f, "100%"}};
  for (const auto& [ratio, text] : table) {
    EXPECT_EQ(qel::ui::ProgressBarText::Format(ratio), text) << ratio;
  }

  Bar& bar = MakeBar("pour", 2);
  GameObject& labelObject = Rect("Percent", Vec2(200, 80)).gameObject();
  auto& generic = labelObject.AddComponent<qel::ui::GenericText>();
  generic.plainText = &labelObject.AddComponent<Text>();
  auto& percent = labelObject.AddComponent<qel::ui::ProgressBarText>();
  percent.progressBar = &bar;
  percent.text = &generic;
  percent.index = 1;
  bar.SetRatio(0.2f, 0);
  bar.SetRatio(0.625f, 1);
  Frames(2);
  EXPECT_EQ(generic.text(), "62%");
}

TEST_F(ProgressBarTest, SliderEasesTowardAWholeNumberTarget) {
  struct Case {
    float lerpSpeed;
    float afterOneFrame;
  };
  // One frame covers the share lerpSpeed / 30 of the way from 0 to 5, so 8 gives about 1.33. For
  // 100 the share would be 3.3 and is capped at 1, which lands the slider on 5 without overshoot.
  for (const Case& c : {Case{8.0f, 5.0f * 8.0f / 30.0f}, Case{100.0f, 5.0f}}) {
    SCOPED_TRACE(c.lerpSpeed);
    GameObject& go = GameObject::Create("Slider");
    auto& control = go.AddComponent<Slider>();
    control.SetMaxValue(10.0f);
    auto& slider = go.AddComponent<qel::ui::SliderUI>();
    slider.lerpSpeed = c.lerpSpeed;
    slider.SetRatio(0.59f);  // 5.9 of 10, truncated
    EXPECT_EQ(slider.targetValue, 5.0f);
    Frames(1);
    EXPECT_NEAR(control.value(), c.afterOneFrame, 1e-4f);
    Destroy(go);
  }
}

}  // namespace
}  // namespace cw
