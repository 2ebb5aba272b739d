#include "candles/waxmold/wax_level_player.h"

#include <deque>
#include <memory>

#include "candles/waxmold/sand_game_script.h"
#include "candles/waxmold/wax_auto_player.h"
#include "platform/core/object.h"

namespace cw {
namespace {

class WaxLevelPlayer final : public LevelPlayer {
 public:
  std::optional<PointerAction> Next(const PlayView& view) override {
    if (!hands_ && view.levelObject != nullptr &&
        view.levelObject->GetComponentInChildren<SandGameScript>(true) != nullptr) {
      WaxAutoPlayer& hands = view.levelObject->AddComponent<WaxAutoPlayer>();
      std::shared_ptr<std::deque<PointerAction>> queue = queue_;
      hands.output = [queue](const WaxPointerEvent& e) { Push(*queue, e); };
      hands_ = Ref<WaxAutoPlayer>(hands);
    }
    if (queue_->empty()) return std::nullopt;
    PointerAction action = queue_->front();
    queue_->pop_front();
    return action;
  }

 private:
  static void Push(std::deque<PointerAction>& queue, const WaxPointerEvent& e) {
    PointerAction action;
    action.position = e.position;
    switch (e.kind) {
      case WaxPointerEvent::Kind::Down:
        action.kind = PointerAction::Kind::Down;
        break;
      case WaxPointerEvent::Kind::Move:
        action.kind = PointerAction::Kind::Move;
        break;
      case WaxPointerEvent::Kind::Up:
        action.kind = PointerAction::Kind::Up;
        break;
    }
    // Only the last of several moves in a row matters: one action goes out per frame.
    if (action.kind == PointerAction::Kind::Move && !queue.empty() &&
        queue.back().kind == PointerAction::Kind::Move) {
      queue.back() = action;
      return;
    }
    queue.push_back(action);
  }

  Ref<WaxAutoPlayer> hands_;
  std::shared_ptr<std::deque<PointerAction>> queue_ = std::make_shared<std::deque<PointerAction>>();
};

}  // namespace

std::unique_ptr<LevelPlayer> MakeWaxLevelPlayer() {
  return std::make_unique<WaxLevelPlayer>();
}

}  // namespace cw
