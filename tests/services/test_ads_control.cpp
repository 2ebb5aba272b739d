// Advertisements through AdsControl over the offline publisher layer.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/input.h"
#include "platform/ui/ui.h"
#include "services/ads/ads_control.h"
#include "services/ads/level_context.h"
#include "services/analytics/analytics_control.h"
#include "services/publisher/ad_overlay.h"
#include "services/publisher/analytics_log.h"
#include "services/publisher/interstitial_pacing.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

using nlohmann::json;

// Drives AdsControl from request to callback against a publisher layer that runs inside the
// process. A test picks an ad mode and pacing, asks for an ad, lets frames pass, then checks the
// counted callbacks and the records in the analytics log. The settings, level hooks and publisher
// core are shared statics, so the fixture sets a known state before each test and cleans up after
// it. The pacing decision and the parser for remote values are also tested alone, as plain
// functions. The last tests cover analytics event names and level ids.
class AdsTest : public WorldTest {
 protected:
  AdsTest() {
    VornCore::ResetAll();
    Mode(vorn::AdsMode::Instant);
  }
  ~AdsTest() override {
    // A hook can hold a lambda that refers to a test's local variable, so it must not outlive the
    // test.
    LevelContext::isVipLevel = nullptr;
    LevelContext::showNoAdsGuide = nullptr;
    // Mode and Pacing edit the shared settings in place, so they are loaded again here; otherwise
    // one test's values would leak into the next.
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    VornCore::ResetAll();
  }
  // Sets the pacing fields to zero as well, so Pacing must be called after Mode or its values are
  // lost. The ads last one second, which is 30 frames at the 30 frames a second these tests count
  // with.
  void Mode(vorn::AdsMode mode, vorn::AdFailure failure = vorn::AdFailure::None) {
    vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
    s.adsMode = mode;
    s.failure = failure;
    s.fillRate = 1.0f;
    s.rewardedSeconds = 1.0f;
    s.interstitialSeconds = 1.0f;
    s.watchdogSeconds = 3.0f;
    // No pacing unless a test asks for it.
    s.interstitialIntervalSeconds = 0.0f;
    s.interstitialFirstLevel = 0;
    s.interstitialAfterRewardedSeconds = 0.0f;
  }
  void Pacing(float interval, int firstLevel, float afterRewarded) {
    vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
    s.interstitialIntervalSeconds = interval;
    s.interstitialFirstLevel = firstLevel;
    s.interstitialAfterRewardedSeconds = afterRewarded;
  }
  // The interstitial requests in the log, oldest first.
  std::vector<json> Interstitials() {
    std::vector<json> out;
    std::ifstream in(vorn::AnalyticsLog::Path());
    std::string line;
    // The log holds one JSON object to a line. A line that does not parse throws and fails the
    // test, while a log that cannot be opened gives an empty list.
    while (std::getline(in, line)) {
      json j = json::parse(line);
      if (j["kind"] == "ad_request" && j["format"] == "interstitial") out.push_back(j);
    }
    return out;
  }
  // Asks for an interstitial and counts its callbacks; true when an ad card opened.
  bool Ask(const std::string& where, int& answers) {
    // answers is the caller's running total and is never reset here. It is captured by reference,
    // so it has to outlive the request.
    Ads().OnInterstitial(where, [&answers] { ++answers; });
    // Read straight after the request, because a simulated card opens within the call and a
    // skipped request opens none.
    const bool open = VornAdOverlay::IsOpen();
    if (open) {
      // A neutral card: "Advertisement", never the game's placement name.
      bool titled = false;
      for (Text* t : VornAdOverlay::Current()->gameObject().GetComponentsInChildren<Text>(true)) {
        EXPECT_EQ(t->text.find(where), std::string::npos) << t->text;
        titled = titled || t->text == "Advertisement";
      }
      EXPECT_TRUE(titled);
      // 35 frames are just over the one second the ad must run before its close button shows,
      // which TapClose insists on.
      Frames(35);
      TapClose();
      Frames(1);
    }
    return open;
  }
  // AdsOn is worked out from the current mode on each call, so a test can change Mode at any point
  // and the next Ads() follows it.
  AdsControl& Ads() {
    AdsControl& ads = AdsControl::Instance();
    ads.AdsOn = vorn::PublisherSettings::Current().adsMode != vorn::AdsMode::Off;
    return ads;
  }
  // Returns only the params of the matching events, where Interstitials returns whole records. The
  // file is read anew on each call, so later calls see later events.
  std::vector<json> Events(const std::string& name) {
    std::vector<json> out;
    std::ifstream in(vorn::AnalyticsLog::Path());
    std::string line;
    while (std::getline(in, line)) {
      json j = json::parse(line);
      if (j["kind"] == "event" && j["name"] == name) out.push_back(j["params"]);
    }
    return out;
  }
  // A failed ASSERT leaves only this helper and the test goes on. The checks come before Close so
  // that a missing card is reported and not dereferenced.
  void TapClose() {
    ASSERT_NE(VornAdOverlay::Current(), nullptr);
    ASSERT_TRUE(VornAdOverlay::Current()->closeShown());
    VornAdOverlay::Current()->Close();
  }
};

TEST_F(AdsTest, AdsOffGrantsAtOnceWithoutFunnelEvents) {
  Mode(vorn::AdsMode::Off);
  int paid = 0;
  int before = 0;
  // With ads off, both callbacks run inside the call, before any frame passes.
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "here", 3, [&before] { ++before; });
  bool continued = false;
  Ads().OnInterstitial("level_end", [&continued] { continued = true; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(continued);
  EXPECT_TRUE(Events("rvClicked").empty());
  EXPECT_TRUE(Events("rvWatched").empty());
}

TEST_F(AdsTest, AWatchedVideoPaysOnceAndReportsTheFunnel) {
  int paid = 0;
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "Click3X", 6);
  // The fixture's Instant mode pays within the call, so no frames or closing are needed.
  EXPECT_EQ(paid, 1);
  ASSERT_EQ(Events("rvClicked").size(), 1u);
  EXPECT_EQ(Events("rvClicked")[0]["adReady"], 1);
  EXPECT_EQ(Events("rvClicked")[0]["lastMissionID"], 6);
  ASSERT_EQ(Events("rvWatched").size(), 1u);
  EXPECT_EQ(Events("rvWatched")[0]["location"], "Click3X");
}

TEST_F(AdsTest, OnAVipLevelTheFunnelReportsTheLevelBefore) {
  LevelContext::isVipLevel = [] { return true; };
  // An empty reward callback is allowed and the click is still reported. While isVipLevel answers
  // true, the mission id is lowered by one, from 6 to 5, for the click and the impression alike.
  Ads().OnRewardedAdsButtonClicked({}, "Click3X", 6);
  Ads().RewardedImpression("Click3X", 6);
  EXPECT_EQ(Events("rvClicked")[0]["lastMissionID"], 5);
  EXPECT_EQ(Events("rvImpression")[0]["lastMissionID"], 5);
}

TEST_F(AdsTest, NoVideoMeansNoRewardAndTheNoAdsGuide) {
  Mode(vorn::AdsMode::Simulated, vorn::AdFailure::NotReady);
  int guide = 0;
  LevelContext::showNoAdsGuide = [&guide] { ++guide; };
  int paid = 0;
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "x", 1);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(guide, 1);
  // The click is logged even when no video was ready, with adReady 0, so the funnel also counts
  // the requests that found nothing.
  EXPECT_EQ(Events("rvClicked")[0]["adReady"], 0);
  EXPECT_FALSE(Ads().rewardedInFlight());
}

TEST_F(AdsTest, TheOverlayPaysOnlyWhenWatchedAndRefusesASecondVideo) {
  Mode(vorn::AdsMode::Simulated);
  int paid = 0;
  int other = 0;
  bool paused = false;
  // The event passes true when the ad opens and false once it has closed, so the last value tells
  // whether the music is held.
  VornCore::PauseGameMusicEvent().Add(this, [&paused](bool p) { paused = p; });
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "x", 1);
  EXPECT_TRUE(paused);
  ASSERT_TRUE(VornAdOverlay::IsOpen());
  Ads().OnRewardedAdsButtonClicked([&other] { ++other; }, "y", 1);
  bool continued = false;
  Ads().OnInterstitial("z", [&continued] { continued = true; });
  EXPECT_TRUE(continued);  // an interstitial while an ad is up goes on at once
  // 15 frames are half a second, too early for the close button; the next 20 bring it to 35, past
  // the one-second mark.
  Frames(15);
  EXPECT_FALSE(VornAdOverlay::Current()->closeShown());
  Frames(20);
  TapClose();
  Frames(1);
  EXPECT_EQ(paid, 1);
  // The second request was refused and not queued, so closing the first ad does not pay it.
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(paused);
  EXPECT_FALSE(VornAdOverlay::IsOpen());
}

TEST_F(AdsTest, ACancelledRequestIsNeverPaid) {
  Mode(vorn::AdsMode::Simulated);
  int paid = 0;
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "x", 1);
  // Cancelling drops the reward but leaves the card up, so it still has to run its time and be
  // closed.
  Ads().CancelRewarded();
  Frames(35);
  TapClose();
  Frames(1);
  EXPECT_EQ(paid, 0);
  EXPECT_TRUE(Events("rvWatched").empty());
}

TEST_F(AdsTest, TheWatchdogAnswersAnAdThatNeverCloses) {
  Mode(vorn::AdsMode::Simulated, vorn::AdFailure::NeverClose);
  int continued = 0;
  Ads().OnInterstitial("level_end", [&continued] { ++continued; });
  // The watchdog is set to 3 seconds, or 90 frames: after 80 nothing has happened yet, after 95 it
  // has answered and removed the card.
  Frames(80);
  EXPECT_EQ(continued, 0);
  Frames(15);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(VornAdOverlay::IsOpen());
  // Two more seconds show that the answer is not given a second time.
  Frames(60);
  EXPECT_EQ(continued, 1);
}

TEST_F(AdsTest, AnOverlayDestroyedEarlyStillAnswersOnce) {
  Mode(vorn::AdsMode::Simulated);
  int answers = 0;
  Ads().OnInterstitial("level_end", [&answers] { ++answers; });
  // Nothing calls Close here. The callback must still run when the card is destroyed under the
  // request, or the game would wait for good.
  Destroy(&VornAdOverlay::Current()->gameObject());
  Frames(2);
  EXPECT_EQ(answers, 1);
}

TEST(InterstitialPacing, TheRulesInOrder) {
  // An interval of 60 seconds, first level 3, and 10 seconds after a rewarded video. Each state
  // below gives the time now, the times of the last interstitial and the last rewarded video, the
  // level reached and whether a gesture is under way. An empty {} means there has been none.
  const vorn::PacingRules rules{60.0f, 3, 10.0f};
  struct Case {
    vorn::PacingState state;
    vorn::PacingVerdict expected;
  } cases[] = {
      {{100.0, {}, {}, 3, false}, vorn::PacingVerdict::Show},
      {{100.0, {}, {}, 2, false}, vorn::PacingVerdict::FirstLevels},
      {{100.0, {}, {}, 0, false}, vorn::PacingVerdict::FirstLevels},
      {{100.0, 41.0, {}, 5, false}, vorn::PacingVerdict::Interval},
      {{100.0, 40.0, {}, 5, false}, vorn::PacingVerdict::Show},
      {{100.0, {}, 95.0, 5, false}, vorn::PacingVerdict::AfterRewarded},
      {{100.0, {}, 90.0, 5, false}, vorn::PacingVerdict::Show},
      {{100.0, {}, {}, 5, true}, vorn::PacingVerdict::Gesture},
  };
  // The limits themselves are allowed. A last interstitial at 41 is 59 seconds ago and too soon,
  // while one at 40 is exactly 60 and passes; a video at 95 blocks and one at 90 does not.
  for (const Case& c : cases) {
    EXPECT_EQ(vorn::DecideInterstitial(rules, c.state), c.expected)
        << "now " << c.state.now << " level " << c.state.levelReached;
  }
}

TEST(InterstitialPacing, RemoteValuesMustBeNumbersOfZeroOrMore) {
  EXPECT_EQ(vorn::ParsePacingValue("45"), 45.0);
  EXPECT_EQ(vorn::ParsePacingValue("0"), 0.0);
  EXPECT_EQ(vorn::ParsePacingValue("12.5"), 12.5);
  // The whole text has to be a number: 60s is refused although it starts with one, and nan and inf
  // although C's own parsers accept them.
  for (const char* bad : {"", "-1", "abc", "60s", "nan", "inf"}) {
    EXPECT_FALSE(vorn::ParsePacingValue(bad).has_value()) << bad;
  }
}

TEST_F(AdsTest, ThePublisherPacesInterstitialsAndAnswersEveryRequestOnce) {
  Mode(vorn::AdsMode::Simulated);
  Pacing(60.0f, 3, 10.0f);
  int answers = 0;
  // The level reached comes from MissionStarted; the text given to Ask is only a placement name.
  VornGameProgression::MissionStarted(1, json::object());
  EXPECT_FALSE(Ask("level 1", answers));  // a new player's first levels
  VornGameProgression::MissionStarted(3, json::object());
  EXPECT_TRUE(Ask("level 3", answers));
  EXPECT_FALSE(Ask("too soon", answers));  // within the interval
  // 61 seconds of frames, one more than the interval.
  Frames(30 * 61);
  EXPECT_TRUE(Ask("a minute later", answers));
  // Four requests, four answers: the two skipped ones call back as well, so the game goes on
  // whether or not an ad was shown.
  EXPECT_EQ(answers, 4);

  const std::vector<json> log = Interstitials();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0]["shown"], false);
  EXPECT_EQ(log[0]["skipped"], "first_levels");
  EXPECT_EQ(log[1]["shown"], true);
  // log is const, and reading a missing key with [] is not allowed on a const json object, so
  // absence is checked with contains.
  EXPECT_FALSE(log[1].contains("skipped"));
  EXPECT_EQ(log[2]["skipped"], "interval");
  EXPECT_EQ(log[3]["shown"], true);
  // The placement reaches analytics.
  EXPECT_EQ(log[3]["location"], "a minute later");
}

TEST_F(AdsTest, NoInterstitialJustAfterARewardedVideoOrMidGesture) {
  Mode(vorn::AdsMode::Simulated);
  // Interval and first level are zero, so only the rewarded video and the gesture can hold an ad
  // back.
  Pacing(0.0f, 0, 10.0f);
  int paid = 0;
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "Click3X", 4);
  Frames(35);
  TapClose();
  Frames(1);
  ASSERT_EQ(paid, 1);
  int answers = 0;
  EXPECT_FALSE(Ask("right after the video", answers));
  // 11 seconds, past the 10 after a rewarded video, so the next refusal can only come from the
  // held pointer.
  Frames(30 * 11);
  InputInjector::PointerDown(0, {100.0f, 100.0f});
  Frames(1);
  EXPECT_FALSE(Ask("while holding", answers));
  InputInjector::PointerUp(0, {100.0f, 100.0f});
  Frames(1);
  EXPECT_TRUE(Ask("after the release", answers));
  EXPECT_EQ(answers, 3);
  const std::vector<json> log = Interstitials();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0]["skipped"], "after_rewarded");
  EXPECT_EQ(log[1]["skipped"], "gesture");
  EXPECT_EQ(log[2]["shown"], true);
}

TEST_F(AdsTest, RemoteConfigurationOverridesThePacingSettings) {
  Mode(vorn::AdsMode::Simulated);
  Pacing(60.0f, 3, 10.0f);
  // Remote values arrive as text and each key is judged by itself, so one bad value does not spoil
  // the other two.
  VornAnalytics::CompleteRemoteFetch({{"interstitial_interval", "5"},
                                      {"interstitial_first_level", "1"},
                                      {"interstitial_after_rewarded", "oops"}});
  const vorn::PacingRules rules = vorn::CurrentPacingRules();
  EXPECT_FLOAT_EQ(rules.intervalSeconds, 5.0f);
  EXPECT_EQ(rules.firstLevel, 1);
  EXPECT_FLOAT_EQ(rules.afterRewardedSeconds, 10.0f);  // not a number: the setting stays
  // Level 1 is enough only under the fetched first level of 1; the local setting of 3 would refuse
  // it.
  VornGameProgression::MissionStarted(1, json::object());
  int answers = 0;
  EXPECT_TRUE(Ask("first", answers));
  // Six seconds are past the fetched interval of 5 but far short of the local 60, so the next ad
  // shows only if the remote value is used.
  Frames(30 * 6);
  EXPECT_TRUE(Ask("six seconds later", answers));
  EXPECT_EQ(answers, 2);
}

TEST_F(AdsTest, DesignEventNames) {
  struct Case {
    DesignEventType type;
    const char* name;
    float value;
    const char* expected;
  } cases[] = {
      {DesignEventType::DIYColor, "Twist", 85, "DIYColor:Twist:Color85"},
      {DesignEventType::PicturesWall, "GetIn", 3, "PicturesWall:GetIn:Level3"},
      {DesignEventType::DIYDecorations, "Sand", 2.5f, "DIYDecorations:Sand:Decorations2.5"},
      {DesignEventType::Generic, "x", 0, "Generic:x:Value0"},
      {static_cast<DesignEventType>(9), "x", 1, ""},
  };
  // A name is built from the type, the given name and a word for the type joined to the value. 85
  // is written without decimals and 2.5 keeps its fraction. A type outside the enum, such as 9,
  // gives an empty name.
  for (const Case& c : cases) {
    EXPECT_EQ(AnalyticsControl::DesignEventName(c.type, c.name, c.value), c.expected);
  }
  AnalyticsControl& analytics = AnalyticsControl::Instance();
  EXPECT_TRUE(analytics.HasRateUs(2));
  EXPECT_TRUE(analytics.HasRateUs(7));
  EXPECT_TRUE(analytics.HasRateUs(20));
  // 3 lies between two values that pass, so the rule is a set of values and not a threshold.
  EXPECT_FALSE(analytics.HasRateUs(3));
}

// A bonus game is numbered after the VIP levels; a VIP level by its index is reported as index + 1.
TEST_F(AdsTest, VipAndBonusLevelsAreReportedByTheirIds) {
  LevelContext::vipLevelCount = [] { return 3; };
  AnalyticsControl& analytics = AnalyticsControl::Instance();
  analytics.StartRVLevel(7, 0);
  analytics.EndRVLevel(7, 2);
  // The cast picks the bonus-game overload. A plain 2 would be taken as a VIP index and reported
  // as 3.
  analytics.StartRVLevel(9, static_cast<RVGameType>(2));
  analytics.EndRVLevel(9, static_cast<RVGameType>(4));
  // The fixture's destructor clears the other hooks but not this one, so the test puts it back
  // itself; otherwise later tests would still see three VIP levels.
  LevelContext::vipLevelCount = nullptr;
  const std::vector<json> started = Events("VIPLevelStarted");
  const std::vector<json> ended = Events("VIPLevelCompleted");
  ASSERT_EQ(started.size(), 2u);
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(started[0]["VIPLevelID"], 1);
  EXPECT_EQ(started[0]["lastMissionID"], 7);
  EXPECT_EQ(ended[0]["VIPLevelID"], 3);
  // Game type 2 after three VIP levels becomes 6, beyond the VIP ids 1 to 3, so the two kinds
  // never share an id.
  EXPECT_EQ(started[1]["VIPLevelID"], 2 + 3 + 1);
  EXPECT_EQ(ended[1]["VIPLevelID"], 4 + 3 + 1);
  EXPECT_EQ(ended[1]["lastMissionID"], 9);
}

}  // namespace
}  // namespace cw::test
