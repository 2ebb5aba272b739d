#include "services/ads/ads_control.h"

namespace cw {

CW_REGISTER_COMPONENT(AdsControl);

void AdsControl::OnRewardedAdsButtonClicked(std::function<void()> isSuccess, std::string location,
                                            int levelNumber, std::function<void()> beforeAdStart) {
  (void)location;
  (void)levelNumber;
  if (beforeAdStart) beforeAdStart();
  if (isSuccess) isSuccess();
}

void AdsControl::RewardedImpression(const std::string& location, int levelNumber) {
  (void)location;
  (void)levelNumber;
}

void AdsControl::OnInterstitial(const std::string& adsName, std::function<void()> doWhenFinish) {
  (void)adsName;
  if (doWhenFinish) doWhenFinish();
}

}  // namespace cw
