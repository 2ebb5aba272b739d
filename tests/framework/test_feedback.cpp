/*
 * Checks how feedback words are picked, shown and timed. The fixture writes a small word asset,
 * brings up the manager and adds labels, which register with it on their first frame. A sent event
 * then gives the labels of its type a word and runs a fade-in, a hold and a fade-out, which the
 * tests follow frame by frame through the text's alpha. The last test does without the fixture and
 * checks the loaded asset itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/feedback_events.h"
#include "framework/feedback/feedback_info.h"
#include "framework/feedback/feedback_manager.h"
#include "framework/feedback/feedback_text.h"
#include "platform/core/time.h"
#include "platform/ui/ui_text.h"
#include "scene_assets_fixture.h"

namespace cw {
namespace {

using qel::feedback::FeedBackManager;
using qel::feedback::FeedBackText;

nlohmann::json Pool(const char* type, std::vector<std::string> words) {
  nlohmann::json pool = nlohmann::json::array();
  for (const auto& w : words) pool.push_back({{"feedback", w}, {"color", {1.0, 0.8, 0.2}}});
  return {{"feedbackType", type}, {"feedBackPool", pool}};
}

class FeedbackTest : public test::SceneAssetsTest {
 protected:
  FeedbackTest() {
    // Good appears twice so that the duplicate rule can be tested: its three-word pool must win
    // over "Ignored". Fever is left out, which gives the registration test a type without words.
    WriteAsset("FeedbackInfo", {{"feedBacks",
                                 {Pool("Good", {"Great!", "Nice!", "Lovely!"}),
                                  Pool("Win", {"You win!"}), Pool("Good", {"Ignored"})}}});
    // Has to follow WriteAsset, because the tests expect the manager to hold the pools written
    // just above.
    FeedBackManager::Instance();
  }
  FeedBackText& AddLabel(FeedbackType type) {
    GameObject& object = GameObject::Create("label");
    Text& text = object.AddComponent<Text>();
    // The label starts transparent, so an alpha above zero seen later comes from the animation.
    text.color = Color(1, 1, 1, 0);
    auto& label = object.AddComponent<FeedBackText>();
    label.feedBackType = type;
    Frames(1);  // registers on its first frame
    return label;
  }
  static float Alpha(const FeedBackText& label) { return label.text->color.a; }

  struct Timing {
    int fadeIn = 0;   // frames until fully shown (the send itself takes the first step)
    int hold = 0;     // frames fully shown
    int fadeOut = 0;  // frames from leaving full to gone
    int total = 0;    // frames until the animation ends
  };
  // Plays the label with one send and follows its alpha frame by frame.
  Timing Follow(FeedBackText& label, float speedRatio, int secondSendAt = -1) {
    Timing t;
    qel::events::feedback::FeedbackEvent::Send(label.feedBackType, speedRatio);
    bool shown = false;
    // 300 frames are 10 s at 30 frames a second; the cap ends the loop if a label never stops
    // playing.
    for (int frame = 0; frame < 300 && label.isPlaying(); ++frame) {
      if (frame == secondSendAt)
        qel::events::feedback::FeedbackEvent::Send(label.feedBackType, speedRatio);
      Frames(1);
      ++t.total;
      const float a = Alpha(label);
      if (a >= 1.0f && !shown) {
        shown = true;  // the frame that completes the fade-in
        ++t.fadeIn;
      } else if (a >= 1.0f) {
        ++t.hold;
      } else if (!shown) {
        ++t.fadeIn;
      } else if (a > 0.0f || t.fadeOut == 0) {
        // The first frame below full counts even when alpha is already 0, so a one-step fade-out
        // still gives 1. After that, frames count only while something is visible.
        ++t.fadeOut;
      }
    }
    return t;
  }
};

TEST_F(FeedbackTest, AtRatioOneTheWordsFadeInHoldAndFadeOutWhateverTheTimeScale) {
  auto& label = AddLabel(FeedbackType::Good);
  // 30 frames a second: 0.25 s is 7.5 frames, 0.4 s is 12.
  for (float timeScale : {1.0f, 0.5f, 2.0f, 0.0f}) {
    Time::SetTimeScale(timeScale);
    Frames(4);  // past the 0.1 s guard of the previous case
    const Timing t = Follow(label, 1.0f);
    EXPECT_NEAR(t.fadeIn, 7.5, 1.0) << "time scale " << timeScale;
    EXPECT_NEAR(t.hold, 12.5, 1.5) << "time scale " << timeScale;
    EXPECT_NEAR(t.fadeOut, 7.5, 1.0) << "time scale " << timeScale;
    EXPECT_FLOAT_EQ(Alpha(label), 0.0f);
    EXPECT_FALSE(label.isPlaying());
    if (timeScale == 0.0f) Frames(5);  // game time stands still: let the guard pass
  }
  // The last case leaves the time scale at 0, so it is put back to normal here.
  Time::SetTimeScale(1.0f);
}

TEST_F(FeedbackTest, ASpeedRatioOfTwoHalvesEveryPhase) {
  auto& label = AddLabel(FeedbackType::Good);
  const Timing t = Follow(label, 2.0f);
  // Half of 7.5 frames is 3.75, so 3 or 4 frames pass. The hold may last 5 to 8 frames, clearly
  // below the 11 to 14 accepted at ratio one.
  EXPECT_NEAR(t.fadeIn, 3.75, 1.0);
  EXPECT_NEAR(t.hold, 6.5, 1.5);
}

TEST_F(FeedbackTest, TwoSendsWithinATenthOfASecondPlayOnce) {
  auto& label = AddLabel(FeedbackType::Good);
  qel::events::feedback::FeedbackEvent::Send(FeedbackType::Good, 1.0f);
  // No pool contains "marker", so the text changes only if a later send is accepted and picks a
  // new word.
  label.text->text = "marker";
  Frames(2);  // 0.067 s
  qel::events::feedback::FeedbackEvent::Send(FeedbackType::Good, 1.0f);
  EXPECT_EQ(label.text->text, "marker");
  Frames(2);  // 0.133 s after the first
  // This send comes 0.133 s after the accepted one but only 0.067 s after the refused one. That it
  // works shows that a refused send does not restart the 0.1 s guard.
  qel::events::feedback::FeedbackEvent::Send(FeedbackType::Good, 1.0f);
  EXPECT_NE(label.text->text, "marker");
}

TEST_F(FeedbackTest, ASendWhileFadingChangesTheWordsButNotTheFade) {
  auto& label = AddLabel(FeedbackType::Good);
  // Length of an undisturbed run, used below to show that a second send neither restarts nor
  // extends the animation.
  const int alone = Follow(label, 1.0f).total;
  Frames(4);
  qel::events::feedback::FeedbackEvent::Send(FeedbackType::Good, 1.0f);
  // Four frames are 0.133 s, which is past the guard yet short of the 7.5 frame fade-in, so the
  // next send is accepted with alpha between 0 and 1.
  Frames(4);
  const float alpha = Alpha(label);
  ASSERT_GT(alpha, 0.0f);
  ASSERT_LT(alpha, 1.0f);
  label.text->text = "marker";
  qel::events::feedback::FeedbackEvent::Send(FeedbackType::Good, 1.0f);
  EXPECT_NE(label.text->text, "marker");
  EXPECT_FLOAT_EQ(Alpha(label), alpha);  // the new words show at once, mid-fade
  int rest = 0;
  while (label.isPlaying() && rest < 300) {
    Frames(1);
    ++rest;
  }
  EXPECT_EQ(4 + rest, alone);
}

TEST_F(FeedbackTest, OnlyLabelsOfTheSentTypePlay) {
  auto& good = AddLabel(FeedbackType::Good);
  auto& win = AddLabel(FeedbackType::Win);
  qel::events::feedback::FeedbackEvent::Send(FeedbackType::Win, 1.0f);
  EXPECT_TRUE(win.isPlaying());
  // Win has a single word, so the text can be compared exactly; Good would pick one of three.
  EXPECT_EQ(win.text->text, "You win!");
  EXPECT_FALSE(good.isPlaying());
}

TEST_F(FeedbackTest, ATypeListedTwiceKeepsItsFirstPoolAndNamesItInAnError) {
  const auto& all = FeedBackManager::Instance().FeedBacks();
  // Three listed entries but two distinct types.
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all.at(FeedbackType::Good).feedBackPool.size(), 3u);
  EXPECT_EQ(all.at(FeedbackType::Good).feedBackPool[0].feedback, "Great!");
  EXPECT_TRUE(Logged(LogLevel::Error, "Feedback type Good is listed twice"));
}

TEST_F(FeedbackTest, RegistrationKeepsOneEntryPerLabelAndRefusesTypesWithoutWords) {
  auto& manager = FeedBackManager::Instance();
  auto& label = AddLabel(FeedbackType::Good);
  // AddLabel already registered the label, so these two calls are repeats and the count must stay
  // at 1.
  manager.Subscribe(label);
  manager.Subscribe(label);
  EXPECT_EQ(manager.feedbackTexts().size(), 1u);
  auto& fever = AddLabel(FeedbackType::Fever);
  EXPECT_TRUE(Logged(LogLevel::Info, "No feedback defined in resources for key Fever"));
  EXPECT_EQ(manager.feedbackTexts().size(), 1u);
  EXPECT_FALSE(fever.feedback.has_value());
  // The label never unsubscribes by hand; destroying it and running one frame is enough to empty
  // the list.
  Destroy(label.gameObject());
  Frames(1);
  EXPECT_TRUE(manager.feedbackTexts().empty());
  AddLabel(FeedbackType::Win);
  manager.SubscribeFeedBacks();
  EXPECT_EQ(manager.feedbackTexts().size(), 1u);
}

TEST(FeedbackAssetTest, EveryFeedbackTypeButNoneHasWords) {
  const auto info = qel::feedback::FeedbackInfo::Load();
  ASSERT_TRUE(info.has_value());
  // Starts at 1 to leave out the type with value 0. A type with a value above EnemyLoseHealth
  // would not be checked, so the bound has to move if one is added.
  for (int i = 1; i <= static_cast<int>(FeedbackType::EnemyLoseHealth); ++i) {
    const auto type = static_cast<FeedbackType>(i);
    int found = 0;
    for (const auto& f : info->feedBacks) {
      if (f.feedbackType != type) continue;
      ++found;
      EXPECT_FALSE(f.feedBackPool.empty()) << ToString(type);
      for (const auto& d : f.feedBackPool) EXPECT_FALSE(d.feedback.empty()) << ToString(type);
    }
    // Exactly one entry: 0 means the type has no words, 2 means it is listed twice.
    EXPECT_EQ(found, 1) << ToString(type);
  }
}

}  // namespace
}  // namespace cw
