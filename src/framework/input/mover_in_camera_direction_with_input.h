#pragma once
// Drags its object with the pointer: on every Hold it moves by the input
// manager's plane delta, along the camera's right and up axes.

#include "framework/input/input_handler.h"

namespace cw {

class Qel_Movement_BH_MoverInCameraDirectionWithInput : public Qel_Input_InputHandler {
  CW_COMPONENT(Qel_Movement_BH_MoverInCameraDirectionWithInput)

 public:
  float movementSpeed = 1.0f;

 protected:
  void OnTapHold() override;
};

}  // namespace cw
