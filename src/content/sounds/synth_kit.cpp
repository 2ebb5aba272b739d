/*
 * Computes the sine table, the filter coefficients and the passes that turn float samples into a
 * 16-bit clip. Loops are closed with FoldLoop or built from grains with AddWrapped, while
 * one-shots get FadeEdges. MakeClip comes last, since it clamps whatever exceeds full scale. The
 * passes work in place and keep no state between calls, whereas a Biquad carries its history from
 * sample to sample.
 */
#include "content/sounds/synth_kit.h"

#include <algorithm>
#include <array>

namespace cw::content::sounds {

const float* detail::SineTable() {
  static const std::array<float, kSineTableSize + 1> table = [] {
    std::array<float, kSineTableSize + 1> t{};
    for (int i = 0; i <= kSineTableSize; ++i) {
      t[static_cast<std::size_t>(i)] = static_cast<float>(std::sin(2.0 * kPi * i / kSineTableSize));
    }
    // The computed sine of a full turn is not exactly zero; the copy makes interpolation in the
    // last step end exactly on the table's first value.
    t[kSineTableSize] = t[0];
    return t;
  }();
  return table.data();
}

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Dividing by a0 here spares Process a division per sample. z1_ and z2_ stay untouched, so a
  // filter can be retuned mid-sound without losing its history.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::SetLowPass(double hz, double q) {
  // The cap at 0.45 of the sample rate keeps w below pi, so a high cutoff cannot make alpha zero
  // or negative.
  const double w = 2.0 * kPi * std::min(hz, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(double hz, double q) {
  const double w = 2.0 * kPi * std::min(hz, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::LowPass(double hz, double q) {
  Biquad f;
  f.SetLowPass(hz, q);
  return f;
}

Biquad Biquad::HighPass(double hz, double q) {
  Biquad f;
  const double w = 2.0 * kPi * std::min(hz, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  f.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  return f;
}

Biquad Biquad::BandPass(double hz, double q) {
  Biquad f;
  f.SetBandPass(hz, q);
  return f;
}

void Normalize(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence has no usable gain and would divide by zero.
  if (loudest <= 0.0f) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

void FoldLoop(std::vector<float>& samples, std::size_t loopFrames) {
  // Needs at least loopFrames samples, or this unsigned subtraction wraps to a huge count.
  const std::size_t extra = samples.size() - loopFrames;
  for (std::size_t i = 0; i < extra; ++i) {
    // Weight 0 at the seam (the tail carries on from the last frame), 1 where
    // the tail runs out.
    const double w = static_cast<double>(i) / static_cast<double>(extra);
    samples[i] = static_cast<float>(samples[i] * std::sin(w * kPi / 2) +
                                    samples[loopFrames + i] * std::cos(w * kPi / 2));
  }
  samples.resize(loopFrames);
}

void AddWrapped(std::vector<float>& loop, std::size_t start, const std::vector<float>& grain) {
  const std::size_t n = loop.size();
  // With a loop of 10 and start 8, a grain of 4 lands on 8, 9, 0 and 1.
  for (std::size_t i = 0; i < grain.size(); ++i) loop[(start + i) % n] += grain[i];
}

void FadeEdges(std::vector<float>& samples, std::size_t fadeIn, std::size_t fadeOut) {
  const std::size_t n = samples.size();
  fadeIn = std::min(fadeIn, n);
  fadeOut = std::min(fadeOut, n);
  for (std::size_t i = 0; i < fadeIn; ++i) {
    samples[i] *= static_cast<float>(i) / static_cast<float>(fadeIn);
  }
  for (std::size_t i = 0; i < fadeOut; ++i) {
    samples[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fadeOut);
  }
}

std::shared_ptr<AudioClip> MakeClip(std::string name, int channels,
                                    const std::vector<float>& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float v = std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f;
    // The cast drops the fraction, so half is added away from zero first: 0.5 gives 16383.5, then
    // 16384.
    pcm[i] = static_cast<std::int16_t>(v + (v >= 0.0f ? 0.5f : -0.5f));  // rounded
  }
  return AudioClip::Create(std::move(name), channels, std::move(pcm));
}

}  // namespace cw::content::sounds
