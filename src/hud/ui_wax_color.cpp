/*
 * Resolves a colour option through the catalogue on each read, so colorType is the state that
 * counts and the image only displays it.
 */
#include "hud/ui_wax_color.h"

#include "hud/color_data_provider.h"

namespace cw {

CW_REGISTER_COMPONENT(UiWaxColor);

ColorData UiWaxColor::GetOption() const {
  if (auto entry = ColorDataProvider::GetColor(colorType)) return *entry;
  return ColorData{colorType, Color::white()};
}

// Only the type is kept: a custom value.color tints the image, but GetOption still returns the
// catalogue's colour.
void UiWaxColor::SetOption(const ColorData& value) {
  colorType = value.colorType;
  if (color) color->color = value.color;
}

void UiWaxColor::RefreshColor() {
  if (color) color->color = GetOption().color;
}

}  // namespace cw
