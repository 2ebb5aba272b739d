#pragma once
// Developer shortcut on the carved candle: its key drops the sides after the
// current one and ends the current side, so carving is over at once.

#include "framework/state/key_pressed_executor.h"

namespace cw {

class ForceEndGame : public qel::execute::KeyPressedExecutor {
  CW_COMPONENT(ForceEndGame)

 public:
  ForceEndGame() { keyCode = KeyCode::E; }
  ForceEndGame(const ForceEndGame&) = default;

  void Execute() override;
};

}  // namespace cw
