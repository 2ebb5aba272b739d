/*
 * Checks the HUD's progress widgets: star scoring, sliding percentage bars, day and step dots, the
 * bar switcher, the end-of-level stars and the goal check list. Tests build small widget trees by
 * hand, drive them through their public calls, then read back labels, positions, active flags and
 * logged messages. Tests of start-up or animation also run frames before they look. The star
 * screen tests swap in a silent audio backend that records what is played, so chimes can be
 * counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/sounds/sound_table.h"
#include "hud/bars_control.h"
#include "hud/check_list_bar.h"
#include "hud/days_bar.h"
#include "hud/stars_ui.h"
#include "hud/stars_ui_data.h"
#include "hud_fixture.h"
#include "platform/audio/audio.h"
#include "platform/headless/null_audio.h"
#include "services/audio/audio_manager.h"

namespace cw {
namespace {

using qel::ui::DaysBar;
using test::HudTest;

// Creativity is stored with 50 added and then held to 0..100, while the other two scores are
// compared as given. A star needs a full 100, so 99.9 earns none.
TEST(StarsUiData, CreativityGetsFiftyAndEachPerfectScoreIsAStar) {
  struct Case {
    float decorations, colors, creativity;
    float storedCreativity;
    int stars;
  };
  // In the third row creativity 0 is stored as 50, which leaves two stars. In the fourth, 80 + 50
  // = 130 is held to 100 and earns the only star. In the last, -90 + 50 = -40 is held to 0.
  const Case cases[] = {
      {100, 100, 50, 100, 3}, {100, 99.9f, 50, 100, 2}, {100, 100, 0, 50, 2},
      {0, 0, 80, 100, 1},     {50, 50, -90, 0, 0},
  };
  for (const Case& c : cases) {
    const StarsUiData data(c.decorations, c.colors, c.creativity);
    EXPECT_FLOAT_EQ(data.Creativity, c.storedCreativity);
    EXPECT_EQ(data.NumberOfStars, c.stars)
        << c.decorations << " " << c.colors << " " << c.creativity;
  }
}

// Builds the bars and day rows the tests share. The tests set just the references a widget needs,
// so anything more must be wired by the test itself.
class ProgressTest : public HudTest {
 protected:
  // A frame 400 wide with a fill that slides inside it.
  template <class B>
  B& MakeRoundBar() {
    // The fill stretches over the frame with no size of its own, so it is 400 wide too. Its x then
    // runs from -400, wholly to the left of the frame, to 0, exactly covering it.
    RectTransform& frame = Element("Frame", nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {400, 60});
    RectTransform& fill = Element("Fill", &frame.transform(), Vec2(0), Vec2(1), Vec2(0.5f), {0, 0});
    RectTransform& label =
        Element("Label", &frame.transform(), Vec2(0), Vec2(1), Vec2(0.5f), {0, 0});
    B& bar = frame.gameObject().AddComponent<B>();
    bar.BarImage = &frame;
    bar.FullBarImage = &fill;
    bar.text = &label.gameObject().AddComponent<Text>();
    bar.InitTheBar(100.0f, true);
    return bar;
  }

  // The day bar gets sizes but no dot holder or template: enough for the level arithmetic, while a
  // test that draws dots has to add both.
  DaysBar& MakeDays(std::vector<int> sizes) {
    GameObject& o = GameObject::Create("Days");
    DaysBar& days = o.AddComponent<DaysBar>();
    days.NumberOfLevelsInDay = std::move(sizes);
    return days;
  }
};

// The label and the fill treat odd input differently: the label shows the rounded value even
// outside 0..100, while the fill stops at either end of its travel. Not-a-number counts as 0 for
// both.
TEST_F(ProgressTest, TheRoundBarRoundsHalvesAwayFromZeroAndSlidesItsFill) {
  auto& bar = MakeRoundBar<RoundBarControl>();
  EXPECT_FLOAT_EQ(bar.FullBarImage->anchoredPosition().x, -400.0f);
  struct Case {
    float value;
    const char* label;
    float x;
  };
  // x is -400 + 400 * value / 100, so 57.5 gives -400 + 230 = -170. At 150 the label still says
  // 150% but the fill stops at 0.
  const Case cases[] = {{57.5f, "58%", -170.0f}, {99.5f, "100%", -2.0f},    {0.4f, "0%", -398.4f},
                        {150.0f, "150%", 0.0f},  {-20.0f, "-20%", -400.0f}, {NAN, "0%", -400.0f}};
  for (const Case& c : cases) {
    bar.SetCurrentTime(c.value);
    EXPECT_EQ(bar.text->text, c.label);
    EXPECT_NEAR(bar.FullBarImage->anchoredPosition().x, c.x, 1e-3f) << c.value;
  }
  // No maximum: no travel.
  bar.InitTheBar(0.0f, true);
  // With a maximum of 0 the share 50 / 0 has no usable value, so the fill has to stay at its empty
  // position.
  bar.SetCurrentTime(50.0f);
  EXPECT_FLOAT_EQ(bar.FullBarImage->anchoredPosition().x, -400.0f);
}

// The cases sit on both sides of the thresholds 0, 50 and 95, which must be exceeded and not just
// reached: 50 still gives one star, 50.1 gives two.
TEST_F(ProgressTest, TheStarBarAwardsStarsPastItsThresholdsAndNeverTakesThemBack) {
  struct Case {
    std::vector<float> values;
    int stars;
  };
  const Case cases[] = {{{0.0f}, 0},  {{0.1f}, 1},  {{50.0f}, 1},  {{50.1f}, 2},
                        {{95.0f}, 2}, {{95.1f}, 3}, {{100.0f}, 3}, {{60.0f, 10.0f}, 2}};
  for (const Case& c : cases) {
    // Each case needs a new bar because stars are kept once won. On a shared bar the three stars
    // from 100 would spoil the last case, where 60 and then 10 must leave two.
    auto& bar = MakeRoundBar<RoundBarControlWithStarsSystem>();
    for (float v : c.values) bar.SetCurrentTime(v);
    EXPECT_EQ(bar.GetNumberOfStars(), c.stars) << c.values.back();
    Destroy(&bar.gameObject());
  }
}

// Levels count from 0, days and positions from 1, and the last size repeats for later days. Level
// 7 is 4 past the first day of 3, which fills the second day, so it opens day 3 at position 1.
TEST_F(ProgressTest, DayDotsFollowTheDaySizesForEveryLevel) {
  struct Case {
    int day, position, size;
    bool end;
  };
  // Sizes 3, 4: levels 0..2 are day 1, then days of 4.
  const Case expected[] = {{1, 1, 3, false}, {1, 2, 3, false}, {1, 3, 3, true}, {2, 1, 4, false},
                           {2, 2, 4, false}, {2, 3, 4, false}, {2, 4, 4, true}, {3, 1, 4, false},
                           {3, 2, 4, false}, {3, 3, 4, false}, {3, 4, 4, true}};
  // This bar is asked about every level in turn while a new one answers only once, so an answer
  // that depends on earlier questions shows up as a difference between them.
  DaysBar& shared = MakeDays({3, 4});
  // The level is also the index into the expected rows, so a longer loop needs more rows.
  for (int level = 0; level <= 10; ++level) {
    SCOPED_TRACE(level);
    const Case& c = expected[level];
    DaysBar& fresh = MakeDays({3, 4});
    for (DaysBar* days : {&fresh, &shared}) {  // one bar asked for every level answers each
      const DaysBar::DayInfo info = days->GetDaysData(level);
      EXPECT_EQ(info.dayIndex, c.day);
      EXPECT_EQ(info.indexInsideTheDay, c.position);
      EXPECT_EQ(info.NumberOfLevelInDay, c.size);
      EXPECT_EQ(days->IsEndOfTheDay(level), c.end);
    }
  }
  // A single size repeats without end: 1000000 / 2 + 1 = 500001.
  EXPECT_EQ(MakeDays({2}).GetTheDayNumber(1000000), 500001);
}

// Sizes of 0 or less count as 1, so level 5 falls on day 6. An empty list becomes days of 3
// levels, so level 4 falls on day 4 / 3 + 1 = 2. Both repairs leave a warning.
TEST_F(ProgressTest, DaySizesThatCannotWorkAreMended) {
  DaysBar& zero = MakeDays({0, -2});
  EXPECT_EQ(zero.GetTheDayNumber(5), 6);
  EXPECT_TRUE(Logged(LogLevel::Warning, "0 or less"));
  DaysBar& empty = MakeDays({});
  EXPECT_EQ(empty.GetTheNumberOfLevelInDay(4), 3);
  EXPECT_EQ(empty.GetTheDayNumber(4), 2);
  EXPECT_TRUE(Logged(LogLevel::Warning, "one day of 3 levels"));
}

// A dot with its two looks, for the rows below.
const Template& TestDot() {
  // Kept static so the pointer handed to the bars stays valid after the function returns. Both
  // looks start inactive, so whatever a dot shows later was switched on by its bar.
  static const Template dot("Dot", [](GameObject& root) {
    auto& element = root.AddComponent<UiDotsBarElement>();
    GameObject& half = GameObject::Create("Half", &root.transform());
    GameObject& full = GameObject::Create("Full", &root.transform());
    half.SetActive(false);
    full.SetActive(false);
    element.half = &half;
    element.full = &full;
  });
  return dot;
}

TEST_F(ProgressTest, TheDayDotsTickOnlyTheLevelsAlreadyPlayed) {
  // Day sizes 3, 4: per level index, the dots ticked and the one marked as current.
  struct Case {
    int level;
    int dots;
    int ticked;
  };
  // The ticked count is also the index of the current dot. Level 6 is the fourth of its day, so
  // three dots are ticked and dot 3 is current; level 7 starts a new day with none ticked.
  const Case cases[] = {{0, 3, 0}, {1, 3, 1}, {2, 3, 2}, {3, 4, 0}, {6, 4, 3}, {7, 4, 0}};
  for (const Case& c : cases) {
    DaysBar& days = MakeDays({3, 4});
    GameObject& holder = GameObject::Create("Holder", &days.transform());
    days.DotsHolder = &holder;
    days.DotTemplate = &TestDot();
    // The day bar takes a level index here and works out the number of dots from that level's day,
    // unlike the plain dots bar, which is given the number of dots.
    days.InitTheDotsBar(c.level);
    days.SetTheCurrentStep(c.level);
    // Asserted, not just expected, because the loop below indexes the elements up to this count.
    ASSERT_EQ(days.dotCount(), c.dots) << c.level;
    for (int i = 0; i < c.dots; ++i) {
      const UiDotsBarElement& dot = *days.uiDotsBarElements[static_cast<std::size_t>(i)];
      EXPECT_EQ(dot.isFull(), i < c.ticked) << "level " << c.level << " dot " << i;
      EXPECT_EQ(dot.isHalf(), i == c.ticked) << "level " << c.level << " dot " << i;
    }
  }
}

// Finishing both dots leaves the index at 2, one past the last dot. A further finish must log an
// error and leave it there, and asking for 5 steps must warn and still fill the last dot.
TEST_F(ProgressTest, StepDotsStayInsideTheRow) {
  GameObject& o = GameObject::Create("Dots");
  auto& dots = o.AddComponent<UiDotsBarControl>();
  dots.DotsHolder = &o;
  dots.DotTemplate = &TestDot();
  dots.InitTheDotsBar(2);
  dots.SetStep(UiDotsBarControl::UiDotBarStep::InProgress);
  EXPECT_TRUE(dots.uiDotsBarElements[0]->isHalf());
  dots.SetStep(UiDotsBarControl::UiDotBarStep::Finish);
  dots.SetStep(UiDotsBarControl::UiDotBarStep::Finish);
  EXPECT_EQ(dots.index, 2);
  dots.SetStep(UiDotsBarControl::UiDotBarStep::Finish);
  EXPECT_EQ(dots.index, 2);
  EXPECT_TRUE(Logged(LogLevel::Error, "index >= uiDotsBarElements.Count"));
  dots.SetTheCurrentStep(5);
  EXPECT_TRUE(dots.uiDotsBarElements[1]->isFull());
  EXPECT_TRUE(Logged(LogLevel::Warning, "5 steps asked of 2 dots"));
}

// The references are set before the first frame, after which the bar is expected to be hidden
// until asked for. For the star bar, the value read back is the number of stars, so 60 comes back
// as 2; the plain bar gives no value.
TEST_F(ProgressTest, BarsControlShowsResetsAndCountsStars) {
  auto& stars = MakeRoundBar<RoundBarControlWithStarsSystem>();
  auto& round = MakeRoundBar<RoundBarControl>();
  auto& bars = GameObject::Create("Hud").AddComponent<BarsControl>();
  bars.roundBar = &round;
  bars.roundBarControlWithStarsSystem = &stars;
  Frames(1);
  EXPECT_FALSE(round.gameObject().activeSelf());
  bars.SetProgressBar(BarsControl::BarType::ProgressBarWithStars, true);
  bars.SetValue(BarsControl::BarType::ProgressBarWithStars, 60.0f);
  EXPECT_TRUE(stars.gameObject().activeSelf());
  EXPECT_EQ(bars.GetValue(BarsControl::BarType::ProgressBarWithStars), 2);
  EXPECT_EQ(bars.GetValue(BarsControl::BarType::ProgressBar), std::nullopt);
  EXPECT_EQ(BarsControl::Instance(), &bars);
}

// Adds an audio manager that plays into the recording backend, and a star screen with its three
// bars.
class StarsUiTest : public ProgressTest {
 protected:
  // The old manager is dropped after the silent backend is installed, so the next use of the
  // manager creates one with the default sound table.
  StarsUiTest() : null_(NullAudioBackend::Install()) {
    qel::audio::Manager::DestroyInstance();
    qel::audio::Manager::SetDefaultSoundTableSource(&DefaultSoundTable);
  }
  // The manager goes first, while its backend is still set.
  ~StarsUiTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
  }
  // Counts plays by clip name since the backend was installed, so the result adds up over a whole
  // test. The sound must have an entry with a clip in the table.
  int Played(qel::audio::Manager::Sound sound) {
    const auto* entry = qel::audio::Manager::Instance().GetAudioClip(sound);
    int n = 0;
    for (const auto& e : null_.EventsOf(NullAudioOp::Play)) n += e.clip == entry->clip->name();
    return n;
  }
  StarsUI& MakeStars() {
    GameObject& o = GameObject::Create("Stars");
    StarsUI& ui = o.AddComponent<StarsUI>();
    // Every bar gets a star object of its own, so showing one leaves the others alone.
    for (Ref<BarWithStarInTheEnd>* slot : {&ui.Decorations, &ui.Creativity, &ui.Colors}) {
      GameObject& b = GameObject::Create("Bar", &o.transform());
      GameObject& star = GameObject::Create("Star", &b.transform());
      auto& bar = b.AddComponent<BarWithStarInTheEnd>();
      bar.star = &star;
      *slot = &bar;
    }
    return ui;
  }
  NullAudioBackend& null_;
};

// Only decorations are full in the first round, so one star chimes. The second round fills all
// three, and as the counts add up, the total is 1 + 3 = 4 with one big star.
TEST_F(StarsUiTest, OnlyFullBarsChimeAndThreeStarsEndWithTheBigStar) {
  StarsUI& ui = MakeStars();
  ui.SetTheStars(StarsUiData(100.0f, 30.0f, 10.0f));  // creativity 60
  Frames(60);
  EXPECT_EQ(Played(qel::audio::Manager::Sound::Star), 1);
  EXPECT_TRUE(ui.Decorations->starShown());
  EXPECT_FALSE(ui.Creativity->starShown());
  // The bars work in shares of 1, so a score of 30 becomes 0.3.
  EXPECT_FLOAT_EQ(ui.Colors->data.CurrentValue, 0.3f);
  EXPECT_EQ(Played(qel::audio::Manager::Sound::BigStar), 0);

  ui.SetTheStars(StarsUiData(100.0f, 100.0f, 50.0f));
  Frames(75);
  EXPECT_EQ(Played(qel::audio::Manager::Sound::Star), 4);
  EXPECT_EQ(Played(qel::audio::Manager::Sound::BigStar), 1);
}

TEST_F(StarsUiTest, ScoresOutsideTheRangeAreClampedWithAWarning) {
  StarsUI& ui = MakeStars();
  // The fields are set directly because the constructor with three scores would already adjust
  // creativity, and the bad value would not reach the screen.
  StarsUiData data;
  data.Decorations = NAN;
  data.Colors = 250.0f;
  data.Creativity = -INFINITY;
  ui.SetTheStars(data);
  Frames(60);
  EXPECT_FLOAT_EQ(ui.Decorations->data.CurrentValue, 0.0f);
  EXPECT_FLOAT_EQ(ui.Creativity->data.CurrentValue, 0.0f);
  EXPECT_FLOAT_EQ(ui.Colors->data.CurrentValue, 1.0f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "not a number"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "clamped"));
}

// Goal 4 has no icon in a list of one, yet it must still be picked, with a warning, and be ticked
// when that decoration is used.
TEST_F(ProgressTest, TheCheckListTicksItsGoalsAndSurvivesAShortIconList) {
  GameObject& o = GameObject::Create("CheckList");
  auto& list = o.AddComponent<CheckListBar>();
  GameObject& panel = GameObject::Create("Panel", &o.transform());
  GameObject& tick0 = GameObject::Create("Tick0", &panel.transform());
  GameObject& tick1 = GameObject::Create("Tick1", &panel.transform());
  list.panel = &panel;
  list.correct0 = &tick0;
  list.correct1 = &tick1;
  tick0.SetActive(false);
  tick1.SetActive(false);
  list.icon0 = &GameObject::Create("Icon0", &panel.transform()).AddComponent<Image>();
  list.icon1 = &GameObject::Create("Icon1", &panel.transform()).AddComponent<Image>();
  list.emojiIcons = {UiSprites::Star()};  // shorter than the decoration kinds
  list.PickTargets({0}, {4});
  EXPECT_EQ(list.target0, 0);
  EXPECT_EQ(list.target1, 4);
  EXPECT_TRUE(Logged(LogLevel::Warning, "no icon for decoration 4"));
  list.OnOEmojiUsed(4);
  EXPECT_FALSE(tick0.activeSelf());
  EXPECT_TRUE(tick1.activeSelf());
  // Nothing locked: the second goal differs from the first.
  list.emojiIcons.assign(5, UiSprites::Star());
  // Only the first goal has a candidate list; the second is free, but must not repeat it.
  list.PickTargets({2}, {});
  EXPECT_NE(list.target1, list.target0);
}

}  // namespace
}  // namespace cw
