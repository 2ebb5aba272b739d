/*
 * Checks small HUD effects frame by frame: emoji bursts, a card that fades under the finger, and
 * the tutorial that jiggles a colour still to be poured. The tests build objects in the HUD
 * fixture, feed them pointer input, actions or a pouring value, run some frames and read the
 * resulting state. The tutorial depends on the colours requested by the current HudSession level,
 * so that level is set before the tutorial is created.
 */
#include <gtest/gtest.h>

#include <set>

#include "hud/bars_control.h"
#include "hud/emojis_bar_control.h"
#include "hud/fade_under_pointer.h"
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
  // The low end is half the asked number, rounded down but at least 1, and the high end is one
  // less than asked: 8 gives 4 to 7, 3 gives 1 to 2. For 1 both ends are raised to 1, and zero or
  // a negative number gives 0.
  const Case cases[] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {8, 4, 7}, {0, 0, 0}, {-3, 0, 0}};
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(EmojisBarControl::BurstCount(c.randomCount));
    EXPECT_EQ(*seen.begin(), c.low) << c.randomCount;
    EXPECT_EQ(*seen.rbegin(), c.high) << c.randomCount;
  }
}

TEST_F(HudTest, ACardMakesWayForTheFingerHeldOverItAndComesBack) {
  RectTransform& card =
      Element("Card", nullptr, Vec2(0, 1), Vec2(0, 1), Vec2(0.5f), {400, 250}, {250, -560});
  FadeUnderPointer& fade = card.gameObject().AddComponent<FadeUnderPointer>();
  CanvasGroup* group = card.gameObject().GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  Frames(1);
  const Vec2 over = card.screenRect().center();
  // A point 30 past the right edge still counts as over the card: the fade has a margin, so the
  // card gives way before the finger covers it.
  const Vec2 justBeside(card.screenRect().xMax() + 30.0f, over.y);
  const Vec2 farAway(900.0f, 300.0f);

  struct Case {
    Vec2 at;
    bool makesWay;
  } cases[] = {{over, true}, {justBeside, true}, {farAway, false}};
  for (const Case& c : cases) {
    InputInjector::PointerDown(0, c.at);
    Frames(10);
    EXPECT_EQ(fade.makingWay(), c.makesWay) << c.at.x << "," << c.at.y;
    EXPECT_FLOAT_EQ(group->alpha, c.makesWay ? fade.fadedAlpha : 1.0f);
    InputInjector::PointerUp(0, c.at);
    Frames(10);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);  // the finger left: the card is back
  }
}

class EmojiTest : public HudTest {};

TEST_F(EmojiTest, ABurstMakesEmojisThatLeaveAndWaitsBeforeTheNext) {
  const Template emoji("Emoji", [](GameObject&) {});
  GameObject& where = GameObject::Create("Gather");
  auto& bar = GameObject::Create("Emojis").AddComponent<EmojisBarControl>();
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
  // About half a second has passed at 30 frames a second, well inside the wait, so the count must
  // stay as it was.
  bar.SetAction(EmojisBarActionType::Happy);  // within two seconds: ignored
  Frames(15);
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
  tutorial.requestedColors = [] {
    return std::vector<ColorBubbleEntry>{{ColorType::Red, true, [] { return true; }},
                                         {ColorType::Blue, true, [] { return false; }}};
  };
  Frames(2);
  // The values 30 and 31 bracket the trigger: at 30 nothing may happen yet, at 31 the tutorial is
  // created. Red reports itself done, so Blue at index 1 is the one to jiggle.
  tutorial.OnWaxPouring(30.0f);  // not past a third yet
  EXPECT_FALSE(tutorial.hasCreatedTutorial());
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
  // Held as a Ref because the component destroys itself: a Ref tests false once its target is
  // gone, where a plain reference would dangle.
  Ref<SecondColorScaleAnimationTutorial> tutorial =
      &GameObject::Create("Tutorial").AddComponent<SecondColorScaleAnimationTutorial>();
  Frames(3);
  EXPECT_FALSE(tutorial);
}

}  // namespace
}  // namespace cw
