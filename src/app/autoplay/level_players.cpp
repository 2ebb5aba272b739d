/*
 * Keeps one process-wide map of replacement factories, which Make consults before the level kind's
 * own factory; registering a type again overwrites its entry.
 */
#include "app/autoplay/level_players.h"

#include <map>

#include "levelflow/level_kind.h"

namespace cw::app {
namespace {
std::map<LevelType, LevelPlayerFactory>& Overrides() {
  static std::map<LevelType, LevelPlayerFactory> overrides;
  return overrides;
}
}  // namespace

void LevelPlayers::Register(LevelType type, LevelPlayerFactory factory) {
  Overrides()[type] = std::move(factory);
}

void LevelPlayers::Unregister(LevelType type) {
  Overrides().erase(type);
}

std::unique_ptr<LevelPlayer> LevelPlayers::Make(LevelType type) {
  auto it = Overrides().find(type);
  // An entry with an empty factory counts as absent, so the kind's own player is still used.
  if (it != Overrides().end() && it->second) return it->second();
  const LevelKind* kind = LevelKinds::Find(type);
  if (kind != nullptr && kind->automaticPlayer) return kind->automaticPlayer();
  return nullptr;
}

}  // namespace cw::app
