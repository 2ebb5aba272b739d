#pragma once
// The unlock bar that fills over a run of levels and the new-item screen at
// the end of the run.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "framework/patterns/singleton_mono.h"
#include "framework/ui/progress_bar_fill_data.h"
#include "meta/endscreens/end_screen.h"
#include "meta/endscreens/unlock_screen_levels_data.h"

namespace cw {

class Image;
class Text;
class Button;
class Sprite;
class UnlockScreenUiObject;
namespace qel::ui {
class ProgressBar;
}

// One layout of the unlock bar (each reward screen has its own): the bar, whose first fill
// shows the run, the item's picture on it, and the counting percent label.
struct ProgressBarInLevel {
  Ref<qel::ui::ProgressBar> progressBar;
  Ref<Image> fillImage;
  Ref<UnlockScreenUiObject> percent;
  // On when the label passes 98 %.
  std::vector<Ref<GameObject>> fullObjects;

  void SetSprite(const std::shared_ptr<Sprite>& sprite) const;
};

class UnlockScreenUiControl : public qel::patterns::SingletonMono<UnlockScreenUiControl>,
                              public IEndScreen {
  CW_COMPONENT(UnlockScreenUiControl)

 public:
  UnlockScreenUiControl() = default;
  UnlockScreenUiControl(const UnlockScreenUiControl&) = default;

  // The layouts; the first whose bar is up when the level ends is the one used.
  std::vector<ProgressBarInLevel> progressBars;
  Ref<Image> targetImage;  // the chosen layout's picture of the item
  // Switched on when the bar has filled to its value.
  std::vector<Ref<GameObject>> activateEffectObject;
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
  void OnProgressBarFill(qel::ui::ProgressBarFillData* fillData);
  void ShowEndScreen() override;
  // The layout in use, or nullptr before HandleUnlock or when no bar is up.
  const ProgressBarInLevel* progressBar() const;
  void ConnectEndAction(std::function<void()> action) override;
  static int GetLevel();

 private:
  const UnlockItemsDataHolder* Holder() const;
  void ShowBar(bool shown) const;
  int progressBar_ = -1;
  std::vector<std::function<void()>> endActions_;
  bool tapped_ = false;
};

}  // namespace cw
