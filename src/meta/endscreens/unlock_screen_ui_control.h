#pragma once
// The unlock bar that fills over a run of levels and the new-item screen at
// the end of the run.

#include <functional>
#include <optional>
#include <vector>

#include "framework/patterns/singleton_mono.h"
#include "meta/endscreens/end_screen.h"
#include "meta/endscreens/unlock_screen_levels_data.h"

namespace cw {

class Image;
class Text;
class Button;

class UnlockScreenUiControl : public qel::patterns::SingletonMono<UnlockScreenUiControl>,
                              public IEndScreen {
  CW_COMPONENT(UnlockScreenUiControl)

 public:
  UnlockScreenUiControl() = default;
  UnlockScreenUiControl(const UnlockScreenUiControl&) = default;

  Ref<Image> fillImage;       // the bar's fill
  Ref<GameObject> barObject;  // hidden when no run covers the level
  Ref<Text> percentLabel;
  Ref<GameObject> unlockItemsScreen;
  Ref<Text> unlockItemsText;
  Ref<Image> unlockItemsImage;  // the item's picture (its unlockSprite)
  Ref<Text> unlockItemsName;    // and its name
  Ref<Button> unlockItemsButton;
  float delay = 0.3f;
  float targetPercent = 0.0f;
  std::optional<UnlockScreenLevelsData> _currentData;
  // The active holder; empty: the catalogue's for the current level order.
  std::function<const UnlockItemsDataHolder*()> holder;

  void HandleUnlock();
  void Init();
  bool IsUnlocked() { return IsUnlockedInLevel(0); }
  bool IsUnlockedInLevel(int offset);
  std::optional<UnlockScreenLevelsData> GetCurrentItemData(int offset) const;
  float GetCurrentPercentageRatio(int levelOffset) const;
  void ShowEndScreen() override;
  void ConnectEndAction(std::function<void()> action) override;
  static int GetLevel();

 private:
  const UnlockItemsDataHolder* Holder() const;
  std::vector<std::function<void()>> endActions_;
  bool tapped_ = false;
};

}  // namespace cw
