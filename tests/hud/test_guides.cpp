/*
 * Drives the start screen, the touch guides and the text prompt through the HUD fixture and checks
 * when they appear, what ends them and which callback runs. The start-screen tests count starts
 * and skips, while the fixture records ad impressions and rewarded requests and answers them
 * according to watchAds. The guide tests press and release a simulated pointer and count the
 * follow-up calls. Time passes in frames at 30 a second, so the button delays are bracketed by one
 * check before and one after.
 */
#include <gtest/gtest.h>

#include "hud/button_instructions.h"
#include "hud/guide_script.h"
#include "hud/second_color_scale_animation_tutorial.h"
#include "hud/ui_jiggle_animation.h"
#include "hud_fixture.h"
#include "platform/core/input.h"

namespace cw {
namespace {

using test::HudTest;

class StartScreenTest : public HudTest {
 protected:
  Button& MakeButton(const std::string& name) {
    RectTransform& rt = Element(name, nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {300, 120});
    rt.gameObject().AddComponent<Image>();
    RectTransform& label = Element("Label", &rt.transform(), Vec2(0), Vec2(1), Vec2(0.5f), {0, 0});
    label.gameObject().AddComponent<Text>();
    return rt.gameObject().AddComponent<Button>();
  }
  ButtonInstructions& MakeScreen() {
    GameObject& o = GameObject::Create("StartScreen");
    // The object stays inactive while its buttons and sizes are filled in, so that the screen's
    // start-up code finds them in place once it is activated.
    o.SetActive(false);
    auto& screen = o.AddComponent<ButtonInstructions>();
    screen.startButton = &MakeButton("Start");
    screen.skipButton = &MakeButton("Skip");
    screen.rvStartButton = &MakeButton("VipStart");
    screen.rvNoThanksButton = &MakeButton("NoThanks");
    screen.rvScreen = &GameObject::Create("VipScreen");
    screen.startButtonFactorSize = Vec3(1.2f);
    screen.animationTime = 0.2f;
    o.SetActive(true);
    screen.onSkipLevel.Add(this, [this] { ++skips; });
    return screen;
  }
  HudLevel Level(int index, bool vip = false, std::string type = "WaxMoldCandle") {
    HudLevel level;
    level.currentLevel = index;
    level.isVip = vip;
    level.levelTypeName = std::move(type);
    return level;
  }
  static std::string Label(Button& b) { return b.GetComponentInChildren<Text>(true)->text; }
  int skips = 0;
  int starts = 0;
};

TEST_F(StartScreenTest, TheFirstLevelStartsAtOnceAndLaterOnesShowTheirLabel) {
  ButtonInstructions& screen = MakeScreen();
  // Index 0 runs the start callback within ShowStartScreen itself, without a press or a frame, and
  // leaves the button hidden.
  screen.ShowStartScreen(Level(0), [this] { ++starts; });
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(screen.startButton->gameObject().activeSelf());

  // The kind's label as it writes it, in capitals on the button.
  HudLevel dip = Level(3, false, "DipCandle");
  dip.startButtonLabel = "Dip it!";
  screen.ShowStartScreen(dip, [this] { ++starts; });
  EXPECT_EQ(Label(*screen.startButton), "DIP IT!");
  EXPECT_TRUE(screen.startButton->gameObject().activeSelf());
  screen.ShowStartScreen(Level(4), [this] { ++starts; });
  EXPECT_EQ(Label(*screen.startButton), "LET'S PLAY!") << "the default label";
}

TEST_F(StartScreenTest, TheSkipButtonComesAfterASecondAndAHalfAndReportsTheLevelIndex) {
  ButtonInstructions& screen = MakeScreen();
  screen.SetInstruction(Level(6, false, "RollCandle"), [this] { ++starts; });
  Frames(40);  // 1.33 s
  EXPECT_FLOAT_EQ(screen.skipButton->transform().localScale().x, 0.0f);
  EXPECT_TRUE(impressions.empty());
  // 40 + 15 frames make 1.83 s, past the 1.5 s delay. The impression is reported when the button
  // appears, not when the screen opens, and carries the level index 6 unchanged.
  Frames(15);
  EXPECT_NEAR(screen.skipButton->transform().localScale().x, 0.7f, 1e-4f);
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].location, "SkipLevel RollCandle");
  EXPECT_EQ(impressions[0].level, 6);
  screen.skipButton->Invoke();
  ASSERT_EQ(rewarded.size(), 1u);
  EXPECT_EQ(rewarded[0].location, "SkipLevel RollCandle");
  EXPECT_EQ(skips, 1);
  EXPECT_FALSE(screen.startButton->gameObject().activeSelf());
}

TEST_F(StartScreenTest, TheFirstPressDisablesBothButtons) {
  ButtonInstructions& screen = MakeScreen();
  screen.SetInstruction(Level(2), [this] { ++starts; });
  Frames(50);
  screen.startButton->Invoke();
  // The skip button has already appeared after 50 frames (1.67 s), so it is the first press that
  // makes this Invoke do nothing, not a button that is still hidden.
  screen.skipButton->Invoke();
  Frames(10);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(skips, 0);
  EXPECT_TRUE(rewarded.empty());
  EXPECT_FALSE(screen.skipButton->gameObject().activeSelf());
}

TEST_F(StartScreenTest, VipLevelsAskForAnAdAndKeepTheirAuthoredSize) {
  ButtonInstructions& screen = MakeScreen();
  // Shown twice to prove that the factor applies to the authored size and does not build up: both
  // runs expect 1.2 * 0.7787799, about 0.93, whereas scaling the already scaled size would give
  // about 1.12.
  for (int run = 0; run < 2; ++run) {
    screen.SetInstruction(Level(8, true, "Popit"), [this] { ++starts; });
    Frames(10);
    EXPECT_NEAR(screen.rvStartButton->transform().localScale().x, 1.2f * 0.7787799f, 1e-4f);
  }
  ASSERT_GE(impressions.size(), 1u);
  EXPECT_EQ(impressions[0].location, "RVlevel Popit");
  // VIP reports use the index plus one, so 8 becomes 9, unlike the skip reports, which send the
  // index as it is.
  EXPECT_EQ(impressions[0].level, 9);
  EXPECT_TRUE(screen.rvScreen->activeSelf());

  watchAds = false;  // refused: the screen stays up
  screen.rvStartButton->Invoke();
  Frames(10);
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(screen.rvStartButton->interactable);
  watchAds = true;
  screen.rvStartButton->Invoke();
  Frames(10);
  EXPECT_EQ(starts, 1);
  // The refused request counts as well: both presses asked for an ad, and just the second was
  // granted.
  ASSERT_EQ(rewarded.size(), 2u);
  EXPECT_EQ(rewarded[1].location, "RVlevel Popit");
  EXPECT_EQ(rewarded[1].level, 9);
  EXPECT_FALSE(screen.rvScreen->activeSelf());
}

TEST_F(StartScreenTest, TheVipDeclineSkipsAtOnceAfterFourSeconds) {
  ButtonInstructions& screen = MakeScreen();
  screen.SetInstruction(Level(8, true), [this] { ++starts; });
  // 100 frames are 3.33 s, before the four seconds; 130 are 4.33 s, after them. Declining runs the
  // skip callback inside Invoke and asks for no ad.
  Frames(100);
  EXPECT_FLOAT_EQ(screen.rvNoThanksButton->transform().localScale().x, 0.0f);
  Frames(30);
  EXPECT_NEAR(screen.rvNoThanksButton->transform().localScale().x, 1.0f, 1e-4f);
  screen.rvNoThanksButton->Invoke();
  EXPECT_EQ(skips, 1);
  EXPECT_TRUE(rewarded.empty());
}

class GuideTest : public HudTest {
 protected:
  GuideScript& MakeGuide() {
    GameObject& o = GameObject::Create("Guide");
    return o.AddComponent<GuideScript>();
  }
  int followUps = 0;
};

TEST_F(GuideTest, ATouchOutsideTheUiDismissesTheGuideOnceAndATouchOnItDoesNot) {
  GuideScript& guide = MakeGuide();
  Image& panel = Box("Panel", {400, 400}, {0, 0});
  (void)panel;
  guide.SetGuide(GuideScript::TypeOfGuide::HandTap, [this] { ++followUps; });
  Frames(2);
  EXPECT_TRUE(guide.guideOn);

  InputInjector::PointerDown(0, Vec2(540, 960));  // on the panel
  Frames(2);
  EXPECT_TRUE(guide.guideOn);
  InputInjector::PointerUp(0, Vec2(540, 960));
  Frames(1);

  InputInjector::PointerDown(0, Vec2(100, 100));  // outside
  Frames(1);
  EXPECT_FALSE(guide.guideOn);
  EXPECT_EQ(followUps, 1);
  // The finger is still down and is then lifted; neither may run the follow-up a second time.
  Frames(2);
  InputInjector::PointerUp(0, Vec2(100, 100));
  Frames(1);
  EXPECT_EQ(followUps, 1);
}

TEST_F(GuideTest, AGuideShownWhileTheFingerIsDownOrSetOffGoesOnTheNextFrame) {
  GuideScript& guide = MakeGuide();
  InputInjector::PointerDown(0, Vec2(100, 100));
  Frames(1);
  // The finger was down before the guide appeared. A held finger is enough to dismiss it, so no
  // new press is needed.
  guide.SetGuide(GuideScript::TypeOfGuide::HandSandDrag, [this] { ++followUps; });
  Frames(1);
  EXPECT_FALSE(guide.guideOn);
  InputInjector::PointerUp(0, Vec2(100, 100));
  Frames(1);

  guide.SetGuide(GuideScript::TypeOfGuide::DotsHandTap, [this] { ++followUps; });
  Frames(3);
  EXPECT_TRUE(guide.guideOn);
  guide.SetOffTheGuide();
  Frames(1);
  EXPECT_FALSE(guide.guideOn);
  // One call came from the held finger and one from SetOffTheGuide, so both ways of closing run
  // the follow-up.
  EXPECT_EQ(followUps, 2);
}

TEST_F(GuideTest, TheTextPromptShowsUpperCaseUntilTheNextPress) {
  GuideScript& guide = MakeGuide();
  GameObject& box = GameObject::Create("TextBox");
  // The prompt is given the box alone and has to find the Text among its children.
  Text& text = GameObject::Create("Text", &box.transform()).AddComponent<Text>();
  auto& prompt = GameObject::Create("Prompt").AddComponent<Instructions>();
  prompt.TextBox = &box;
  guide.instructions = &prompt;
  guide.SetInstructions(Instructions::InstructionType::TapAndHoldToRoll, [this] { ++followUps; });
  Frames(2);
  EXPECT_EQ(text.text, "TAP & HOLD TO ROLL");
  EXPECT_TRUE(box.activeSelf());
  Tap(Vec2(300, 300));
  EXPECT_FALSE(box.activeSelf());
  EXPECT_EQ(followUps, 1);
  EXPECT_EQ(Instructions::TextOf(static_cast<Instructions::InstructionType>(42)), "");
}

TEST_F(GuideTest, TheColourTutorialSkipsMissingPartsAndStopEndsTheJiggle) {
  HudLevel level = *HudSession::Current();
  level.requestedColors = {ColorType::Red, ColorType::Blue};
  HudSession::Set(level);
  auto& tutorial = GameObject::Create("Tutorial").AddComponent<SecondColorScaleAnimationTutorial>();
  bool bluePoured = false;
  tutorial.requestedColors = [&bluePoured] {
    return std::vector<ColorBubbleEntry>{
        {ColorType::Red, true, [] { return true; }},
        {ColorType::Blue, true, [&bluePoured] { return bluePoured; }}};
  };
  Frames(2);
  // Red reports itself as poured, so the first colour still missing is Blue.
  ASSERT_NE(tutorial.GetOneColorData(), nullptr);
  EXPECT_EQ(tutorial.GetOneColorData()->colorType, ColorType::Blue);
  // No colour bar in this scene: skipped with a warning.
  tutorial.OnWaxPouring(40.0f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "no wax colour bar"));
  // The tutorial counts as created even though nothing could jiggle.
  EXPECT_TRUE(tutorial.hasCreatedTutorial());

  auto& jiggle = Box("Option", {100, 100}).gameObject().AddComponent<UIJiggleAnimation>();
  jiggle.Play();
  EXPECT_TRUE(jiggle.isPlaying);
  jiggle.OnClick();
  EXPECT_FALSE(jiggle.isPlaying);
}

}  // namespace
}  // namespace cw
