#pragma once
// The shop room as the home screen of the game: the room, its store and photo wall, and the
// screen that moves between them, wired to the main scene's UI.

namespace cw {
class MainUiScript;
}

namespace cw::content::shop {

// Builds into the open main scene and hands the store screen and the room to `ui`.
void BuildGameShop(MainUiScript& ui);

}  // namespace cw::content::shop
