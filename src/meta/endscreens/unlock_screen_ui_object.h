#pragma once
// The unlock bar's percent label: it counts from the bar's old value to the new one, fills its
// image along, and switches its objects on once the bar is (nearly) full.

#include <vector>

#include "framework/coins/counter_ui.h"
#include "platform/core/ref.h"

namespace cw {

class Image;
class Text;

class UnlockScreenUiObject final : public qel::coin::CounterUI {
  CW_COMPONENT(UnlockScreenUiObject)

 public:
  UnlockScreenUiObject() = default;
  UnlockScreenUiObject(const UnlockScreenUiObject&) = default;

  Ref<Text> percent;
  Ref<Image> fullImage;

  // Counts from `currentPercent` to `targetPercent` (whole percents); `objects` come on when the
  // shown value passes 98 %.
  void InitUnlockScreen(float currentPercent, float targetPercent,
                        std::vector<Ref<GameObject>> objects);

 protected:
  void OnUpdateCurrentValue() override;

 private:
  std::vector<Ref<GameObject>> _activateObjects;
};

}  // namespace cw
