#pragma once
// A store button that buys the next item of one upgrade line: with coins when the balance
// covers the price, otherwise with a rewarded video. It sets itself up whenever it is enabled
// and after every purchase of any line.

#include <optional>
#include <string>
#include <vector>

#include "framework/ui/ui_element.h"
#include "meta/store/upgrade_items.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_callbacks.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace cw {

enum class PurchaseButtonType { Coin = 0, Ads = 1 };

struct AdsAndCoinItems {
  std::vector<Ref<GameObject>> adsItems;
  std::vector<Ref<GameObject>> coinItems;
  void Set(PurchaseButtonType type) const;
};

class StorePurchaseButton : public qel::ui::UIElement {
 public:
  Ref<Text> genericText;
  PurchaseButtonType purchaseButtonType = PurchaseButtonType::Coin;
  Ref<Button> button;
  Ref<Button> allButton;
  Ref<Image> image;
  AdsAndCoinItems adsAndCoinItems;
  Ref<Text> coinText;

  // The rewarded placement: "store_" and the button's class name.
  std::string AdLocation() const;
  virtual void OnClick();
  bool IsFull();
  virtual void ButtonClickedWithAd();
  // The reward arrived: buys once per request, and only while the line still has an item.
  void OnAdReward();
  // False when the manager refused or could not store the purchase.
  bool MakeUpgrade();
  virtual void ButtonClickedWithCoin();
  void SetUpButton();
  void OnSomethingUpgraded();
  virtual UpgradeType GetUpgradeType() const = 0;

  const std::optional<UpgradeItemMetadata>& upgradeItemMetadata() const {
    return _upgradeItemMetadata;
  }
  bool rewardPending() const noexcept { return _rewardPending; }

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  StorePurchaseButton() = default;
  StorePurchaseButton(const StorePurchaseButton& other);
  void OnEnable() override;
  void OnDisable() override;
  // Asks the ads service for the video; `onReward` runs when it was watched.
  virtual void RequestRewardedVideo(std::function<void()> onReward);

 private:
  void RefreshMetadata();
  void WireButtons(bool wire);

  std::optional<UpgradeItemMetadata> _upgradeItemMetadata;
  bool _rewardPending = false;
  ListenerId _buttonListener = 0;
  ListenerId _allButtonListener = 0;
};

}  // namespace cw
