/*
 * Advances the smoothed value once per update, even without a label to write to.
 */
#include "candles/shaping/text_counter.h"

#include <string>

#include "platform/ui/ui.h"

namespace cw {

CW_REGISTER_COMPONENT(TextCounter);

void TextCounter::Update() {
  speedCalculator.Step();
  if (Text* t = text.get()) t->text = std::to_string(speedCalculator.CurrentValueInt()) + "%";
}

}  // namespace cw
