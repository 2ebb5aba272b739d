/*
 * Builds a table of audio manager entries by pairing each fixed row's sound with its clip and
 * volume, then lets the level kinds replace entries. Fetching a clip may render it on this thread
 * or wait for the preparing thread, so a call made before the clips are ready can be slow.
 */
#include "content/sounds/sound_table.h"

#include "content/sounds/sound_synth.h"
#include "levelflow/level_kind.h"

namespace cw {

std::vector<qel::audio::Manager::SoundAudioClip> DefaultSoundTable() {
  using S = qel::audio::Manager::Sound;
  using content::sounds::Clip;
  using C = content::sounds::SynthClip;
  struct Row {
    S sound;
    C clip;
    float volume;
  };
  static constexpr Row kRows[] = {
      {S::Button, C::UiClick, 0.8f},
      {S::DecorationsShake, C::ShakerRattle, 0.7f},
      {S::LighterSet, C::LighterClick, 0.8f},
      {S::LighterOn, C::FlameLoop, 0.6f},
      {S::WickOnFire, C::FlameLoop, 0.5f},
      {S::Popit, C::BubblePop, 0.8f},
      {S::CreatingMoldInTheSand, C::SandCrunchLoop, 0.7f},
      {S::Splash, C::Splash, 0.8f},
      {S::WaxPouring, C::PourLoop, 0.7f},
      {S::EndLevelButton, C::UiConfirm, 0.8f},
      {S::LighterGasSet, C::LighterClick, 0.8f},
      {S::LighterGasOn, C::GasHissLoop, 0.5f},
      {S::ButtonLight, C::UiClick, 0.6f},
      {S::Background, C::BackgroundTune, 0.35f},
      {S::Star, C::StarChime1, 0.8f},
      {S::BigStar, C::StarChime3, 0.9f},
      {S::BurningCandle, C::FlameLoop, 0.4f},
      {S::Confetti, C::ConfettiPop, 0.8f},
  };
  std::vector<qel::audio::Manager::SoundAudioClip> table;
  table.reserve(std::size(kRows));
  for (const Row& row : kRows) table.push_back({row.sound, Clip(row.clip), row.volume});
  // A kind may give its own clips for the sounds its levels play.
  for (const LevelKind* kind : LevelKinds::All()) {
    if (!kind->sounds) continue;
    for (qel::audio::Manager::SoundAudioClip& own : kind->sounds()) {
      for (auto& entry : table) {
        // Replaces the whole entry, volume included. A sound with no row above is ignored rather
        // than added, and when two kinds give the same sound, the later one in LevelKinds::All()
        // wins.
        if (entry.sound == own.sound) entry = own;
      }
    }
  }
  return table;
}

}  // namespace cw
