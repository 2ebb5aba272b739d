#pragma once
// Drags its object with the pointer: on every Hold it moves by the input
// manager's plane delta, along the camera's right and up axes.

#include "framework/input/input_handler.h"

namespace cw::qel::movement {

class MoverInCameraDirectionWithInput : public qel::input::InputHandler {
  CW_COMPONENT(MoverInCameraDirectionWithInput, "Qel_Movement_BH_MoverInCameraDirectionWithInput")

 public:
  float movementSpeed = 1.0f;

 protected:
  void OnTapHold() override;
};

}  // namespace cw::qel::movement
