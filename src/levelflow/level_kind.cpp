/*
 * Holds the registered level kinds in one map keyed by the numeric level type; lookups hand out
 * pointers that the map still owns.
 */
#include "levelflow/level_kind.h"

#include <map>
#include <memory>

#include "platform/base/log.h"

namespace cw {
namespace {

// The local static is built on first use, so a kind can register even during static
// initialisation.
std::map<int, std::unique_ptr<LevelKind>>& Registry() {
  static std::map<int, std::unique_ptr<LevelKind>> registry;
  return registry;
}

}  // namespace

void LevelKinds::Register(LevelKind kind) {
  if (kind.name.empty() || !kind.choose) {
    Debug::LogError("LevelKinds: a kind needs a name and a choose hook; type " +
                    std::to_string(static_cast<int>(kind.type)) + " is not registered");
    return;
  }
  // The key is read before the kind is moved from. Replacing a kind destroys the old object, so
  // pointers that Find returned for that type then dangle.
  const int key = static_cast<int>(kind.type);
  Registry()[key] = std::make_unique<LevelKind>(std::move(kind));
}

void LevelKinds::Unregister(LevelType type) {
  Registry().erase(static_cast<int>(type));
}

const LevelKind* LevelKinds::Find(LevelType type) {
  auto it = Registry().find(static_cast<int>(type));
  return it != Registry().end() ? it->second.get() : nullptr;
}

const LevelKind* LevelKinds::FindByName(std::string_view name) {
  for (const auto& [key, kind] : Registry()) {
    if (kind->name == name) return kind.get();
  }
  return nullptr;
}

std::vector<const LevelKind*> LevelKinds::All() {
  std::vector<const LevelKind*> out;
  for (const auto& [key, kind] : Registry()) out.push_back(kind.get());
  return out;
}

}  // namespace cw
