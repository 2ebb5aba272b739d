#pragma once
// Who a ranking entry belongs to.

#include <string_view>

namespace cw {

enum class PlayerType { Undefined = 0, AI = 1, Player = 2 };

constexpr std::string_view ToString(PlayerType type) {
  switch (type) {
    case PlayerType::Undefined:
      return "Undefined";
    case PlayerType::AI:
      return "AI";
    case PlayerType::Player:
      return "Player";
  }
  return {};
}

}  // namespace cw
