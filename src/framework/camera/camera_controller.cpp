/*
 * Ties one virtual camera to a code and turns view changes into priorities. Start subscribes the
 * controller to the manager, whose callbacks then reach OnCameraChange; enumeration codes are
 * turned into strings there, so both kinds of change share one comparison. Shakes raise the noise
 * gain and leave a routine to restore it.
 */
#include "framework/camera/camera_controller.h"

#include <algorithm>

#include "framework/accessibility/accessibility.h"
#include "framework/camera/camera_manager.h"
#include "framework/camera/noise_resource_helper.h"
#include "platform/base/log.h"

namespace cw::qel::camera {

CW_REGISTER_COMPONENT(CameraController);

std::string CameraController::CodeString(CameraCode code) {
  return std::string(kCodeTypeName) + std::string(ToString(code));
}

std::string CameraController::Code() const {
  return useString ? cameraCodeAsString : CodeString(cameraCode);
}

void CameraController::Start() {
  _camera = Ref<VirtualCamera>(GetComponent<VirtualCamera>());
  if (!_camera) {
    Debug::LogError("CameraController: '" + gameObject().name() + "' has no virtual camera", this);
  }
  CameraManager& manager = CameraManager::Instance();
  _cameraManager = Ref<CameraManager>(manager);
  manager.SubscribeCamera(*this);
  if (!useString) cameraCodeAsString = CodeString(cameraCode);
  if (VirtualCamera* camera = _camera.get()) camera->priority = priority;

  _noise = Ref<CameraNoise>(GetComponent<CameraNoise>());
  // A noise component already present keeps its own profile and gain; only an added one is set up
  // here.
  if (!_noise) {
    CameraNoise& added = gameObject().AddComponent<CameraNoise>();
    added.LoadProfile(NoiseResourceHelper::GetNoisePath(NoiseType::SixDNoise));
    added.amplitudeGain = _defaultFrequency;
    _noise = Ref<CameraNoise>(added);
  }
}

void CameraController::OnCameraChange(CameraCode code) {
  OnCameraChange(CodeString(code));
}

void CameraController::OnCameraChange(const std::string& code) {
  if (code == Code()) {
    // With three subscribed cameras the chosen one gets 3 + 10 = 13.
    priority = (_cameraManager ? _cameraManager->CameraCount : 0) + kPriorityFloor;
    if (_cameraManager) {
      _cameraManager->currentCamera = Ref<CameraController>(this);
    }
  } else {
    // Without being chosen again, 13 falls to 12, 11, then stays at 10. A camera configured below
    // 10 is lifted to 10 by its first change.
    priority = std::max(priority - 1, kPriorityFloor);
  }
  if (VirtualCamera* camera = _camera.get()) camera->priority = priority;
}

void CameraController::Shake(float amplitude, float time) {
  CameraNoise* n = _noise.get();
  if (n == nullptr || Accessibility::reduceMotion()) return;
  // A new shake replaces a running one, so the older one cannot end it early.
  if (shake_.running()) StopRoutine(shake_);
  n->amplitudeGain = amplitude;
  shake_ = StartRoutine(ShakeFor(time));
}

Routine CameraController::ShakeFor(float time) {
  co_await Wait::Seconds(time);
  // Looked up again because the noise component may have gone during the wait.
  if (CameraNoise* n = _noise.get()) n->amplitudeGain = _defaultFrequency;
}

}  // namespace cw::qel::camera
