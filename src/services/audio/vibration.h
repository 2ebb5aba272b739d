#pragma once
// The game's haptics vocabulary and the haptics switch (kept in the settings
// record). This build has no haptic engine: every operation is a hook that
// counts what it was asked and what it would have played (only while the
// switch is on), and remembers the last operation.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/patterns/singleton_mono_base.h"
#include "platform/core/routine.h"

namespace cw {

enum class AdvancedPatterns { Dice = 0, HeartBeats = 1 };

struct VibrationPattern {
  std::string Name;
  std::string AHAPFile;  // the pattern text, for a haptic engine that reads it
};

enum class HapticOperation {
  None,
  Selection,
  Success,
  Warning,
  Failure,
  Rigid,
  Soft,
  Light,
  Medium,
  Heavy,
  Transient,
  AdvancedPattern,
  ContinuousStart,
  ContinuousStop,  // the last one: the per-operation counts are sized by it
};

class Vibration : public qel::patterns::SingletonMonoBase<Vibration> {
  CW_COMPONENT(Vibration)

 public:
  std::vector<VibrationPattern> vibrationPatterns;
  // The haptics switch, read from the settings record when Vibration is created.
  static inline bool isHapticsActive = false;

  virtual void Selection() { Haptic(HapticOperation::Selection); }
  virtual void Success() { Haptic(HapticOperation::Success); }
  virtual void Warning() { Haptic(HapticOperation::Warning); }
  virtual void Failure() { Haptic(HapticOperation::Failure); }
  virtual void Rigid() { Haptic(HapticOperation::Rigid); }
  virtual void Soft() { Haptic(HapticOperation::Soft); }
  virtual void Light() { Haptic(HapticOperation::Light); }
  virtual void Medium() { Haptic(HapticOperation::Medium); }
  virtual void Heavy() { Haptic(HapticOperation::Heavy); }
  virtual void TransientHaptics(float TransientIntensity, float TransientSharpness);
  virtual void PlayAdvancedPatterns(int index);
  virtual void PlayContimuousHaptics();
  virtual void StopPlayContimuousHaptics();
  // Light() now and then every `time` seconds until stopped; replaces a running cycle.
  virtual void PlayCyclicVibration(float time);
  virtual void StopCyclicVibration();

  // Stores isHapticsActive as the record's hapticsOn (the mute switch is kept).
  static void Apply() { SaveHapticValues(); }
  static void SaveHapticValues();

  // --- what the hooks saw ----------------------------------------------------------
  std::uint64_t requestCount() const noexcept { return requested_; }
  // Requests made while the switch was on (what a device would have played).
  std::uint64_t playedCount() const noexcept { return played_; }
  HapticOperation lastOperation() const noexcept { return last_; }
  // Requests of one operation.
  std::uint64_t requestCount(HapticOperation operation) const noexcept {
    return perOperation_[static_cast<std::size_t>(operation)];
  }
  bool continuousRunning() const noexcept { return continuous_; }
  bool cyclicRunning() const { return cycllicVib.running(); }
  // The parameters of the last transient, and the index of the last pattern.
  float lastTransientIntensity() const noexcept { return transientIntensity_; }
  float lastTransientSharpness() const noexcept { return transientSharpness_; }
  int lastPatternIndex() const noexcept { return patternIndex_; }

 protected:
  void UseThisInsteadOfCreate() override;
  // Where every operation ends up.
  virtual void Haptic(HapticOperation operation);

 private:
  Routine Cycle(float time);

  RoutineHandle cycllicVib;
  std::uint64_t requested_ = 0;
  std::uint64_t played_ = 0;
  std::array<std::uint64_t, static_cast<std::size_t>(HapticOperation::ContinuousStop) + 1>
      perOperation_{};
  HapticOperation last_ = HapticOperation::None;
  bool continuous_ = false;
  float transientIntensity_ = 0.0f;
  float transientSharpness_ = 0.0f;
  int patternIndex_ = -1;
};

}  // namespace cw
