#pragma once
// The one door to advertisements. This build has no advertisement SDK, so it
// runs with ads off: a rewarded request succeeds at once and an interstitial
// finishes at once. Impressions are only counted.

#include <functional>
#include <string>

#include "framework/patterns/singleton_mono.h"

namespace cw {

class AdsControl final : public qel::patterns::SingletonMono<AdsControl> {
  CW_COMPONENT(AdsControl)

 public:
  AdsControl() = default;
  AdsControl(const AdsControl&) = delete;

  // `isSuccess` runs only when the advertisement was watched to its reward.
  void OnRewardedAdsButtonClicked(std::function<void()> isSuccess, std::string location,
                                  int levelNumber, std::function<void()> beforeAdStart = {});
  // A rewarded offer was shown at `location`.
  void RewardedImpression(const std::string& location, int levelNumber);
  void OnInterstitial(const std::string& adsName, std::function<void()> doWhenFinish);
};

}  // namespace cw
