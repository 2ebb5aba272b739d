#pragma once
// The audio backend of headless runs and tests: plays nothing, records every
// call (clip name, volume, loop, channel) and follows each channel's playback
// position on the frame clock, so a one-shot reads as ended once its length has
// passed in game frames and a paused channel keeps its place.

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio.h"

namespace cw {

enum class NullAudioOp { Play, Stop, Pause, Resume, SetVolume };

struct NullAudioEvent {
  NullAudioOp op;
  int channel;
  std::string clip;  // the channel's clip name at the time of the call (empty when none)
  float volume;      // the channel's volume after the call
  bool loop;
};

class NullAudioBackend final : public AudioBackend {
 public:
  // Seconds; the default reads the current frame's unscaled time.
  using ClockFn = std::function<double()>;

  explicit NullAudioBackend(ClockFn clock = {});

  // Installs a fresh null backend in the Audio front and returns it.
  static NullAudioBackend& Install();

  std::string_view name() const override { return "null"; }
  bool Open(int channels) override;
  bool isOpen() const override { return open_; }
  void Play(int channel, const std::shared_ptr<const AudioClip>& clip, float volume,
            bool loop) override;
  void Stop(int channel) override;
  void Pause(int channel) override;
  void Resume(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  void SetMasterMute(bool mute) override { masterMute_ = mute; }
  void SetPaused(bool paused) override;

  // --- inspection -------------------------------------------------------------
  const std::vector<NullAudioEvent>& events() const noexcept { return events_; }
  std::vector<NullAudioEvent> EventsOf(NullAudioOp op) const;
  void ClearEvents() { events_.clear(); }

  // The clip sounding on the channel now (not paused, not ended), or empty.
  std::string PlayingClip(int channel) const;
  // Channels whose sound has not ended (paused ones included).
  int ActiveChannelCount() const;
  float ChannelVolume(int channel) const;
  bool ChannelPaused(int channel) const;
  bool masterMute() const noexcept { return masterMute_; }
  bool paused() const noexcept { return paused_; }

 private:
  struct Channel {
    std::shared_ptr<const AudioClip> clip;
    float volume = 0.0f;
    bool loop = false;
    bool paused = false;
    double position = 0.0;  // seconds played before runningSince
    double runningSince = 0.0;
  };

  bool Valid(int channel) const noexcept {
    return channel >= 0 && channel < static_cast<int>(channels_.size());
  }
  bool Running(const Channel& c) const noexcept { return !c.paused && !paused_; }
  double Position(const Channel& c) const;
  void Freeze(Channel& c);  // folds the running time into position
  void Record(NullAudioOp op, int channel);

  ClockFn clock_;
  bool open_ = false;
  bool masterMute_ = false;
  bool paused_ = false;
  std::vector<Channel> channels_;
  std::vector<NullAudioEvent> events_;
};

}  // namespace cw
