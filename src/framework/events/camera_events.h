#pragma once
// Camera events: switching the view and shaking it.

#include <string>

#include "framework/camera/camera_code.h"
#include "framework/events/game_event.h"

namespace cw::qel::events::camera {

// Three payload forms under one key; each handler receives the form its
// parameters match.
class CameraChangeEvent : public TypedEvent<CameraChangeEvent> {
 public:
  static void Send(CameraCode cameraCode) { SendValues(cameraCode); }
  static void Send(CameraCode cameraCode, float time) { SendValues(cameraCode, time); }
  static void Send(std::string cameraCode, float time) { SendValues(std::move(cameraCode), time); }
};

class CameraShakeEvent : public TypedEvent<CameraShakeEvent> {
 public:
  static void Send(float strength, float duration) { SendValues(strength, duration); }
};

}  // namespace cw::qel::events::camera
