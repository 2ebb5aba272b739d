#pragma once
// Developer shortcut on the carved candle: its key ends the side being carved.

#include "framework/state/key_pressed_executor.h"

namespace cw {

class ForceEndCurrentSideButtonListener : public qel::execute::KeyPressedExecutor {
  CW_COMPONENT(ForceEndCurrentSideButtonListener)

 public:
  ForceEndCurrentSideButtonListener() { keyCode = KeyCode::S; }
  ForceEndCurrentSideButtonListener(const ForceEndCurrentSideButtonListener&) = default;

  void Execute() override;
};

}  // namespace cw
