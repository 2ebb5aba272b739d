#include "framework/camera/camera_controller.h"

#include <algorithm>

#include "framework/camera/camera_manager.h"
#include "framework/camera/noise_resource_helper.h"
#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_CameraSystem_CameraController);

std::string Qel_CameraSystem_CameraController::CodeString(CameraCode code) {
  return std::string(kCodeTypeName) + std::string(ToString(code));
}

std::string Qel_CameraSystem_CameraController::Code() const {
  return useString ? cameraCodeAsString : CodeString(cameraCode);
}

void Qel_CameraSystem_CameraController::Start() {
  _camera = Ref<VirtualCamera>(GetComponent<VirtualCamera>());
  if (!_camera) {
    Debug::LogError("CameraController: '" + gameObject().name() + "' has no virtual camera", this);
  }
  Qel_CameraSystem_CameraManager& manager = Qel_CameraSystem_CameraManager::Instance();
  _cameraManager = Ref<Qel_CameraSystem_CameraManager>(manager);
  manager.SubscribeCamera(*this);
  if (!useString) cameraCodeAsString = CodeString(cameraCode);
  if (VirtualCamera* camera = _camera.get()) camera->priority = priority;

  _noise = Ref<CameraNoise>(GetComponent<CameraNoise>());
  if (!_noise) {
    CameraNoise& added = gameObject().AddComponent<CameraNoise>();
    added.LoadProfile(Qel_CameraSystem_NoiseResourceHelper::GetNoisePath(NoiseType::SixDNoise));
    added.amplitudeGain = _defaultFrequency;
    _noise = Ref<CameraNoise>(added);
  }
}

void Qel_CameraSystem_CameraController::OnCameraChange(CameraCode code) {
  OnCameraChange(CodeString(code));
}

void Qel_CameraSystem_CameraController::OnCameraChange(const std::string& code) {
  if (code == Code()) {
    priority = (_cameraManager ? _cameraManager->CameraCount : 0) + kPriorityFloor;
    if (_cameraManager) {
      _cameraManager->currentCamera = Ref<Qel_CameraSystem_CameraController>(this);
    }
  } else {
    priority = std::max(priority - 1, kPriorityFloor);
  }
  if (VirtualCamera* camera = _camera.get()) camera->priority = priority;
}

void Qel_CameraSystem_CameraController::Shake(float amplitude, float time) {
  CameraNoise* n = _noise.get();
  if (n == nullptr) return;
  // A new shake replaces a running one, so the older one cannot end it early.
  if (shake_.running()) StopRoutine(shake_);
  n->amplitudeGain = amplitude;
  shake_ = StartRoutine(ShakeFor(time));
}

Routine Qel_CameraSystem_CameraController::ShakeFor(float time) {
  co_await Wait::Seconds(time);
  if (CameraNoise* n = _noise.get()) n->amplitudeGain = _defaultFrequency;
}

}  // namespace cw
