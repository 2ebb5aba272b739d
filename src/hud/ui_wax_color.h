#pragma once
// A colour option of a wax colour bar: its image shows the catalogue colour.

#include <string>

#include "hud/color_data.h"
#include "hud/color_symbol_badge.h"
#include "hud/ui_select_object.h"
#include "platform/ui/ui_image.h"

namespace cw {

class UiWaxColor final : public UiSelectObject<ColorData> {
  CW_COMPONENT(UiWaxColor)

 public:
  UiWaxColor() = default;
  UiWaxColor(const UiWaxColor& other)
      : UiSelectObject<ColorData>(other), colorType(other.colorType) {}

  Ref<Image> color;
  // The colour's symbol over the swatch (none on bars built without one).
  Ref<ColorSymbolBadge> symbol;
  ColorType colorType = ColorType::White;

  // The catalogue entry of colorType (white when the catalogue has none).
  ColorData GetOption() const override;
  // Takes the entry's type and tints the image with its colour.
  void SetOption(const ColorData& value) override;
  // Colours share the empty name: they are free by content and never store an unlock.
  std::string GetEventName() const override { return std::string(); }
  // Tints the image with the catalogue colour of colorType.
  void RefreshColor();
};

}  // namespace cw
