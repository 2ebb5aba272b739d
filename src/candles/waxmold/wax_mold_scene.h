#pragma once
// "WaxMold": a development scene that plays one wax-mold level with the game's HUD (built
// through MakeLevelHud) and a simple session (level number, requested colours, ads answered
// at once, a card with the result).
//
// Environment switches (the command line belongs to the app):
//   CW_WAXMOLD_MOLD=<MoldType name>  the level's mold (default the first)
//   CW_WAXMOLD_LEVEL=<n>             the level number (default 1; 0 is the first level: no mold
//                                    choice, no decorations)
//   CW_WAXMOLD_AUTOPLAY=1            the automatic player plays the level

#include <string_view>

namespace cw::content {

inline constexpr std::string_view kWaxMoldScene = "WaxMold";
void RegisterWaxMoldScene();

}  // namespace cw::content
