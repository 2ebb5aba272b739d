#pragma once
// The automatic player of a poured-wax level kind for the level cycle: once the level's root
// (`Root`) shows, its own hands (`Hands`, a PourWaxAutoPlayer) are put on the level object, and
// their pointer events go out as the automatic player's input, one per frame (of several moves
// in a row only the last).

#include <deque>
#include <memory>
#include <optional>

#include "levelflow/level_player.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "waxmold/pour_wax_auto_player.h"

namespace cw {

template <class Hands, class Root>
class PourWaxLevelPlayer final : public LevelPlayer {
 public:
  std::optional<PointerAction> Next(const PlayView& view) override {
    if (!hands_ && view.levelObject != nullptr &&
        view.levelObject->GetComponentInChildren<Root>(true) != nullptr) {
      Hands& hands = view.levelObject->AddComponent<Hands>();
      std::shared_ptr<std::deque<PointerAction>> queue = queue_;
      hands.output = [queue](const WaxPointerEvent& e) { Push(*queue, e); };
      hands_ = Ref<Hands>(hands);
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
    if (action.kind == PointerAction::Kind::Move && !queue.empty() &&
        queue.back().kind == PointerAction::Kind::Move) {
      queue.back() = action;
      return;
    }
    queue.push_back(action);
  }

  Ref<Hands> hands_;
  std::shared_ptr<std::deque<PointerAction>> queue_ = std::make_shared<std::deque<PointerAction>>();
};

}  // namespace cw
