/*
 * Turns a component's clip, volume, mute and loop settings into calls on Audio voices. The
 * source's own clip runs on voice_, while each one-shot is kept in oneShots_ with its scale, so a
 * later volume or mute change can be worked out afresh for it. Disabling and destroying both end
 * in Stop, which forgets the handles.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

namespace cw {

CW_REGISTER_COMPONENT(AudioSource);

// voice_ and oneShots_ are left out, so the copy starts with no channels and cannot stop or pause
// the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      priority(other.priority),
      pitch(other.pitch),
      spatialBlend(other.spatialBlend),
      maxDistance(other.maxDistance),
      rolloffMode(other.rolloffMode),
      dopplerLevel(other.dopplerLevel),
      clip_(other.clip_),
      volume_(other.volume_),
      mute_(other.mute_),
      loop_(other.loop_) {}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  Audio::Stop(voice_);
  voice_ = {};
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolumes();
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  ApplyVolumes();
}

// Recomputes each level from the current settings: at volume 0.5 a one-shot of scale 0.8 is set to
// 0.4, or to 0 when muted.
void AudioSource::ApplyVolumes() {
  Audio::SetVolume(voice_, Effective(1.0f));
  ForgetEndedOneShots();
  for (const OneShot& shot : oneShots_) Audio::SetVolume(shot.voice, Effective(shot.scale));
}

// A paused one-shot is not playing but must stay listed, or UnPause could no longer reach it.
void AudioSource::ForgetEndedOneShots() {
  std::erase_if(oneShots_, [](const OneShot& shot) {
    return !Audio::IsPlaying(shot.voice) && !Audio::IsPaused(shot.voice);
  });
}

void AudioSource::Play() {
  Audio::Stop(voice_);
  voice_ = Audio::Play(clip_, Effective(1.0f), loop_);
}

void AudioSource::Stop() {
  Audio::Stop(voice_);
  voice_ = {};
  for (const OneShot& shot : oneShots_) Audio::Stop(shot.voice);
  oneShots_.clear();
}

void AudioSource::Pause() {
  Audio::Pause(voice_);
  for (const OneShot& shot : oneShots_) Audio::Pause(shot.voice);
}

void AudioSource::UnPause() {
  Audio::Resume(voice_);
  for (const OneShot& shot : oneShots_) Audio::Resume(shot.voice);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip) return;
  // Pruning before each start keeps finished one-shots from piling up in the list.
  ForgetEndedOneShots();
  const float scale = std::max(volumeScale, 0.0f);
  const AudioVoice voice = Audio::Play(clip, Effective(scale), false);
  if (voice.valid()) oneShots_.push_back(OneShot{voice, scale});
}

bool AudioSource::isPlaying() const {
  if (Audio::IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [](const OneShot& shot) { return Audio::IsPlaying(shot.voice); });
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::OnDestroy() {
  Stop();
}

}  // namespace cw
