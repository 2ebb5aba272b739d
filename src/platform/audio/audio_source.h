#pragma once
// A sound emitter on an object. It plays its own clip (Play/Stop/Pause) and
// any number of overlapping one-shots (PlayOneShot), each on a channel of its
// own, so every one-shot keeps the volume it was started with.
//
// Volume and mute apply at once to everything the source is playing: a muted
// source keeps playing silently, so unmuting brings back what is running now.
// Disabling or destroying the source stops it; with playOnAwake set, enabling
// it plays its clip.
//
// The spatial settings are kept for the game's scenes; the mixer plays every
// sound flat (and at its own pitch).

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/object.h"

namespace cw {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

class AudioSource : public Component {
  CW_COMPONENT(AudioSource)

 public:
  AudioSource() = default;
  // Copies the settings, not what is playing.
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource&) = delete;

  const std::shared_ptr<AudioClip>& clip() const noexcept { return clip_; }
  // Changing the clip stops the source's own clip (one-shots go on).
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const noexcept { return volume_; }
  // 0..1; applies to the playing clip and one-shots (a one-shot sounds at
  // volume × its scale).
  void SetVolume(float volume);
  bool mute() const noexcept { return mute_; }
  void SetMute(bool mute);
  bool loop() const noexcept { return loop_; }
  // Takes effect at the next Play.
  void SetLoop(bool loop) noexcept { loop_ = loop; }

  // Settings the mixer does not use.
  bool playOnAwake = true;
  int priority = 128;  // 0 (most important) .. 256
  float pitch = 1.0f;
  float spatialBlend = 0.0f;  // 0 flat .. 1 fully positional
  float maxDistance = 500.0f;
  AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
  float dopplerLevel = 1.0f;

  // Starts the clip from the beginning (restarts it when it plays).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // The clip or a one-shot is sounding (paused does not count).
  bool isPlaying() const;
  bool isPaused() const { return Audio::IsPaused(voice_); }

  // The channel of the source's own clip (empty when it never played).
  const AudioVoice& voice() const noexcept { return voice_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct OneShot {
    AudioVoice voice;
    float scale;
  };

  float Effective(float scale) const noexcept { return mute_ ? 0.0f : volume_ * scale; }
  void ApplyVolumes();
  void ForgetEndedOneShots();

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool mute_ = false;
  bool loop_ = false;
  AudioVoice voice_;
  std::vector<OneShot> oneShots_;
};

}  // namespace cw
