#pragma once
// A text that is written through one front whichever label shows it: the plain
// label, or the advanced one when useAdvancedText is set.

#include <string>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_text.h"

namespace cw::qel::ui {

class GenericText : public Component {
  CW_COMPONENT(GenericText, "Qel_UIComponents_GenericText")

 public:
  GenericText() = default;
  GenericText(const GenericText&) = default;

  bool useAdvancedText = false;
  Ref<Text> plainText;
  // The label of the styled-text look (our toolkit draws both with Text).
  Ref<Text> advancedText;

  // The selected label's text; empty when that label is missing.
  std::string text() const;
  // Writes the selected label; does nothing when it is missing.
  void SetText(std::string value);

 private:
  Text* label() const { return useAdvancedText ? advancedText.get() : plainText.get(); }
};

}  // namespace cw::qel::ui
