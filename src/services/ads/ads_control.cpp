/*
 * Runs the game's ad requests and makes sure a rewarded video is paid at most once. A rewarded
 * request stores its callback, place and level number in the members, and OnRewardedAdsResult()
 * consumes them when the answer comes. inFlight_ refuses overlapping requests, while request_
 * tells a current answer from a late one. With AdsOn false, rewards and follow-up callbacks run at
 * once.
 */
#include "services/ads/ads_control.h"

#include <utility>

#include "platform/base/log.h"
#include "services/ads/level_context.h"
#include "services/analytics/analytics_control.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"

namespace cw {
namespace {
constexpr int kTargets = 4;
}

void AdsControl::UseThisInsteadOfCreate() {
  AnalyticsControl::Instance();
  AdsOn = vorn::PublisherSettings::Current().adsMode != vorn::AdsMode::Off;
}

int AdsControl::MissionId(int levelNumber) {
  return LevelContext::IsVipLevel() ? levelNumber - 1 : levelNumber;
}

void AdsControl::OnRewardedAdsButtonClicked(std::function<void()> isSuccess, std::string where,
                                            int number, std::function<void()> beforeAdStart) {
  if (!AdsOn) {
    // Both callbacks run before this returns; no event is logged and the stored request is left
    // alone.
    if (beforeAdStart) beforeAdStart();
    if (isSuccess) isSuccess();
    return;
  }
  if (inFlight_) {
    Debug::LogWarning("AdsControl: a rewarded video is already on its way; '" + where +
                      "' is ignored");
    return;
  }
  // Stored only after the in-flight check, so a refused request cannot overwrite the callback of
  // the one still running.
  location = std::move(where);
  isSuccessAction = std::move(isSuccess);
  levelNumber = MissionId(number);
  RewardedClicked(location, levelNumber);
  if (!VornRewardedAds::IsReady()) {
    // OnRewardedAdsResult() ignores calls with nothing in flight, so the flag is raised just to
    // take its failure path: the callback is dropped and the guide shown. beforeAdStart does not
    // run.
    inFlight_ = true;
    OnRewardedAdsResult(false);
    return;
  }
  // Raised before beforeAdStart and Show(), so a request made from inside either is refused and an
  // immediate answer is accepted.
  inFlight_ = true;
  const std::uint64_t request = ++request_;
  if (beforeAdStart) beforeAdStart();
  Ref<AdsControl> self(this);
  VornRewardedAds::Show(location, [self, request](bool ok) {
    // The answer counts only if the component still exists and the number matches: when request 3
    // is cancelled, request_ becomes 4 and an answer carrying 3 is dropped.
    if (self && self->request_ == request) self->OnRewardedAdsResult(ok);
  });
}

void AdsControl::OnRewardedAdsResult(bool isSuccess) {
  if (!inFlight_) return;  // cancelled, or answered already
  inFlight_ = false;
  // Cleared before it runs: the callback may ask for the next video.
  std::function<void()> success = std::move(isSuccessAction);
  isSuccessAction = nullptr;
  if (!isSuccess) {
    if (LevelContext::showNoAdsGuide) LevelContext::showNoAdsGuide();
    return;
  }
  if (success) success();
  RewardedWatched(location, levelNumber);
}

void AdsControl::CancelRewarded() {
  if (!inFlight_) return;
  inFlight_ = false;
  // Clearing the flag is not enough, because the next request raises it again and the old video's
  // answer would then pay that one.
  ++request_;
  isSuccessAction = nullptr;
}

void AdsControl::RewardedClicked(const std::string& where, int number) {
  VornAnalytics::LogEvent(kTargets, "rvClicked",
                          {{"location", where},
                           {"adReady", VornRewardedAds::IsReady() ? 1 : 0},
                           {"lastMissionID", number}},
                          false, false);
}

void AdsControl::RewardedWatched(const std::string& where, int number) {
  VornAnalytics::LogEvent(kTargets, "rvWatched", {{"location", where}, {"lastMissionID", number}},
                          false, false);
}

void AdsControl::RewardedImpression(const std::string& where, int number) {
  VornAnalytics::LogEvent(kTargets, "rvImpression",
                          {{"location", where},
                           {"adReady", VornRewardedAds::IsReady() ? 1 : 0},
                           {"lastMissionID", MissionId(number)}},
                          false, false);
}

void AdsControl::OnInterstitial(const std::string& adsName, std::function<void()> doWhenFinish) {
  if (!AdsOn) {
    // The caller's flow continues from this callback, so it has to run even when no ad is shown.
    if (doWhenFinish) doWhenFinish();
    return;
  }
  VornInterstitials::Show(adsName, std::move(doWhenFinish));
}

void AdsControl::SetBanner(bool value) {
  if (!AdsOn) return;
  try {
    if (value) {
      VornBanners::Show();
    } else {
      VornBanners::Hide();
    }
  } catch (const std::exception& e) {
    // A banner failure is logged and goes no further, so it cannot interrupt the caller.
    Debug::LogError(std::string("AdsControl: banner: ") + e.what());
  }
}

CW_REGISTER_COMPONENT(AdsControl);

}  // namespace cw
