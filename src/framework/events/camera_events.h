#pragma once
// Camera events: switching the view and shaking it.

#include <string>

#include "framework/camera/camera_code.h"
#include "framework/events/game_event.h"

namespace cw {

// Three payload forms under one key; each handler receives the form its
// parameters match.
class Qel_Events_Camera_CameraChangeEvent
    : public Qel_Events_TypedEvent<Qel_Events_Camera_CameraChangeEvent> {
 public:
  static void Send(CameraCode cameraCode) { SendValues(cameraCode); }
  static void Send(CameraCode cameraCode, float time) { SendValues(cameraCode, time); }
  static void Send(std::string cameraCode, float time) { SendValues(std::move(cameraCode), time); }
};

class Qel_Events_Camera_CameraShakeEvent
    : public Qel_Events_TypedEvent<Qel_Events_Camera_CameraShakeEvent> {
 public:
  static void Send(float strength, float duration) { SendValues(strength, duration); }
};

}  // namespace cw
