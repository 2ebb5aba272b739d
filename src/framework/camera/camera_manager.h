#pragma once
// Switches the game's views by camera code and shakes the current one. Changes arrive as
// calls or as camera events; each change sets the brain's default blend time first.

#include <map>
#include <string>
#include <unordered_set>

#include "framework/camera/camera_code.h"
#include "framework/events/callback_list.h"
#include "framework/patterns/singleton_mono.h"
#include "platform/camrig/camrig.h"
#include "platform/core/ref.h"

namespace cw::qel::camera {

class CameraController;

class CameraManager : public qel::patterns::SingletonMono<CameraManager> {
  CW_COMPONENT(CameraManager, "Qel_CameraSystem_CameraManager")
 public:
  CallbackList<CameraCode> CameraChanged;
  CallbackList<std::string> CameraChangedWithString;
  // Number of controllers that subscribed.
  int CameraCount = 0;
  Ref<CameraController> currentCamera;

  // With the blend time the brain had when the manager started.
  void ChangeCamera(CameraCode code);
  void ChangeCamera(CameraCode code, float time);
  void ChangeCamera(const std::string& code, float time);
  void Shake(float amplitude, float time);

  // The controller registered under the code; throws std::out_of_range when there is none.
  CameraController& GetCamera(CameraCode code) const;
  CameraController& GetCamera(const std::string& code) const;
  bool HasCamera(const std::string& code) const;

  void SubscribeCamera(CameraController& controller);

  CameraBrain* brain() const { return _brain.get(); }
  float defaultBlendTime() const noexcept { return _defaultBlendTime; }

 protected:
  void UseThisInsteadOfCreate() override;
  void OnDestroy() override;

 private:
  void SetBlendTime(float time);
  // Adds under the controller's code; false (and a logged error) when another has it.
  bool Register(CameraController& controller);

  Ref<CameraBrain> _brain;
  float _defaultBlendTime = 0.0f;
  std::map<std::string, Ref<CameraController>> _cameras;
  // Controllers already reported as duplicates (reported once).
  std::unordered_set<std::uint64_t> duplicates_;
};

}  // namespace cw::qel::camera
