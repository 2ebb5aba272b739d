#pragma once
// Small building blocks for the game's synthesised sounds: a sine table,
// noise, biquad filters, envelopes and the helpers that make loops seamless.
// Everything is deterministic (seeded noise, no clocks).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace cw::content::sounds {

inline constexpr double kRate = AudioClip::kFrequency;
inline constexpr double kPi = 3.14159265358979323846;

inline std::size_t Frames(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}
inline double MidiToHz(double note) {
  return 440.0 * std::exp2((note - 69.0) / 12.0);
}

namespace detail {
inline constexpr int kSineTableSize = 4096;
// sin over one turn in kSineTableSize steps, plus the first value again at the end.
const float* SineTable();
}  // namespace detail

// sin(2π·phase) from a table (phase in turns, any value).
inline float SineTurns(double phase) {
  static const float* const table = detail::SineTable();
  double wrapped = phase - static_cast<double>(static_cast<std::int64_t>(phase));
  if (wrapped < 0.0) wrapped += 1.0;
  const double pos = wrapped * detail::kSineTableSize;
  const int i = std::min(static_cast<int>(pos), detail::kSineTableSize - 1);
  const float frac = static_cast<float>(pos - i);
  return table[i] + (table[i + 1] - table[i]) * frac;
}

// Uniform white noise in -1..1 (xorshift; one seed, one sequence).
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967295.0f) - 1.0f;
  }
  // Uniform in [lo, hi].
  float Range(float lo, float hi) { return lo + (Next() * 0.5f + 0.5f) * (hi - lo); }

 private:
  std::uint32_t state_;
};

// Second-order filter (transposed direct form II), coefficients after the
// usual cookbook formulas. The band-pass has 0 dB gain at its centre.
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.7071);
  static Biquad HighPass(double hz, double q = 0.7071);
  static Biquad BandPass(double hz, double q);
  void SetBandPass(double hz, double q);
  void SetLowPass(double hz, double q = 0.7071);

  float Process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }

 private:
  void Set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// A sine oscillator at a fixed frequency: a rotating phasor, so a sample costs
// a few multiplications (the game renders millions of them at start-up).
class Osc {
 public:
  explicit Osc(double hz, double phase = 0.0)
      : cosStep_(std::cos(2.0 * kPi * hz / kRate)),
        sinStep_(std::sin(2.0 * kPi * hz / kRate)),
        re_(std::cos(2.0 * kPi * phase)),
        im_(std::sin(2.0 * kPi * phase)) {}
  float Next() {
    const double v = im_;
    const double re = re_ * cosStep_ - im_ * sinStep_;
    im_ = re_ * sinStep_ + im_ * cosStep_;
    re_ = re;
    return static_cast<float>(v);
  }

 private:
  double cosStep_, sinStep_;
  double re_, im_;
};

// A linear rise over `attack` seconds, then an exponential fall with time
// constant `decay`; sample by sample (what AttackDecay gives, without exp()).
class Env {
 public:
  Env(double attack, double decay)
      : attackFrames_(std::max<double>(1.0, attack * kRate)),
        factor_(std::exp(-1.0 / (decay * kRate))) {}
  float Next() {
    if (i_ < attackFrames_) {
      const double v = i_ / attackFrames_;
      i_ += 1.0;
      return static_cast<float>(v);
    }
    const double v = level_;
    level_ *= factor_;
    return static_cast<float>(v);
  }

 private:
  double attackFrames_;
  double factor_;
  double i_ = 0.0;
  double level_ = 1.0;
};

// Exponential decay with a short linear attack: 0 before `start`.
inline float AttackDecay(double t, double attack, double decay) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Scales the samples so that the loudest one has magnitude `peak`.
void Normalize(std::vector<float>& samples, float peak);

// `samples` holds `loopFrames` + M frames of a sound whose modulations repeat
// every `loopFrames`. Folds the extra M frames over the start with an
// equal-power crossfade, so the result (exactly `loopFrames` long) wraps from
// its last sample into its first without a seam.
void FoldLoop(std::vector<float>& samples, std::size_t loopFrames);

// Adds `grain` into a loop buffer starting at `start`, wrapping past the end.
void AddWrapped(std::vector<float>& loop, std::size_t start, const std::vector<float>& grain);

// Fades the first and last `frames` samples in and out (one-shots end at zero).
void FadeEdges(std::vector<float>& samples, std::size_t fadeIn, std::size_t fadeOut);

// 16-bit clip from float samples in -1..1 (rounded, clamped).
std::shared_ptr<AudioClip> MakeClip(std::string name, int channels,
                                    const std::vector<float>& samples);

}  // namespace cw::content::sounds
