/*
 * Turns haptic requests into bookkeeping. Calls with parameters store them first, and every
 * operation then ends in Haptic, which updates the counters. The cyclic pulse is a routine that
 * keeps calling Light until it is stopped through its handle.
 */
#include "services/audio/vibration.h"

#include "framework/saving/save_utility.h"
#include "services/audio/settings_record.h"

namespace cw {

CW_REGISTER_COMPONENT(Vibration);

void Vibration::UseThisInsteadOfCreate() {
  isHapticsActive = qel::saving::SettingsSaveHelper::GetSettingsSaveData().hapticsOn;
}

void Vibration::SaveHapticValues() {
  const bool on = isHapticsActive;
  UpdateSettingsRecord([on](qel::saving::SettingsSaveData& r) { r.hapticsOn = on; });
}

void Vibration::Haptic(HapticOperation operation) {
  // Requests are counted with the switch off too; only played_ depends on it, so three calls while
  // off add 3 to requested_ and 0 to played_.
  ++requested_;
  ++perOperation_[static_cast<std::size_t>(operation)];
  last_ = operation;
  if (isHapticsActive) ++played_;
}

void Vibration::TransientHaptics(float TransientIntensity, float TransientSharpness) {
  transientIntensity_ = TransientIntensity;
  transientSharpness_ = TransientSharpness;
  Haptic(HapticOperation::Transient);
}

void Vibration::PlayAdvancedPatterns(int index) {
  patternIndex_ = index;
  Haptic(HapticOperation::AdvancedPattern);
}

void Vibration::PlayContimuousHaptics() {
  continuous_ = true;
  Haptic(HapticOperation::ContinuousStart);
}

void Vibration::StopPlayContimuousHaptics() {
  continuous_ = false;
  Haptic(HapticOperation::ContinuousStop);
}

Routine Vibration::Cycle(float time) {
  for (;;) {
    Light();
    co_await Wait::Seconds(time);
  }
}

void Vibration::PlayCyclicVibration(float time) {
  // Cycle has no exit of its own, so the old routine is stopped before its handle is overwritten.
  StopCyclicVibration();
  cycllicVib = StartRoutine(Cycle(time));
}

void Vibration::StopCyclicVibration() {
  if (cycllicVib.running()) StopRoutine(cycllicVib);
  cycllicVib = {};
}

}  // namespace cw
