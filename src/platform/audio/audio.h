#pragma once
// Sound output. Game code plays clips through AudioSource components
// (platform/audio_source.h), which reach the current backend through the
// static front `Audio`. The front owns a fixed set of mixing channels: every
// play takes a free channel and gets back a voice handle (channel plus play
// serial), so two overlapping sounds never share a channel's volume, and a
// handle whose channel was since reused for another play does nothing.
//
// The backend is the device: the SDL mixer in the app, the recording null
// backend (platform/headless/null_audio.h) in headless runs and tests, which is
// also what runs until the app installs another one.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"

namespace cw {

// The device side. Channels are numbered 0..channels-1 as passed to Open.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual std::string_view name() const = 0;
  // Opens the device with `channels` mixing channels. False when no device
  // could be opened: the backend then stays silent and every call does nothing.
  virtual bool Open(int channels) = 0;
  virtual bool isOpen() const = 0;

  // Starts `clip` on `channel` from its beginning, replacing what was there.
  // `volume` is 0..1.
  virtual void Play(int channel, const std::shared_ptr<const AudioClip>& clip, float volume,
                    bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void Pause(int channel) = 0;
  virtual void Resume(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  // True while the channel holds a sound that has not ended (paused counts).
  virtual bool IsPlaying(int channel) const = 0;

  // Silences (or pauses) every channel without forgetting their state.
  virtual void SetMasterMute(bool mute) = 0;
  virtual void SetPaused(bool paused) = 0;
};

// One play of one clip. Empty when nothing was played.
struct AudioVoice {
  int channel = -1;
  std::uint64_t serial = 0;
  bool valid() const noexcept { return channel >= 0; }
};

class Audio {
 public:
  static constexpr int kChannels = 32;

  // Installs a backend and opens it; nullptr installs the null backend. The
  // previous backend is closed and every voice of it ends.
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& backend();

  // Plays on a free channel. When every channel is busy the oldest one-shot is
  // cut (or the oldest sound when all are loops). Empty voice for no clip.
  static AudioVoice Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop);
  // The operations below act only while the voice still owns its channel.
  static void Stop(const AudioVoice& voice);
  static void Pause(const AudioVoice& voice);
  static void Resume(const AudioVoice& voice);
  static void SetVolume(const AudioVoice& voice, float volume);
  // Sounding now (not paused, not ended, not replaced).
  static bool IsPlaying(const AudioVoice& voice);
  static bool IsPaused(const AudioVoice& voice);
  static void StopAll();

  // Whole-game switches (app focus, system mute); independent of source mutes.
  static void SetMasterMute(bool mute);
  static bool masterMute();
  static void SetPaused(bool paused);
  static bool paused();
};

}  // namespace cw
