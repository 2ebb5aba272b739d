#pragma once
// The frame statistics over the picture (F3 in the window): a dark panel in the top-left corner
// with one figure a line, drawn after the game's UI.

#include <string>

#include "platform/render/ui_draw.h"

namespace cw::app {

// Appends the panel for `text` (figures separated by spaces, one a line) to `list`.
void AppendStatsPanel(UiDrawList& list, const std::string& text, int screenHeight);

}  // namespace cw::app
