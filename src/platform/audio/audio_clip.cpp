/*
 * Builds clips from interleaved samples, either float or 16-bit, and reads them back as floats.
 * Both Create overloads validate the shape, construct the clip and then move the samples into the
 * vector matching its format; the other vector stays empty. The readers choose the vector by
 * format_, so the two must agree.
 */
#include "platform/audio/audio_clip.h"

#include <atomic>
#include <stdexcept>

namespace cw {
namespace {

// The atomic increment gives clips created on different threads different ids, starting at 1.
std::uint64_t NextClipId() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1);
}

// The channel test must come first, as the remainder below would divide by zero for 0 channels.
// Stereo with 7 samples throws, 8 make 4 frames, and an empty list passes as 0 frames.
void CheckShape(const std::string& name, int channels, std::size_t sampleCount) {
  if (channels != 1 && channels != 2) {
    throw std::invalid_argument("AudioClip '" + name + "': " + std::to_string(channels) +
                                " channels (only mono or stereo)");
  }
  if (sampleCount % static_cast<std::size_t>(channels) != 0) {
    throw std::invalid_argument("AudioClip '" + name + "': " + std::to_string(sampleCount) +
                                " samples do not make whole stereo frames");
  }
}

}  // namespace

// Divides by channels, so CheckShape has to run before this.
AudioClip::AudioClip(std::string name, int channels, AudioSampleFormat format,
                     std::size_t sampleCount)
    : name_(std::move(name)),
      channels_(channels),
      format_(format),
      frames_(sampleCount / static_cast<std::size_t>(channels)),
      id_(NextClipId()) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels,
                                             std::vector<float> interleaved) {
  CheckShape(name, channels, interleaved.size());
  // The sample count is read here, before the vector is moved from on the next statement.
  std::shared_ptr<AudioClip> clip(
      new AudioClip(std::move(name), channels, AudioSampleFormat::Float32, interleaved.size()));
  clip->floatSamples_ = std::move(interleaved);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels,
                                             std::vector<std::int16_t> interleaved) {
  CheckShape(name, channels, interleaved.size());
  std::shared_ptr<AudioClip> clip(
      new AudioClip(std::move(name), channels, AudioSampleFormat::Int16, interleaved.size()));
  clip->intSamples_ = std::move(interleaved);
  return clip;
}

// Only one vector is filled, so the sum is its size: 1000 stereo frames of 16-bit samples give
// 2000 x 2 = 4000 bytes.
std::size_t AudioClip::byteSize() const noexcept {
  return floatSamples_.size() * sizeof(float) + intSamples_.size() * sizeof(std::int16_t);
}

// Frame 3, channel 1 of a stereo clip is sample 3 x 2 + 1 = 7. Nothing is range-checked; the
// caller keeps frame and channel within the clip.
float AudioClip::GetSample(std::size_t frame, int channel) const noexcept {
  const std::size_t i =
      frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel);
  if (format_ == AudioSampleFormat::Float32) return floatSamples_[i];
  // Maps -32768 to -1 and 16384 to 0.5; the largest value, 32767, stays just below 1.
  return static_cast<float>(intSamples_[i]) / 32768.0f;
}

// Returns a copy the caller may change freely, on the same scale as GetSample.
std::vector<float> AudioClip::GetData() const {
  if (format_ == AudioSampleFormat::Float32) return floatSamples_;
  std::vector<float> out(intSamples_.size());
  for (std::size_t i = 0; i < intSamples_.size(); ++i) {
    out[i] = static_cast<float>(intSamples_[i]) / 32768.0f;
  }
  return out;
}

}  // namespace cw
