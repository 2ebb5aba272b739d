#pragma once
// The automatic player's hands for each level type: what to do with the
// pointer while a level of that type runs. Each level type registers its own.

#include <functional>
#include <memory>
#include <optional>

#include "levelflow/level_types.h"
#include "platform/base/mathf.h"

namespace cw {
class GameObject;
class LevelData;
}  // namespace cw

namespace cw::app {

// One pointer action for this frame, in screen pixels (origin bottom-left).
struct PointerAction {
  enum class Kind { Tap, Down, Move, Up };
  Kind kind = Kind::Tap;
  Vec2 position{0, 0};
};

// What a player may look at: the screen and what a person would see of the level.
struct PlayView {
  std::uint64_t frame = 0;  // frames since the level started
  Vec2 screenSize{0, 0};
  const LevelData* level = nullptr;
  GameObject* levelObject = nullptr;
};

class LevelPlayer {
 public:
  virtual ~LevelPlayer() = default;
  // The action for this frame, or nothing.
  virtual std::optional<PointerAction> Next(const PlayView& view) = 0;
};

using LevelPlayerFactory = std::function<std::unique_ptr<LevelPlayer>()>;

class LevelPlayers {
 public:
  static void Register(LevelType type, LevelPlayerFactory factory);
  static void Unregister(LevelType type);
  // nullptr when no player knows the type.
  static std::unique_ptr<LevelPlayer> Make(LevelType type);
};

}  // namespace cw::app
