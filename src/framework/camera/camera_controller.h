#pragma once
// Sits next to a virtual camera and gives it a camera code and a priority. On every change of
// view the chosen camera rises above all others and the rest step down, never below 10.

#include <string>
#include <string_view>

#include "framework/camera/camera_code.h"
#include "platform/camrig/camrig.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw::qel::camera {

class CameraManager;

class CameraController : public Component {
  CW_COMPONENT(CameraController, "Qel_CameraSystem_CameraController")
 public:
  // The type name every enumeration code string starts with.
  static constexpr std::string_view kCodeTypeName = "Core.CameraCode";
  // No camera decays below this priority.
  static constexpr int kPriorityFloor = 10;

  CameraCode cameraCode = CameraCode::Main;
  std::string cameraCodeAsString;
  bool useString = false;
  int priority = 10;
  int MinPriority = 10;  // carried for the editor; the floor is kPriorityFloor
  // The noise amplitude gain the camera rests at (restored after a shake).
  float _defaultFrequency = 0.0f;

  // "Core.CameraCode" followed by the value's name: "Core.CameraCodeMain".
  static std::string CodeString(CameraCode code);
  // The code this controller answers to.
  std::string Code() const;

  void OnCameraChange(const std::string& code);
  void OnCameraChange(CameraCode code);
  // Noise amplitude gain `amplitude` for `time` seconds, then back to _defaultFrequency.
  void Shake(float amplitude, float time);

  VirtualCamera* virtualCamera() const { return _camera.get(); }
  CameraNoise* noise() const { return _noise.get(); }

 protected:
  void Start() override;

 private:
  Routine ShakeFor(float time);

  Ref<VirtualCamera> _camera;
  Ref<CameraManager> _cameraManager;
  Ref<CameraNoise> _noise;
  RoutineHandle shake_;
};

}  // namespace cw::qel::camera
