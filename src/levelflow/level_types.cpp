/*
 * Looks the name up on each call, so it follows later registrations and removals.
 */
#include "levelflow/level_types.h"

#include "levelflow/level_kind.h"

namespace cw {

std::string LevelTypeName(LevelType type) {
  if (const LevelKind* kind = LevelKinds::Find(type)) return kind->name;
  return "LevelType " + std::to_string(static_cast<int>(type));
}

}  // namespace cw
