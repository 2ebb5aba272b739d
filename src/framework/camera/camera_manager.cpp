/*
 * Keeps a map from code to camera controller and passes view changes on to the controllers, which
 * work out their own priorities. At start it records the brain's blend time, registers the
 * controllers already in the scene and subscribes to the camera events; controllers also subscribe
 * themselves from their own Start. A change first sets the blend time, then invokes the callback
 * list for its kind of code, and the matching controller makes itself currentCamera, the target of
 * later shakes.
 */
#include "framework/camera/camera_manager.h"

#include <stdexcept>

#include "framework/accessibility/accessibility.h"
#include "framework/camera/camera_controller.h"
#include "framework/events/camera_events.h"
#include "platform/base/log.h"

namespace cw::qel::camera {

CW_REGISTER_COMPONENT(CameraManager);

namespace {
using Manager = CameraManager;
using ChangeByCode = void (Manager::*)(CameraCode);
using ChangeByCodeTimed = void (Manager::*)(CameraCode, float);
using ChangeByString = void (Manager::*)(const std::string&, float);
}  // namespace

void CameraManager::UseThisInsteadOfCreate() {
  // The manager belongs to its scene.
  dontDestroyOnLoad = false;

  _brain = Ref<CameraBrain>(FindObjectOfType<CameraBrain>());
  // Saved before any change, because SetBlendTime overwrites the brain's own value. Without a
  // brain it stays 0.
  if (_brain) _defaultBlendTime = _brain->defaultBlendTime();

  CameraController* highest = nullptr;
  for (CameraController* controller : FindObjectsOfType<CameraController>()) {
    Register(*controller);
    // The strict comparison keeps the first one found on a tie; with no controllers, currentCamera
    // starts empty.
    if (highest == nullptr || controller->priority > highest->priority) highest = controller;
  }
  currentCamera = Ref<CameraController>(highest);

  // ChangeCamera is overloaded, so each cast picks the overload to subscribe. OnDestroy names the
  // same ones to remove them.
  qel::events::camera::CameraChangeEvent::Subscribe(
      this, static_cast<ChangeByCode>(&Manager::ChangeCamera));
  qel::events::camera::CameraChangeEvent::Subscribe(
      this, static_cast<ChangeByCodeTimed>(&Manager::ChangeCamera));
  qel::events::camera::CameraChangeEvent::Subscribe(
      this, static_cast<ChangeByString>(&Manager::ChangeCamera));
  qel::events::camera::CameraShakeEvent::Subscribe(this, &Manager::Shake);
}

void CameraManager::OnDestroy() {
  // A duplicate never subscribed; removing what is not there does nothing.
  qel::events::camera::CameraChangeEvent::Unsubscribe(
      this, static_cast<ChangeByCode>(&Manager::ChangeCamera));
  qel::events::camera::CameraChangeEvent::Unsubscribe(
      this, static_cast<ChangeByCodeTimed>(&Manager::ChangeCamera));
  qel::events::camera::CameraChangeEvent::Unsubscribe(
      this, static_cast<ChangeByString>(&Manager::ChangeCamera));
  qel::events::camera::CameraShakeEvent::Unsubscribe(this, &Manager::Shake);
}

bool CameraManager::Register(CameraController& controller) {
  const std::string code = controller.Code();
  auto it = _cameras.find(code);
  // An entry whose controller is gone counts as free, so a new camera can take over its code.
  if (it == _cameras.end() || !it->second) {
    _cameras[code] = Ref<CameraController>(controller);
    return true;
  }
  // Happens when the scan at start has already registered a controller that later subscribes from
  // its Start.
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

void CameraManager::SubscribeCamera(CameraController& controller) {
  using Controller = CameraController;
  // Cameras that appear after the manager started are looked up by code too.
  Register(controller);
  CameraChanged.Add(&controller,
                    static_cast<void (Controller::*)(CameraCode)>(&Controller::OnCameraChange));
  CameraChangedWithString.Add(&controller, static_cast<void (Controller::*)(const std::string&)>(
                                               &Controller::OnCameraChange));
  // Counts subscriptions, whatever Register returned. Controllers add this to their floor of 10 to
  // get the chosen camera's priority.
  ++CameraCount;
}

void CameraManager::SetBlendTime(float time) {
  // Camera flights are motion a player may ask to be spared: shorter with reduced motion.
  if (CameraBrain* b = _brain.get()) b->SetDefaultBlendTime(Accessibility::MotionSeconds(time));
}

void CameraManager::ChangeCamera(CameraCode code) {
  // Uses the time saved at start, so a timed change does not alter the length of later untimed
  // ones.
  ChangeCamera(code, _defaultBlendTime);
}

void CameraManager::ChangeCamera(CameraCode code, float time) {
  // Set before the callbacks, so the new time is in place when the priorities move.
  SetBlendTime(time);
  CameraChanged.Invoke(code);
}

void CameraManager::ChangeCamera(const std::string& code, float time) {
  SetBlendTime(time);
  // A code that no controller answers to is not rejected: every subscribed controller takes the
  // step-down branch and currentCamera stays as it was.
  CameraChangedWithString.Invoke(code);
}

void CameraManager::Shake(float amplitude, float time) {
  if (Accessibility::reduceMotion()) return;
  if (CameraController* current = currentCamera.get()) {
    current->Shake(amplitude, time);
  }
}

CameraController& CameraManager::GetCamera(CameraCode code) const {
  return GetCamera(CameraController::CodeString(code));
}

CameraController& CameraManager::GetCamera(const std::string& code) const {
  auto it = _cameras.find(code);
  // A camera that was registered but has since gone throws as well; HasCamera makes the same test
  // without throwing.
  if (it == _cameras.end() || !it->second) {
    throw std::out_of_range("CameraManager: no camera with the code '" + code + "'");
  }
  return *it->second;
}

bool CameraManager::HasCamera(const std::string& code) const {
  auto it = _cameras.find(code);
  return it != _cameras.end() && it->second;
}

}  // namespace cw::qel::camera
