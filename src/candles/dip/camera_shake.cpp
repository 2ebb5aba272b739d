/*
 * Drives the gain of the camera's noise component from a countdown. shakeCamera starts or cancels
 * a shake, Update runs the timer down, and amplitude derives the gain from the remaining share of
 * time.
 */
#include "candles/dip/camera_shake.h"

#include <algorithm>

#include "framework/accessibility/accessibility.h"
#include "platform/camrig/camrig.h"
#include "platform/core/time.h"

namespace cw {

void CameraShake::Awake() {
  SetInstance(this);
  if (CameraNoise* noise = Noise()) noise->amplitudeGain = 0.0f;
}

CameraNoise* CameraShake::Noise() const {
  return GetComponent<CameraNoise>();
}

void CameraShake::shakeCamera(float intensity, float time) {
  // A shake of no length, or a player who asked for less motion: the camera stays still.
  if (time <= 0.0f || intensity <= 0.0f || Accessibility::reduceMotion()) {
    // Update returns early on a zero timer, so a running shake has to be silenced here.
    shakeTimer = 0.0f;
    shakeTimeTotal = 0.0f;
    startingIntensity = 0.0f;
    if (CameraNoise* noise = Noise()) noise->amplitudeGain = 0.0f;
    return;
  }
  // A new shake replaces the running one; intensities don't add up.
  startingIntensity = intensity;
  shakeTimer = time;
  shakeTimeTotal = time;
  if (CameraNoise* noise = Noise()) noise->amplitudeGain = intensity;
}

float CameraShake::amplitude() const {
  if (shakeTimeTotal <= 0.0f) return 0.0f;
  // With intensity 1.2 and 0.07 s left of 0.35, the result is 0.24.
  return startingIntensity * std::clamp(shakeTimer / shakeTimeTotal, 0.0f, 1.0f);
}

void CameraShake::Update() {
  if (shakeTimer <= 0.0f) return;
  // Stopping at exactly 0 makes the last active frame write a gain of 0.
  shakeTimer = std::max(0.0f, shakeTimer - Time::deltaTime());
  if (CameraNoise* noise = Noise()) noise->amplitudeGain = amplitude();
}

CW_REGISTER_COMPONENT(CameraShake);

}  // namespace cw
