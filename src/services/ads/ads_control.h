#pragma once
// The one door through which the game shows advertisements: rewarded videos
// (with their funnel events), interstitials and the banner.

#include <cstdint>
#include <functional>
#include <string>

#include "framework/patterns/singleton_mono.h"

namespace cw {

class AdsControl : public qel::patterns::SingletonMono<AdsControl> {
  CW_COMPONENT(AdsControl)

 public:
  AdsControl() { dontDestroyOnLoad = true; }
  AdsControl(const AdsControl&) = default;

  // false: no ad is shown; every rewarded request succeeds at once.
  bool AdsOn = true;
  std::function<void()> isSuccessAction;
  std::string location;
  int levelNumber = 0;

  // One rewarded request at a time: a request while one is in flight is refused.
  void OnRewardedAdsButtonClicked(std::function<void()> isSuccess, std::string location,
                                  int levelNumber, std::function<void()> beforeAdStart = {});
  void OnRewardedAdsResult(bool isSuccess);
  void RewardedClicked(const std::string& location, int levelNumber);
  void RewardedWatched(const std::string& location, int levelNumber);
  void RewardedImpression(const std::string& location, int levelNumber);
  void OnInterstitial(const std::string& adsName, std::function<void()> doWhenFinish);
  void SetBanner(bool value);

  // Drops the rewarded request in flight (a scene switch): its reward is not paid.
  void CancelRewarded();
  bool rewardedInFlight() const noexcept { return inFlight_; }

 protected:
  void UseThisInsteadOfCreate() override;

 private:
  // The level number the funnel reports: one less on a VIP level.
  static int MissionId(int levelNumber);

  bool inFlight_ = false;
  std::uint64_t request_ = 0;
};

}  // namespace cw
