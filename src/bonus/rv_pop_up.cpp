/*
 * Shows the bonus-game offer and turns a press into one answer. Init fills the texts and the
 * preview and opens the offer for an answer again; SubscribeEvents wires the buttons, and
 * UnsubscribeEvents undoes that from the stored listener ids. A yes asks for the video and counts
 * only when OnRewarded is called back, while a no counts at once. Init has to run before the popup
 * is enabled, since OnEnable reports the impression with the type and level stored there.
 */
#include "bonus/rv_pop_up.h"

#include "bonus/gif_player.h"
#include "bonus/rv_games_creator.h"
#include "platform/base/log.h"
#include "platform/ui/ui.h"
#include "services/ads/ads_control.h"

namespace cw {

void RVPopUp::Init(RVGameType type, int currentLevel) {
  _selectedRvType = type;
  _currentLevel = currentLevel;
  answered_ = false;
  const RVGamePopUpData* data = rvGamesPopUpData ? rvGamesPopUpData->Get(type) : nullptr;
  if (data == nullptr) {
    Debug::LogWarning("RVPopUp: no offer texts for " + std::string(RVGameTypeName(type)));
    // Type, level and the unanswered state are already set, so the buttons still work; the popup
    // just keeps the texts and preview it had.
    return;
  }
  if (title) title->text = data->title;
  if (description) description->text = data->description;
  if (gifPlayer) gifPlayer->Init(data->gifSprites);
}

std::string RVPopUp::AdLocation() const {
  return "RVlevel " + std::string(RVGameTypeName(_selectedRvType));
}

void RVPopUp::OnEnable() {
  AnimatedUIElement::OnEnable();
  AdsControl::Instance().RewardedImpression(AdLocation(), _currentLevel + 1);
}

void RVPopUp::SubscribeEvents() {
  // Drops the earlier listeners first, so a repeated call does not wire a button twice.
  UnsubscribeEvents();
  Ref<RVPopUp> self(this);
  for (const Ref<Button>& button : yesButton) {
    if (!button) continue;
    wired_.emplace_back(button, button->onClick.AddListener([self] {
      if (self) self->OnClickYes();
    }));
  }
  for (const Ref<Button>& button : noButton) {
    if (!button) continue;
    wired_.emplace_back(button, button->onClick.AddListener([self] {
      if (self) self->OnClickNo();
    }));
  }
}

void RVPopUp::UnsubscribeEvents() {
  for (auto& [button, listener] : wired_) {
    if (button) button->onClick.RemoveListener(listener);
  }
  wired_.clear();
}

void RVPopUp::OnClickYes() {
  // A second press while the video plays, or after the answer, asks for nothing more.
  if (answered_ || AdsControl::Instance().rewardedInFlight()) return;
  Ref<RVPopUp> self(this);
  AdsControl::Instance().OnRewardedAdsButtonClicked(
      [self] {
        if (self) self->OnRewarded();
      },
      AdLocation(), _currentLevel + 1);
}

void RVPopUp::OnRewarded() {
  // Checked again, because the offer may have been answered between the request for the video and
  // this call.
  if (answered_) return;
  answered_ = true;
  Hide();
  OnAdRewarded.Invoke();
  RVGamesCreator::IncrementRvID();
}

void RVPopUp::OnClickNo() {
  if (answered_) return;
  answered_ = true;
  Hide();
  OfferDeclined.Invoke();
  RVGamesCreator::IncrementRvID();
}

CW_REGISTER_COMPONENT(RVPopUp);

}  // namespace cw
