/*
 * Keeps one factory per level type in a map that is built on first use. Registering a type again
 * replaces its factory, and Make calls the stored factory anew each time.
 */
#include "app/autoplay/level_players.h"

#include <map>
#include <utility>

namespace cw::app {
namespace {
std::map<LevelType, LevelPlayerFactory>& Registry() {
  static std::map<LevelType, LevelPlayerFactory> registry;
  return registry;
}
}  // namespace

void LevelPlayers::Register(LevelType type, LevelPlayerFactory factory) {
  Registry()[type] = std::move(factory);
}

void LevelPlayers::Unregister(LevelType type) {
  Registry().erase(type);
}

std::unique_ptr<LevelPlayer> LevelPlayers::Make(LevelType type) {
  auto it = Registry().find(type);
  // An empty factory counts as no player, since calling it would throw std::bad_function_call.
  return it == Registry().end() || !it->second ? nullptr : it->second();
}

}  // namespace cw::app
