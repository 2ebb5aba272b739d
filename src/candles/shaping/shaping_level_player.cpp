/*
 * Plays a shaping level by itself: an automatic player attached to the running game writes pointer
 * events into a shared queue, and each call of Next hands out at most one of them.
 */
#include "candles/shaping/shaping_level_player.h"

#include <deque>

#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/shaping_auto_player.h"
#include "platform/core/object.h"

namespace cw {
namespace {

class ShapingLevelPlayer final : public LevelPlayer {
 public:
  std::optional<PointerAction> Next(const PlayView&) override {
    if (!hands_) {
      // Without a game manager there is nothing to attach to, so the attempt is repeated on the
      // next call.
      if (DrellGameManager* game = DrellGameManager::Instance.get()) {
        ShapingAutoPlayer& hands = game->gameObject().AddComponent<ShapingAutoPlayer>();
        // The callback holds its own share of the queue, which stays valid if this object is
        // destroyed before the component.
        std::shared_ptr<std::deque<PointerAction>> queue = queue_;
        hands.output = [queue](int kind, Vec2 p) { Push(*queue, kind, p); };
        hands_ = Ref<ShapingAutoPlayer>(hands);
      }
    }
    if (queue_->empty()) return std::nullopt;
    PointerAction action = queue_->front();
    queue_->pop_front();
    return action;
  }

 private:
  static void Push(std::deque<PointerAction>& queue, int kind, Vec2 p) {
    PointerAction action;
    action.position = p;
    // Any value other than 0 and 1 counts as a release.
    action.kind = kind == 0 ? PointerAction::Kind::Down
                            : (kind == 1 ? PointerAction::Kind::Move : PointerAction::Kind::Up);
    // One action goes out per frame: only the last of several moves in a row matters.
    if (action.kind == PointerAction::Kind::Move && !queue.empty() &&
        queue.back().kind == PointerAction::Kind::Move) {
      // Down, move, move, up is stored as down, second move, up. Presses and releases are not
      // merged.
      queue.back() = action;
      return;
    }
    queue.push_back(action);
  }

  Ref<ShapingAutoPlayer> hands_;
  std::shared_ptr<std::deque<PointerAction>> queue_ = std::make_shared<std::deque<PointerAction>>();
};

}  // namespace

std::unique_ptr<LevelPlayer> MakeShapingLevelPlayer() {
  return std::make_unique<ShapingLevelPlayer>();
}

}  // namespace cw
