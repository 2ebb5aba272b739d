#pragma once
// The game's sound player. Three shared channels on the "SoundHolder" object
// (one-shot effects, one looping effect, background music), positioned
// one-off sounds on objects of their own, the clip table looked up by `Sound`,
// and the global mute switch, which is kept in the settings record.
//
// One-shots each keep their own volume: a new one-shot never changes the
// volume of one still sounding. The positioned sounds follow the mute switch
// like the channels do.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"

namespace cw {

class AudioSource;
class GameObject;

namespace qel::audio {

class Manager {
 public:
  enum class Sound {
    Button = 0,
    DecorationsShake = 1,
    LighterSet = 2,
    LighterOn = 3,
    WickOnFire = 4,
    Popit = 5,
    CreatingMoldInTheSand = 6,
    Splash = 7,
    WaxPouring = 8,
    EndLevelButton = 9,
    LighterGasSet = 10,
    LighterGasOn = 11,
    ButtonLight = 12,
    Background = 13,
    Star = 14,
    BigStar = 15,
    BurningCandle = 16,
    Confetti = 17,
  };
  static constexpr int kSoundCount = 18;

  struct SoundAudioClip {
    Sound sound = Sound::Button;
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
  };

  // Volume of the music channel until a table entry sets it.
  static constexpr float kBackgroundDefaultVolume = 0.05f;
  // Reach of a positioned sound, in world units.
  static constexpr float kPositionedMaxDistance = 100.0f;

  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;
  ~Manager();

  // Created on first use: takes the mute switch from the settings record and
  // makes the holder object (which survives scene loads).
  static Manager& Instance();
  // Drops the manager with its holder and channels, and forgets the mute switch;
  // the next Instance() builds a fresh one from the stored settings (app
  // shutdown, tests).
  static void DestroyInstance();
  static bool HasInstance() noexcept { return static_cast<bool>(_instance); }

  static bool IsMute() noexcept { return isMute; }
  // Stores the switch in the settings record and mutes or unmutes everything
  // that exists at once (what plays goes on, silently).
  static void SetIsMute(bool value);

  // One-shot effect.
  void PlaySound(Sound sound);
  // One-off effect at a point: its own object, destroyed after the clip.
  void PlaySound(Sound sound, Vec3 position);
  // Starts or stops the one looping effect (starting replaces the previous loop).
  void PlaySoundLoop(Sound sound, bool startStop);
  // Starts (or continues) or pauses the music.
  void PlayBackgroundSound(Sound sound, bool startStop);
  // Pauses the music and stops the one-shot and loop channels.
  void Reset();

  // The first table entry for `sound`; none (and an error logged) when there is none.
  const SoundAudioClip* GetAudioClip(Sound sound) const;

  // The clip table. A new manager takes the default source's table (the
  // content's synthesised set, installed at start-up); empty without one.
  void SetSoundTable(std::vector<SoundAudioClip> table) { table_ = std::move(table); }
  using SoundTableSource = std::vector<SoundAudioClip> (*)();
  static void SetDefaultSoundTableSource(SoundTableSource source) noexcept;
  const std::vector<SoundAudioClip>& soundTable() const noexcept { return table_; }

  // The channels; null until first used (or after their holder went away).
  static AudioSource* backgroundAudioSource() { return background_.get(); }
  static AudioSource* oneShotAudioSource() { return oneShot_.get(); }
  static AudioSource* loopAudioSource() { return loop_.get(); }
  GameObject* holder() const { return holder_.get(); }

 private:
  Manager();

  GameObject* Holder();
  AudioSource* Channel(Ref<AudioSource>& slot, int priority, bool loop, float volume);
  static void ApplyMute();

  static std::unique_ptr<Manager> _instance;
  static bool isMute;
  static Ref<AudioSource> background_;
  static Ref<AudioSource> oneShot_;
  static Ref<AudioSource> loop_;

  Ref<GameObject> holder_;
  std::vector<SoundAudioClip> table_;
  std::vector<Ref<AudioSource>> positioned_;
};

// "Button", "DecorationsShake", ...
std::string_view SoundName(Manager::Sound sound);

}  // namespace qel::audio

}  // namespace cw
