#pragma once
// The authored content of the game: scenes, templates and data tables.

#include <string_view>

namespace cw::content {

// The scene the game starts in.
inline constexpr std::string_view kBootScene = "Boot";

// Registers every scene of the game with the scene manager. Idempotent.
void RegisterAll();

}  // namespace cw::content
