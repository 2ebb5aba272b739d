#pragma once
// The colour symbol on one swatch: a label over the swatch that shows the symbol of the colour
// it shows, while the player has colour symbols on (it follows the option as it changes).

#include <optional>

#include "hud/color_type.h"
#include "platform/core/object.h"

namespace cw {

class Text;

class ColorSymbolBadge : public Component {
  CW_COMPONENT(ColorSymbolBadge)

 public:
  ColorSymbolBadge() = default;
  ColorSymbolBadge(const ColorSymbolBadge&) = default;

  // The label the symbol is written in (a child stretched over the swatch).
  Ref<Text> label;

  // The swatch now shows `type` in `swatch`.
  void Show(ColorType type, const Color& swatch);
  // The swatch shows no colour of the catalogue.
  void Clear();
  std::optional<ColorType> shown() const { return type_; }

  // Adds a badge over `swatch`, its symbol `fontSize` pixels tall (of the 1080-wide canvas).
  static ColorSymbolBadge& AddTo(GameObject& swatch, int fontSize);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  std::optional<ColorType> type_;
  Color swatch_ = Color::white();
};

}  // namespace cw
