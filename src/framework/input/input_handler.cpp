/*
 * Ties a component's enabled state to the shared pointer callbacks, with one flag keeping connects
 * and disconnects paired.
 */
#include "framework/input/input_handler.h"

#include "framework/input/input_manager.h"

namespace cw::qel::input {

void InputHandler::ConnectInputs() {
  if (_isConnected) return;
  _isConnected = true;
  // These lists are static and outlive the handler, so each callback added here needs its matching
  // removal in DeConnectInputs.
  InputManager::Tap.Add(this, &InputHandler::OnTap);
  InputManager::Up.Add(this, &InputHandler::OnTapUp);
  InputManager::Hold.Add(this, &InputHandler::OnTapHold);
}

void InputHandler::DeConnectInputs() {
  if (!_isConnected) return;
  _isConnected = false;
  InputManager::Tap.Remove(this, &InputHandler::OnTap);
  InputManager::Up.Remove(this, &InputHandler::OnTapUp);
  InputManager::Hold.Remove(this, &InputHandler::OnTapHold);
}

void InputHandler::OnEnable() {
  InputManager::Instance();
  ConnectInputs();
}

void InputHandler::OnDisable() {
  DeConnectInputs();
}

void InputHandler::OnDestroy() {
  // Does nothing if OnDisable has already disconnected the handler.
  DeConnectInputs();
}

}  // namespace cw::qel::input
