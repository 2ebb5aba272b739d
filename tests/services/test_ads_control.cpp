// Advertisements through AdsControl over the offline publisher layer.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "services/ads/ads_control.h"
#include "services/ads/level_context.h"
#include "services/analytics/analytics_control.h"
#include "services/publisher/ad_overlay.h"
#include "services/publisher/analytics_log.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

using nlohmann::json;

// Ad requests go through AdsControl, and each test judges the outcome by how often its callbacks
// ran, whether the overlay is open, and which events reached the analytics log. In Instant mode
// the answer is there when the call returns; in Simulated mode an overlay opens, and frames must
// pass before it can be closed. The settings and hooks are shared by the whole process, so they
// are set up before each test and put back after it.
class AdsTest : public WorldTest {
 protected:
  AdsTest() {
    VornCore::ResetAll();
    Mode(vorn::AdsMode::Instant);
  }
  ~AdsTest() override {
    // The hooks are static and may hold lambdas that capture a test's locals by reference, so they
    // must not outlive the test.
    LevelContext::isVipLevel = nullptr;
    LevelContext::showNoAdsGuide = nullptr;
    // Mode writes to the shared settings; loading them again drops those changes.
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    VornCore::ResetAll();
  }
  // Call this before Ads(), which derives AdsOn from the mode. The frame counts in the tests rest
  // on the one-second ads and the three-second watchdog, and they fit a frame of about 1/30
  // second.
  void Mode(vorn::AdsMode mode, vorn::AdFailure failure = vorn::AdFailure::None) {
    vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
    s.adsMode = mode;
    s.failure = failure;
    s.fillRate = 1.0f;
    s.rewardedSeconds = 1.0f;
    s.interstitialSeconds = 1.0f;
    s.watchdogSeconds = 3.0f;
  }
  // AdsOn is worked out again on every call, so a change of mode takes effect at the next Ads().
  AdsControl& Ads() {
    AdsControl& ads = AdsControl::Instance();
    ads.AdsOn = vorn::PublisherSettings::Current().adsMode != vorn::AdsMode::Off;
    return ads;
  }
  // Reads the log afresh on each call, one JSON object per line, and returns the params of the
  // matching events in the order written. A log that can't be opened gives an empty list; a
  // malformed line makes parse throw.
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
  // The close button must already be showing, so run enough frames first. A failed ASSERT here
  // leaves only this helper, not the calling test.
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
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "here", 3, [&before] { ++before; });
  bool continued = false;
  // The callback carries the game onward, so it has to run even when no ad is shown.
  Ads().OnInterstitial("level_end", [&continued] { continued = true; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(before, 1);
  EXPECT_TRUE(continued);
  EXPECT_TRUE(Events("rvClicked").empty());
  EXPECT_TRUE(Events("rvWatched").empty());
}

TEST_F(AdsTest, AWatchedVideoPaysOnceAndReportsTheFunnel) {
  int paid = 0;
  // The constructor chose Instant mode, so no frames are needed before the checks.
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "Click3X", 6);
  EXPECT_EQ(paid, 1);
  ASSERT_EQ(Events("rvClicked").size(), 1u);
  EXPECT_EQ(Events("rvClicked")[0]["adReady"], 1);
  EXPECT_EQ(Events("rvClicked")[0]["lastMissionID"], 6);
  ASSERT_EQ(Events("rvWatched").size(), 1u);
  EXPECT_EQ(Events("rvWatched")[0]["location"], "Click3X");
}

TEST_F(AdsTest, OnAVipLevelTheFunnelReportsTheLevelBefore) {
  // On a VIP level, mission 6 is reported as 5, both for the click and for the impression.
  LevelContext::isVipLevel = [] { return true; };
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
  // The click is logged even without a video, with adReady 0. The request must not stay in flight
  // either.
  EXPECT_EQ(Events("rvClicked")[0]["adReady"], 0);
  EXPECT_FALSE(Ads().rewardedInFlight());
}

TEST_F(AdsTest, TheOverlayPaysOnlyWhenWatchedAndRefusesASecondVideo) {
  Mode(vorn::AdsMode::Simulated);
  int paid = 0;
  int other = 0;
  bool paused = false;
  VornCore::PauseGameMusicEvent().Add(this, [&paused](bool p) { paused = p; });
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "x", 1);
  EXPECT_TRUE(paused);
  ASSERT_TRUE(VornAdOverlay::IsOpen());
  // The second video is dropped while the first is up: its callback never runs, unlike that of the
  // interstitial below.
  Ads().OnRewardedAdsButtonClicked([&other] { ++other; }, "y", 1);
  bool continued = false;
  Ads().OnInterstitial("z", [&continued] { continued = true; });
  EXPECT_TRUE(continued);  // an interstitial while an ad is up goes on at once
  // Fifteen frames are about half a second, too early for the close button; twenty more take the
  // one-second video past its end.
  Frames(15);
  EXPECT_FALSE(VornAdOverlay::Current()->closeShown());
  Frames(20);
  TapClose();
  Frames(1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(paused);
  EXPECT_FALSE(VornAdOverlay::IsOpen());
}

TEST_F(AdsTest, ACancelledRequestIsNeverPaid) {
  Mode(vorn::AdsMode::Simulated);
  int paid = 0;
  Ads().OnRewardedAdsButtonClicked([&paid] { ++paid; }, "x", 1);
  // Cancelling leaves the overlay open. The video still plays out and is closed as usual, but
  // neither the reward nor rvWatched follows.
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
  // About 2.7 seconds, just short of the watchdog's 3; the next fifteen frames pass it. The last
  // sixty show that the answer doesn't come twice.
  Frames(80);
  EXPECT_EQ(continued, 0);
  Frames(15);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(VornAdOverlay::IsOpen());
  Frames(60);
  EXPECT_EQ(continued, 1);
}

TEST_F(AdsTest, AnOverlayDestroyedEarlyStillAnswersOnce) {
  Mode(vorn::AdsMode::Simulated);
  int answers = 0;
  Ads().OnInterstitial("level_end", [&answers] { ++answers; });
  // The overlay goes away without Close being called, and the waiting caller must still get its
  // one answer, or the game would never continue.
  Destroy(&VornAdOverlay::Current()->gameObject());
  Frames(2);
  EXPECT_EQ(answers, 1);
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
  // Whole values are written without decimals, so 85 gives Color85, while 2.5 keeps its fraction.
  // The type cast from 9 gives an empty name.
  for (const Case& c : cases) {
    EXPECT_EQ(AnalyticsControl::DesignEventName(c.type, c.name, c.value), c.expected);
  }
  AnalyticsControl& analytics = AnalyticsControl::Instance();
  EXPECT_TRUE(analytics.HasRateUs(2));
  EXPECT_TRUE(analytics.HasRateUs(7));
  EXPECT_TRUE(analytics.HasRateUs(20));
  EXPECT_FALSE(analytics.HasRateUs(3));
}

}  // namespace
}  // namespace cw::test
