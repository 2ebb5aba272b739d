#pragma once
// The star bar of a dip course: a target value (0..100) and the shown value that runs
// towards it at a steady rate.

#include "framework/patterns/singleton_t.h"

namespace cw {

class DipCandleProgBarHandler : public SingletonT<DipCandleProgBarHandler> {
  CW_COMPONENT(DipCandleProgBarHandler)

 public:
  DipCandleProgBarHandler() = default;
  DipCandleProgBarHandler(const DipCandleProgBarHandler&) = default;

  float fillBarSpeed = 50.0f;  // per second
  float currBarValue = 0.0f;
  float endValue = 0.0f;
  bool play = true;

  // Moves the target by `toAdd`, from the target already set (so changes that come quicker
  // than the bar fills are never lost), clamped to 0..100.
  void addPrecent(float toAdd);
  // Sets the target (clamped).
  void SetTarget(float value);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace cw
