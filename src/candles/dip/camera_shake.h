#pragma once
// Shakes the virtual camera it sits on: the noise amplitude jumps to the intensity and falls
// linearly to nothing over the shake's time.

#include "framework/patterns/singleton_t.h"

namespace cw {

class CameraNoise;

class CameraShake : public SingletonT<CameraShake> {
  CW_COMPONENT(CameraShake)

 public:
  CameraShake() = default;
  CameraShake(const CameraShake&) = default;

  float shakeTimer = 0.0f;
  float shakeTimeTotal = 0.0f;
  float startingIntensity = 0.0f;

  // A shake of no length (or none at all) leaves the camera still.
  void shakeCamera(float intensity, float time);
  float amplitude() const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  CameraNoise* Noise() const;
};

}  // namespace cw
