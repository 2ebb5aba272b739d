#pragma once
// A needle that swings back and forth over 0..1 until it is stopped: the timing
// part of a tap-to-stop bar. It slows to 0.6x for a tenth of a second after any
// tap, and tells its bar where it is through TimingBarEvents.

#include <vector>

#include "platform/core/object.h"

namespace cw {

class TapTimingController : public Component {
  CW_COMPONENT(TapTimingController)

 public:
  TapTimingController() = default;
  TapTimingController(const TapTimingController&) = default;

  float currentRatio = 0.0f;
  float animationSpeed = 1.0f;  // ratio per second
  float speedMultiplier = 1.0f;
  bool isPlaying = false;
  bool IsAnimating = true;
  bool isGoingUp = true;
  std::vector<float> requiredRatios;

  void StarTimingBar() { isPlaying = true; }
  void ShowTimingBar();
  void HideTimingBar();
  // How many required ratios lie below the needle.
  int GetTapIndex() const;
  void OnTap();
  void OnCurrentValueChangedFromEditor() const;
  // One frame of `deltaTime` seconds of the swing (what Update runs while playing).
  void Swing(float deltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  float _lastTapTime = -1.0f;
};

}  // namespace cw
