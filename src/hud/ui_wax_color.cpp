/*
 * Looks up a wax option's colour by its type, falling back to white, and paints its graphics.
 */
#include "hud/ui_wax_color.h"

#include "hud/color_data_provider.h"

namespace cw {

CW_REGISTER_COMPONENT(UiWaxColor);

ColorData UiWaxColor::GetOption() const {
  if (auto entry = ColorDataProvider::GetColor(colorType)) return *entry;
  return ColorData{colorType, Color::white()};
}

void UiWaxColor::SetOption(const ColorData& value) {
  // Only the type is stored; a later RefreshColor replaces value.color with the looked-up colour.
  colorType = value.colorType;
  if (color) color->color = value.color;
  if (symbol) symbol->Show(colorType, value.color);
}

void UiWaxColor::RefreshColor() {
  const ColorData entry = GetOption();
  if (color) color->color = entry.color;
  if (symbol) symbol->Show(colorType, entry.color);
}

}  // namespace cw
