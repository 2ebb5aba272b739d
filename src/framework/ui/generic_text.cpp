#include "framework/ui/generic_text.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_UIComponents_GenericText);

std::string Qel_UIComponents_GenericText::text() const {
  const Text* shown = label();
  return shown != nullptr ? shown->text : std::string();
}

void Qel_UIComponents_GenericText::SetText(std::string value) {
  if (Text* shown = label()) shown->text = std::move(value);
}

}  // namespace cw
