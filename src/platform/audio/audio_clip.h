#pragma once
// Sound data. A clip is PCM at 44100 Hz, mono or stereo (interleaved), kept as
// 32-bit float or 16-bit integer samples. Clips are made in code (the game
// synthesises its sounds at start-up) and shared: every source and channel
// that plays one holds the same shared_ptr.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace cw {

enum class AudioSampleFormat { Float32, Int16 };

class AudioClip {
 public:
  static constexpr int kFrequency = 44100;

  // `interleaved` holds frames of `channels` samples (1 or 2). Throws
  // std::invalid_argument for any other channel count or a partial last frame.
  static std::shared_ptr<AudioClip> Create(std::string name, int channels,
                                           std::vector<float> interleaved);
  static std::shared_ptr<AudioClip> Create(std::string name, int channels,
                                           std::vector<std::int16_t> interleaved);

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const noexcept { return name_; }
  int channels() const noexcept { return channels_; }
  int frequency() const noexcept { return kFrequency; }
  AudioSampleFormat format() const noexcept { return format_; }
  // Frames (samples per channel).
  std::size_t samples() const noexcept { return frames_; }
  // Seconds.
  float length() const noexcept {
    return static_cast<float>(frames_) / static_cast<float>(kFrequency);
  }
  // Bytes of sample data held.
  std::size_t byteSize() const noexcept;

  // The stored samples; the span of the other format is empty.
  std::span<const float> floatData() const noexcept { return floatSamples_; }
  std::span<const std::int16_t> int16Data() const noexcept { return intSamples_; }

  // One sample as a float in -1..1 (`frame` < samples(), `channel` < channels()).
  float GetSample(std::size_t frame, int channel) const noexcept;
  // Every sample as float, interleaved.
  std::vector<float> GetData() const;

  // Process-unique id (backends key their converted copies on it).
  std::uint64_t id() const noexcept { return id_; }

 private:
  AudioClip(std::string name, int channels, AudioSampleFormat format, std::size_t sampleCount);

  std::string name_;
  int channels_;
  AudioSampleFormat format_;
  std::size_t frames_;
  std::vector<float> floatSamples_;
  std::vector<std::int16_t> intSamples_;
  std::uint64_t id_;
};

}  // namespace cw
