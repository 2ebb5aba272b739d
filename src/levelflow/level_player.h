#pragma once
// The automatic player's hands for one level: what to do with the pointer while a level of a
// kind runs. Each kind gives a factory in its definition (LevelKind::automaticPlayer); the
// automatic player makes one per level and asks it for an action every frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/pointer_action.h"
#include "platform/base/mathf.h"

namespace cw {

class GameObject;
class LevelData;

// What a player may look at: the screen and what a person would see of the level.
struct PlayView {
  std::uint64_t frame = 0;  // frames since the level started
  Vec2 screenSize{0, 0};
  const LevelData* level = nullptr;
  // The level object the session controller made (nullptr for a level in its own scene: look
  // it up in the loaded scene instead).
  GameObject* levelObject = nullptr;
};

class LevelPlayer {
 public:
  virtual ~LevelPlayer() = default;
  // The action for this frame, or nothing.
  virtual std::optional<PointerAction> Next(const PlayView& view) = 0;
};

using LevelPlayerFactory = std::function<std::unique_ptr<LevelPlayer>()>;

}  // namespace cw
