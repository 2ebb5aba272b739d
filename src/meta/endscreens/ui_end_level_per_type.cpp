/*
 * Fills a level's reward screen and pays its coins. Init prepares the stars, score bars, title and
 * reward label; both buttons then lead to OnClickNoThanks, which locks the buttons and flies the
 * coins before OnClickEvent lets the chain move on. The rewarded offer differs in tripling the
 * reward first.
 */
#include "meta/endscreens/ui_end_level_per_type.h"

#include <algorithm>

#include "meta/meta_session.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui.h"
#include "services/ads/ads_control.h"
#include "services/audio/audio_manager.h"

namespace cw {
namespace {
int CurrentLevel() {
  const MetaSession* session = MetaSession::Get();
  return session != nullptr ? session->RunningLevel() : 0;
}
}  // namespace

void UIEndLevelPerType::Init(StarsUiData starsUiData, int NumberOfCoins) {
  AdsControl::Instance().RewardedImpression(rewardedAdLocation, CurrentLevel() + 1);
  // The first level, index 0, is shown with full marks whatever its real score was.
  if (CurrentLevel() == 0) {
    starsUiData.Creativity = 100;
    starsUiData.NumberOfStars = 3;
    starsUiData.Decorations = 100;
    starsUiData.Colors = 100;
  }
  if (EndLevelCanvas) EndLevelCanvas->SetActive(true);
  if (CoinsDestination) CoinsDestination->SetActive(false);
  // The animation state name needs a count of 1 to 3, so 0 stars are shown as one and 5 as three.
  starsUiData.NumberOfStars = std::clamp(starsUiData.NumberOfStars, 1, 3);
  shown = starsUiData;
  ReadBalance();
  NumberOfCoinsToAdd = NumberOfCoins;
  ShowReward();
  Ref<GameObject> destination = CoinsDestination;
  Tweens::DelayedCall(0.0f, [destination] {
    if (destination) destination->SetActive(true);
  }).SetTarget(*this);
  ShowStars(starsUiData.NumberOfStars);
  if (starsUI && EndLevelUiAnimator) {
    EndLevelUiAnimator->Play(StarsStateName(starsUiData.NumberOfStars));
  }
  if (starsUI) starsUI->SetTheStars(starsUiData);
  const MetaSession* session = MetaSession::Get();
  if (Title && session != nullptr) Title->text = session->EndLevelTitle();
}

std::string UIEndLevelPerType::StarsStateName(int stars) {
  return std::to_string(stars) + "stars_EndGame";
}

void UIEndLevelPerType::ShowStars(int stars) {
  if (!starImages) return;
  Transform& row = starImages->transform();
  for (std::size_t i = 0; i < row.childCount(); ++i) {
    if (auto* image = row.GetChild(i).gameObject().GetComponent<Image>()) {
      // With 2 stars, images 0 and 1 turn gold and image 2 a translucent grey.
      image->color = static_cast<int>(i) < stars ? Color(1.0f, 0.80f, 0.25f, 1.0f)
                                                 : Color(0.55f, 0.50f, 0.48f, 0.6f);
    }
  }
}

void UIEndLevelPerType::OnClickNoThanks() {
  if (!LockButtons()) return;
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::EndLevelButton);
  FlyingCoinsCode([this] { OnClickEvent(); });
}

void UIEndLevelPerType::OnClick3X() {
  if (buttonsLocked()) return;
  Ref<UIEndLevelPerType> self(this);
  AdsControl::Instance().OnRewardedAdsButtonClicked(
      [self] {
        // Checked again because the other button may have been pressed before the reward arrived;
        // tripling then would change the label after the payout had begun. A reward of 100 becomes
        // 300 here.
        if (!self || self->buttonsLocked()) return;
        self->NumberOfCoinsToAdd *= 3;
        self->ShowReward();
        self->OnClickNoThanks();
      },
      rewardedAdLocation, CurrentLevel() + 1, {});
}

CW_REGISTER_COMPONENT(UIEndLevelPerType);

}  // namespace cw
