#pragma once
// The audio backend over SDL2_mixer. Each clip is converted once to the
// device's format and kept as a mixer chunk while the clip lives. When no sound
// device opens (no card, no server, no driver) it logs one warning and stays
// silent: the game runs on without sound.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"

struct Mix_Chunk;

namespace cw::sdl {

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend() = default;
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  std::string_view name() const override { return "sdl"; }
  bool Open(int channels) override;
  bool isOpen() const override { return open_; }
  void Play(int channel, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  void SetMasterMute(bool mute) override;
  void SetPaused(bool paused) override;

  // Clips converted and held for the device (for tests and diagnostics).
  std::size_t cachedChunkCount() const noexcept { return chunks_.size(); }

 private:
  struct Chunk {
    std::weak_ptr<const AudioClip> clip;
    std::vector<std::uint8_t> bytes;  // the chunk's sample data, in the device format
    Mix_Chunk* chunk = nullptr;
  };
  struct Channel {
    std::shared_ptr<const AudioClip> clip;  // keeps its chunk cached while assigned
    float volume = 1.0f;
    bool paused = false;
  };

  bool Valid(int channel) const noexcept {
    return open_ && channel >= 0 && channel < static_cast<int>(channels_.size());
  }
  Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
  void DropUnusedChunks();
  void ApplyVolume(int channel);
  void Close();

  bool open_ = false;
  bool sdlAudioInitialised_ = false;
  bool masterMute_ = false;
  bool paused_ = false;
  int deviceFrequency_ = 0;
  std::uint16_t deviceFormat_ = 0;
  int deviceChannels_ = 0;
  std::vector<Channel> channels_;
  std::unordered_map<std::uint64_t, Chunk> chunks_;
};

// Installs the SDL mixer as the game's audio backend. False when no device
// opened (one warning logged; the game then runs silent).
bool InstallAudio();

}  // namespace cw::sdl
