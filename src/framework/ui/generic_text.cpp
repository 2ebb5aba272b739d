/*
 * Reads and writes both go through label(), so changing useAdvancedText redirects them together
 * without copying any text across.
 */
#include "framework/ui/generic_text.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(GenericText);

std::string GenericText::text() const {
  const Text* shown = label();
  return shown != nullptr ? shown->text : std::string();
}

void GenericText::SetText(std::string value) {
  if (Text* shown = label()) shown->text = std::move(value);
}

}  // namespace cw::qel::ui
