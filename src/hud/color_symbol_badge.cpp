/*
 * Keeps a swatch's symbol label in step with the colour last passed to Show or Clear and with the
 * player's colour symbol option. Changes to either end in Refresh, which updates the label. The
 * badge listens for option changes only while enabled, so OnEnable refreshes to catch up on missed
 * ones.
 */
#include "hud/color_symbol_badge.h"

#include <string>

#include "hud/color_symbol.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "framework/accessibility/accessibility.h"

namespace cw {

void ColorSymbolBadge::Show(ColorType type, const Color& swatch) {
  type_ = type;
  swatch_ = swatch;
  Refresh();
}

void ColorSymbolBadge::Clear() {
  type_.reset();
  Refresh();
}

void ColorSymbolBadge::OnEnable() {
  Accessibility::Changed.Add(this, &ColorSymbolBadge::Refresh);
  Refresh();
}

void ColorSymbolBadge::OnDisable() {
  Accessibility::Changed.Remove(this, &ColorSymbolBadge::Refresh);
}

void ColorSymbolBadge::Refresh() {
  Text* text = label.get();
  if (text == nullptr) return;
  const bool on = type_.has_value() && Accessibility::colorSymbols();
  text->gameObject().SetActive(on);
  // A hidden label keeps its old text and ink; both are rewritten before it matters again.
  if (!on) return;
  text->text = std::string(ColorSymbol(*type_));
  text->color = SymbolInk(swatch_);
}

ColorSymbolBadge& ColorSymbolBadge::AddTo(GameObject& swatch, int fontSize) {
  GameObject& holder = GameObject::Create("Colour Symbol", &swatch.transform());
  RectTransform::Of(holder).StretchToParent();
  Text& text = holder.AddComponent<Text>();
  text.fontSize = fontSize;
  text.fontStyle = FontStyle::Bold;
  text.alignment = TextAnchor::MiddleCenter;
  text.horizontalOverflow = HorizontalWrapMode::Overflow;
  text.raycastTarget = false;
  holder.SetActive(false);
  // The badge sits on the swatch, not on the holder, so hiding the label does not disable the
  // badge and end its listening.
  ColorSymbolBadge& badge = swatch.AddComponent<ColorSymbolBadge>();
  badge.label = Ref<Text>(text);
  return badge;
}

CW_REGISTER_COMPONENT(ColorSymbolBadge);

}  // namespace cw
