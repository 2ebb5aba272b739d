#include "framework/camera/camera_manager.h"

#include <stdexcept>

#include "framework/camera/camera_controller.h"
#include "framework/events/camera_events.h"
#include "platform/base/log.h"

namespace cw {

CW_REGISTER_COMPONENT(Qel_CameraSystem_CameraManager);

namespace {
using Manager = Qel_CameraSystem_CameraManager;
using ChangeByCode = void (Manager::*)(CameraCode);
using ChangeByCodeTimed = void (Manager::*)(CameraCode, float);
using ChangeByString = void (Manager::*)(const std::string&, float);
}  // namespace

void Qel_CameraSystem_CameraManager::UseThisInsteadOfCreate() {
  // The manager belongs to its scene.
  dontDestroyOnLoad = false;

  _brain = Ref<CameraBrain>(FindObjectOfType<CameraBrain>());
  if (_brain) _defaultBlendTime = _brain->defaultBlendTime();

  Qel_CameraSystem_CameraController* highest = nullptr;
  for (Qel_CameraSystem_CameraController* controller :
       FindObjectsOfType<Qel_CameraSystem_CameraController>()) {
    Register(*controller);
    if (highest == nullptr || controller->priority > highest->priority) highest = controller;
  }
  currentCamera = Ref<Qel_CameraSystem_CameraController>(highest);

  Qel_Events_Camera_CameraChangeEvent::Subscribe(this,
                                                 static_cast<ChangeByCode>(&Manager::ChangeCamera));
  Qel_Events_Camera_CameraChangeEvent::Subscribe(
      this, static_cast<ChangeByCodeTimed>(&Manager::ChangeCamera));
  Qel_Events_Camera_CameraChangeEvent::Subscribe(
      this, static_cast<ChangeByString>(&Manager::ChangeCamera));
  Qel_Events_Camera_CameraShakeEvent::Subscribe(this, &Manager::Shake);
}

void Qel_CameraSystem_CameraManager::OnDestroy() {
  // A duplicate never subscribed; removing what is not there does nothing.
  Qel_Events_Camera_CameraChangeEvent::Unsubscribe(
      this, static_cast<ChangeByCode>(&Manager::ChangeCamera));
  Qel_Events_Camera_CameraChangeEvent::Unsubscribe(
      this, static_cast<ChangeByCodeTimed>(&Manager::ChangeCamera));
  Qel_Events_Camera_CameraChangeEvent::Unsubscribe(
      this, static_cast<ChangeByString>(&Manager::ChangeCamera));
  Qel_Events_Camera_CameraShakeEvent::Unsubscribe(this, &Manager::Shake);
}

bool Qel_CameraSystem_CameraManager::Register(Qel_CameraSystem_CameraController& controller) {
  const std::string code = controller.Code();
  auto it = _cameras.find(code);
  if (it == _cameras.end() || !it->second) {
    _cameras[code] = Ref<Qel_CameraSystem_CameraController>(controller);
    return true;
  }
  if (it->second.get() == &controller) return true;
  if (duplicates_.insert(controller.GetInstanceID()).second) {
    Debug::LogError("CameraManager: '" + controller.gameObject().name() +
                        "' has the camera code '" + code + "' already used by '" +
                        it->second->gameObject().name() + "'; keeping '" +
                        it->second->gameObject().name() + "'",
                    &controller);
  }
  return false;
}

void Qel_CameraSystem_CameraManager::SubscribeCamera(
    Qel_CameraSystem_CameraController& controller) {
  using Controller = Qel_CameraSystem_CameraController;
  // Cameras that appear after the manager started are looked up by code too.
  Register(controller);
  CameraChanged.Add(&controller,
                    static_cast<void (Controller::*)(CameraCode)>(&Controller::OnCameraChange));
  CameraChangedWithString.Add(&controller, static_cast<void (Controller::*)(const std::string&)>(
                                               &Controller::OnCameraChange));
  ++CameraCount;
}

void Qel_CameraSystem_CameraManager::SetBlendTime(float time) {
  if (CameraBrain* b = _brain.get()) b->SetDefaultBlendTime(time);
}

void Qel_CameraSystem_CameraManager::ChangeCamera(CameraCode code) {
  ChangeCamera(code, _defaultBlendTime);
}

void Qel_CameraSystem_CameraManager::ChangeCamera(CameraCode code, float time) {
  SetBlendTime(time);
  CameraChanged.Invoke(code);
}

void Qel_CameraSystem_CameraManager::ChangeCamera(const std::string& code, float time) {
  SetBlendTime(time);
  CameraChangedWithString.Invoke(code);
}

void Qel_CameraSystem_CameraManager::Shake(float amplitude, float time) {
  if (Qel_CameraSystem_CameraController* current = currentCamera.get()) {
    current->Shake(amplitude, time);
  }
}

Qel_CameraSystem_CameraController& Qel_CameraSystem_CameraManager::GetCamera(
    CameraCode code) const {
  return GetCamera(Qel_CameraSystem_CameraController::CodeString(code));
}

Qel_CameraSystem_CameraController& Qel_CameraSystem_CameraManager::GetCamera(
    const std::string& code) const {
  auto it = _cameras.find(code);
  if (it == _cameras.end() || !it->second) {
    throw std::out_of_range("CameraManager: no camera with the code '" + code + "'");
  }
  return *it->second;
}

bool Qel_CameraSystem_CameraManager::HasCamera(const std::string& code) const {
  auto it = _cameras.find(code);
  return it != _cameras.end() && it->second;
}

}  // namespace cw
