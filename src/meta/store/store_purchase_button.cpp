/*
 * Sells the next item of an upgrade line for coins or for a watched video. SetUpButton reads the
 * line's metadata and the balance, then decides the payment type, texts and enabled state; OnClick
 * later follows that payment type. Both ways of paying end in MakeUpgrade, which leaves the
 * purchase to the upgrade manager. The SomethingUpgraded event brings subscribed buttons back to
 * SetUpButton, so the metadata held here can change in the middle of a purchase.
 */
#include "meta/store/store_purchase_button.h"

#include "meta/store/coins_helper.h"
#include "meta/store/set_active_all.h"
#include "meta/store/shop_level.h"
#include "meta/store/store_events.h"
#include "meta/store/store_upgrade_manager.h"
#include "platform/ui/ui_format.h"
#include "services/ads/ads_control.h"

namespace cw {

void AdsAndCoinItems::Set(PurchaseButtonType type) const {
  // An object listed in both groups ends with the coin state, because that list is written last.
  SetActiveAll(adsItems, type == PurchaseButtonType::Ads);
  SetActiveAll(coinItems, type == PurchaseButtonType::Coin);
}

// A copy starts without a pending reward or wired listeners (they belong to the original).
StorePurchaseButton::StorePurchaseButton(const StorePurchaseButton& other)
    : qel::ui::UIElement(other),
      genericText(other.genericText),
      purchaseButtonType(other.purchaseButtonType),
      button(other.button),
      allButton(other.allButton),
      image(other.image),
      adsAndCoinItems(other.adsAndCoinItems),
      coinText(other.coinText) {}

std::string StorePurchaseButton::AdLocation() const {
  return "store_" + std::string(ClassName());
}

void StorePurchaseButton::RefreshMetadata() {
  _upgradeItemMetadata = StoreUpgradeManager::Instance().GetNextUpgradeMetadata(GetUpgradeType());
}

bool StorePurchaseButton::IsFull() {
  RefreshMetadata();
  // A line without items has nothing to sell.
  return !_upgradeItemMetadata ||
         _upgradeItemMetadata->CurrentLevel >= _upgradeItemMetadata->TotalUpgrade;
}

void StorePurchaseButton::OnClick() {
  // IsFull also refreshes the metadata, so the price used below is current even if the button was
  // set up earlier.
  if (IsFull()) return;
  if (purchaseButtonType == PurchaseButtonType::Coin) {
    ButtonClickedWithCoin();
  } else {
    ButtonClickedWithAd();
  }
}

void StorePurchaseButton::ButtonClickedWithCoin() {
  if (!_upgradeItemMetadata) return;
  // The price is copied before upgrading: the upgrade event makes this button refresh its
  // metadata, after which the coin field would hold the price of the following item.
  const int price = _upgradeItemMetadata->coin;
  // Checked again because the payment type dates from the last SetUpButton and the balance may
  // have dropped since.
  if (!CoinsHelper::HasMoney(price)) return;
  // The upgrade is stored first: if that fails, no coins are taken.
  if (!MakeUpgrade()) return;
  CoinsHelper::MakePurchaseIfHasMoney(price);
  CoinsHelper::UpdateMoneyTexts();
  // The buttons set themselves up while the upgrade was raised, before the price was taken:
  // again now, so each one offers coins only when the balance left still covers it.
  for (StorePurchaseButton* other : FindObjectsOfType<StorePurchaseButton>()) other->SetUpButton();
}

void StorePurchaseButton::RequestRewardedVideo(std::function<void()> onReward) {
  AdsControl::Instance().OnRewardedAdsButtonClicked(std::move(onReward), AdLocation(),
                                                    ShopLevelNumber());
}

void StorePurchaseButton::ButtonClickedWithAd() {
  // Set before the request, so a reward delivered during the call itself is still accepted.
  _rewardPending = true;
  RequestRewardedVideo([self = Ref<StorePurchaseButton>(this)] {
    if (self) self->OnAdReward();
  });
}

void StorePurchaseButton::OnAdReward() {
  // Cleared before anything else runs, so a second delivery of the same reward buys nothing.
  if (!_rewardPending) return;
  _rewardPending = false;
  // The line may have been completed while the video played; the refreshed metadata shows that.
  if (IsFull()) return;
  MakeUpgrade();
}

bool StorePurchaseButton::MakeUpgrade() {
  return StoreUpgradeManager::Instance().Upgrade(GetUpgradeType());
}

void StorePurchaseButton::SetUpButton() {
  RefreshMetadata();
  const bool full = IsFull();
  const int price = _upgradeItemMetadata ? _upgradeItemMetadata->coin : 0;
  // With a price of 200, a balance of 199 offers the video and 200 offers coins. Without metadata
  // the price is 0, which selects coins.
  purchaseButtonType =
      CoinsHelper::GetMoney() < price ? PurchaseButtonType::Ads : PurchaseButtonType::Coin;
  if (Text* text = genericText.get()) {
    const int level = _upgradeItemMetadata ? _upgradeItemMetadata->CurrentLevel : 0;
    const int total = _upgradeItemMetadata ? _upgradeItemMetadata->TotalUpgrade : 0;
    text->text = "LVL " + std::to_string(level) + "/" + std::to_string(total);
  }
  adsAndCoinItems.Set(purchaseButtonType);
  if (Image* icon = image.get(); icon != nullptr && _upgradeItemMetadata) {
    icon->sprite = _upgradeItemMetadata->icon;
  }
  if (Text* text = coinText.get()) text->text = FormatThousands(static_cast<long long>(price));
  // A finished line overrides what was just set: "FULL" replaces the price, both buttons stop
  // reacting and the coin look is used whatever the balance.
  if (full) {
    if (Text* text = coinText.get()) text->text = "FULL";
    if (Button* b = button.get()) b->interactable = false;
    if (Button* b = allButton.get()) b->interactable = false;
    adsAndCoinItems.Set(PurchaseButtonType::Coin);
    SetActiveAll(adsAndCoinItems.coinItems, true);
    return;
  }
  if (Button* b = button.get()) b->interactable = true;
  if (Button* b = allButton.get()) b->interactable = true;
  // Reached only when an item is left to buy, so a finished line reports no ad impression.
  if (purchaseButtonType == PurchaseButtonType::Ads) {
    AdsControl::Instance().RewardedImpression(AdLocation(), ShopLevelNumber());
  }
}

void StorePurchaseButton::OnSomethingUpgraded() {
  SetUpButton();
}

void StorePurchaseButton::SubscribeEvents() {
  StoreEvents::SomethingUpgraded.Add(this, &StorePurchaseButton::OnSomethingUpgraded);
}

void StorePurchaseButton::UnsubscribeEvents() {
  StoreEvents::SomethingUpgraded.Remove(this, &StorePurchaseButton::OnSomethingUpgraded);
}

void StorePurchaseButton::WireButtons(bool wire) {
  Button* targets[] = {button.get(), allButton.get()};
  ListenerId* ids[] = {&_buttonListener, &_allButtonListener};
  for (int i = 0; i < 2; ++i) {
    // Old listeners go first, so wiring twice still leaves one per button. An id of 0 means
    // nothing is registered.
    if (targets[i] != nullptr && *ids[i] != 0) targets[i]->onClick.RemoveListener(*ids[i]);
    *ids[i] = 0;
    // When both references name the same button it gets a single listener; with two, one tap would
    // run OnClick twice.
    if (wire && targets[i] != nullptr && (i == 0 || targets[1] != targets[0])) {
      *ids[i] = targets[i]->onClick.AddListener([self = Ref<StorePurchaseButton>(this)] {
        if (self) self->OnClick();
      });
    }
  }
}

void StorePurchaseButton::OnEnable() {
  qel::ui::UIElement::OnEnable();
  WireButtons(true);
  SetUpButton();
}

void StorePurchaseButton::OnDisable() {
  WireButtons(false);
  qel::ui::UIElement::OnDisable();
}

}  // namespace cw
