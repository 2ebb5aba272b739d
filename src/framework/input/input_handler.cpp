#include "framework/input/input_handler.h"

#include "framework/input/input_manager.h"

namespace cw {

void Qel_Input_InputHandler::ConnectInputs() {
  if (_isConnected) return;
  _isConnected = true;
  Qel_Input_InputManager::Tap.Add(this, &Qel_Input_InputHandler::OnTap);
  Qel_Input_InputManager::Up.Add(this, &Qel_Input_InputHandler::OnTapUp);
  Qel_Input_InputManager::Hold.Add(this, &Qel_Input_InputHandler::OnTapHold);
}

void Qel_Input_InputHandler::DeConnectInputs() {
  if (!_isConnected) return;
  _isConnected = false;
  Qel_Input_InputManager::Tap.Remove(this, &Qel_Input_InputHandler::OnTap);
  Qel_Input_InputManager::Up.Remove(this, &Qel_Input_InputHandler::OnTapUp);
  Qel_Input_InputManager::Hold.Remove(this, &Qel_Input_InputHandler::OnTapHold);
}

void Qel_Input_InputHandler::OnEnable() {
  Qel_Input_InputManager::Instance();
  ConnectInputs();
}

void Qel_Input_InputHandler::OnDisable() {
  DeConnectInputs();
}

void Qel_Input_InputHandler::OnDestroy() {
  DeConnectInputs();
}

}  // namespace cw
