#pragma once
// Base of every component that reacts to the pointer: while enabled it is
// connected to the input manager's Tap, Hold and Up and receives them as
// OnTap, OnTapHold and OnTapUp.

#include "platform/core/object.h"

namespace cw::qel::input {

class InputHandler : public Component {
 public:
  // Both are idempotent: connecting twice adds the callbacks once, and
  // disconnecting a handler that is not connected does nothing.
  virtual void ConnectInputs();
  virtual void DeConnectInputs();

  bool isConnected() const noexcept { return _isConnected; }

 protected:
  InputHandler() = default;
  InputHandler(const InputHandler& other) : Component(other) {}

  // Makes sure the input manager exists, then connects.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  virtual void OnTap() {}
  virtual void OnTapUp() {}
  virtual void OnTapHold() {}

 private:
  bool _isConnected = false;
};

}  // namespace cw::qel::input
