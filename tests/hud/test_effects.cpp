/*
 * Checks the size and timing of emoji bursts and the tutorial that jiggles a requested colour not
 * yet poured. Bursts are judged by the number of children under the gathering object, which rises
 * after SetAction and falls to zero as the emojis leave. The tutorial takes its colours from a
 * callback and is driven by OnWaxPouring, with the wax bar held by a BarsControl.
 */
#include <gtest/gtest.h>

#include <set>

#include "hud/bars_control.h"
#include "hud/emojis_bar_control.h"
#include "hud/second_color_scale_animation_tutorial.h"
#include "hud/ui_jiggle_animation.h"
#include "hud_fixture.h"
#include "platform/io/settings.h"

namespace cw {
namespace {

using test::HudTest;

TEST(EmojiBurst, CountsRunFromHalfUpToOneLessThanAsked) {
  struct Case {
    int randomCount, low, high;
  };
  // For 8 the range is 4 to 7. A count of 1 still gives one emoji, while zero and negative counts
  // give none.
  const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {8, 4, 7}, {0, 0, 0}, {-3, 0, 0}};
  for (const Case& c : cases) {
    std::set<int> seen;
    // The ends are read from a sorted set, so enough draws are needed to hit both; the widest
    // range here has only four values.
    for (int i = 0; i < 200; ++i) seen.insert(EmojisBarControl::BurstCount(c.randomCount));
    EXPECT_EQ(*seen.begin(), c.low) << c.randomCount;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.randomCount;
  }
}

class EmojiTest : public HudTest {};

TEST_F(EmojiTest, ABurstMakesEmojisThatLeaveAndWaitsBeforeTheNext) {
  const Template emoji("Emoji", [](GameObject&) {});
  GameObject& where = GameObject::Create("Gather");
  auto& bar = GameObject::Create("Emojis").AddComponent<EmojisBarControl>();
  // The action type keeps its default, which this test relies on being Happy.
  EmojiEffectProcessor happy;
  happy.templ = &emoji;
  happy.emojiTransform = &where;
  happy.randomCount = 4;  // 2 or 3 emojis
  bar.emojiEffectProcessors.push_back(happy);
  bar.SetAction(EmojisBarActionType::Happy);
  bar.SetAction(EmojisBarActionType::Angry);  // no processor: nothing
  Frames(15);
  const std::size_t first = where.childCount();
  EXPECT_GE(first, 2u);
  EXPECT_LE(first, 3u);
  bar.SetAction(EmojisBarActionType::Happy);  // within two seconds: ignored
  Frames(15);
  // One second has passed. An equal count shows that the second call added nothing and that no
  // emoji has left yet.
  EXPECT_EQ(where.childCount(), first);
  Frames(5 * 30);
  EXPECT_EQ(where.childCount(), 0u);
}

TEST_F(EmojiTest, TheColourTutorialJigglesTheMissingColourAndStopEndsIt) {
  HudLevel level = *HudSession::Current();
  level.requestedColors = {ColorType::Red, ColorType::Blue};
  HudSession::Set(level);
  const ColorType types[] = {ColorType::Red, ColorType::Blue, ColorType::Green};
  UiWaxColorBar& bar = MakeBar<UiWaxColorBar, UiWaxColor>("Wax", 3, [&](UiWaxColor& o, int i) {
    o.colorType = types[i];
    if (i != 2) o.gameObject().AddComponent<UIJiggleAnimation>();
  });
  auto& bars = GameObject::Create("Hud").AddComponent<BarsControl>();
  bars.uiWaxColorBar = &bar;
  auto& tutorial = GameObject::Create("Tutorial").AddComponent<SecondColorScaleAnimationTutorial>();
  // Red reports itself as poured and Blue does not, so Blue, option 1, is the one to jiggle.
  tutorial.requestedColors = [] {
    return std::vector<ColorBubbleEntry>{{ColorType::Red, true, [] { return true; }},
                                         {ColorType::Blue, true, [] { return false; }}};
  };
  // Lets the tutorial start up before it is told about pouring.
  Frames(2);
  tutorial.OnWaxPouring(30.0f);  // not past a third yet
  EXPECT_FALSE(tutorial.hasCreatedTutorial());
  // The amount must be above 30: exactly 30 does nothing, 31 starts the jiggle.
  tutorial.OnWaxPouring(31.0f);
  auto* jiggle = bar.GetTheUiSelectObjectAllOption()[1]->GetComponent<UIJiggleAnimation>();
  EXPECT_TRUE(jiggle->isPlaying);
  EXPECT_EQ(PlayerPrefs::GetInt(SecondColorScaleAnimationTutorial::Key), 1);
  tutorial.Stop();
  EXPECT_FALSE(jiggle->isPlaying);

  // A colour without a jiggle is skipped with a warning.
  auto& second = GameObject::Create("Tutorial2").AddComponent<SecondColorScaleAnimationTutorial>();
  second.requestedColors = [] {
    return std::vector<ColorBubbleEntry>{{ColorType::Green, true, [] { return false; }}};
  };
  Frames(2);
  second.OnWaxPouring(50.0f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "has no jiggle"));
}

TEST_F(EmojiTest, WithOneRequestedColourTheTutorialRemovesItself) {
  HudLevel level = *HudSession::Current();
  level.requestedColors = {ColorType::Red};
  HudSession::Set(level);
  // A Ref turns false once its object is destroyed; a plain pointer would be left dangling.
  Ref<SecondColorScaleAnimationTutorial> tutorial =
      &GameObject::Create("Tutorial").AddComponent<SecondColorScaleAnimationTutorial>();
  Frames(3);
  EXPECT_FALSE(tutorial);
}

}  // namespace
}  // namespace cw
