#pragma once
// Runs Execute() in every frame in which its key went down.
// Subclasses that override Update call the base.

#include "framework/state/executor.h"
#include "platform/core/input.h"

namespace cw {

class Qel_Execute_KeyPressedExecutor : public Qel_Execute_Executor {
 public:
  KeyCode keyCode = KeyCode::None;

  void Execute() override {}

 protected:
  Qel_Execute_KeyPressedExecutor() = default;
  Qel_Execute_KeyPressedExecutor(const Qel_Execute_KeyPressedExecutor&) = default;

  void Update() override {
    if (Input::GetKeyDown(keyCode)) Execute();
  }
};

}  // namespace cw
