/*
 * Sends each advertisement call to the installed handler, or to AdsControl when the handler lacks
 * that callback. The two callbacks are tested separately, so a handler may replace just one of
 * them.
 */
#include "hud/hud_ads.h"

#include "services/ads/ads_control.h"

namespace cw {

void HudAds::Rewarded(std::function<void()> onSuccess, const std::string& location, int level) {
  if (handler_.rewarded) {
    handler_.rewarded(std::move(onSuccess), location, level);
    return;
  }
  AdsControl::Instance().OnRewardedAdsButtonClicked(std::move(onSuccess), location, level);
}

void HudAds::Impression(const std::string& location, int level) {
  if (handler_.impression) {
    handler_.impression(location, level);
    return;
  }
  AdsControl::Instance().RewardedImpression(location, level);
}

}  // namespace cw
