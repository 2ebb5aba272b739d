/*
 * Turns the counter's current value into the percent text, the image fill and, near the end, the
 * switched-on objects.
 */
#include "meta/endscreens/unlock_screen_ui_object.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/ui/ui.h"

namespace cw {

CW_REGISTER_COMPONENT(UnlockScreenUiObject);

void UnlockScreenUiObject::InitUnlockScreen(float currentPercent, float targetPercent,
                                            std::vector<Ref<GameObject>> objects) {
  // Stored before the update below, which may already switch them on when the start value is high
  // enough.
  _activateObjects = std::move(objects);
  targetValue = static_cast<int>(targetPercent);
  currentValue = static_cast<int>(currentPercent);
  currentValueInFloat = static_cast<float>(currentValue);
  OnUpdateCurrentValue();
}

void UnlockScreenUiObject::OnUpdateCurrentValue() {
  const int shown = std::clamp(currentValue, 0, 100);
  if (percent) percent->text = std::to_string(shown) + "%";
  const float fill = static_cast<float>(currentValue) / 100.0f;
  if (fullImage) fullImage->fillAmount = fill;
  // A value of 98 gives exactly 0.98f and stops here, so the objects come on from 99. They are not
  // switched off again here.
  if (fill <= 0.98f) return;
  for (const Ref<GameObject>& object : _activateObjects) {
    if (object && !object->activeSelf()) object->SetActive(true);
  }
}

}  // namespace cw
