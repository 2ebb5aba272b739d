#pragma once
// Runs Execute() in every frame in which its key went down.
// Subclasses that override Update call the base.

#include "framework/state/executor.h"
#include "platform/core/input.h"

namespace cw::qel::execute {

class KeyPressedExecutor : public Executor {
 public:
  KeyCode keyCode = KeyCode::None;

  void Execute() override {}

 protected:
  KeyPressedExecutor() = default;
  KeyPressedExecutor(const KeyPressedExecutor&) = default;

  void Update() override {
    if (Input::GetKeyDown(keyCode)) Execute();
  }
};

}  // namespace cw::qel::execute
