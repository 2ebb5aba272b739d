/*
 * Hands the whole job to Text::PrebakeAll on Awake, keeping no state.
 */
#include "platform/ui/glyph_prebake.h"

#include "platform/ui/ui_text.h"

namespace cw {

void GlyphPrebake::Awake() {
  Text::PrebakeAll();
}

CW_REGISTER_COMPONENT(GlyphPrebake);

}  // namespace cw
