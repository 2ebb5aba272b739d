#include "candles/hotwater/ui_hot_water_lines.h"

#include "platform/ui/ui_image.h"

namespace cw {

void UiHotWaterLines::Awake() {
  lines.clear();
  for (Transform& child : transform()) {
    lines.emplace_back(child.gameObject().GetComponent<Image>());
  }
}

void UiHotWaterLines::SetLineOn(int index) {
  if (lines.empty()) return;
  const int n = static_cast<int>(lines.size());
  const int i = ((index % n) + n) % n;
  if (CurrentLines && CurrentLines.get() != lines[static_cast<std::size_t>(i)].get()) {
    CurrentLines->gameObject().SetActive(false);
  }
  CurrentLines = lines[static_cast<std::size_t>(i)];
  if (!CurrentLines) return;
  CurrentLines->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
  CurrentLines->gameObject().SetActive(true);
}

void UiHotWaterLines::SetGreen() {
  if (CurrentLines) CurrentLines->color = Color(0.0f, 1.0f, 0.0f, 1.0f);
}

void UiHotWaterLines::SetLineOff() {
  if (CurrentLines) CurrentLines->gameObject().SetActive(false);
}

CW_REGISTER_COMPONENT(UiHotWaterLines);

}  // namespace cw
