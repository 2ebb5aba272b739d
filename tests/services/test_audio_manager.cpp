/*
 * Runs the audio manager against a backend that records its calls, so a test can check which clip
 * went to which channel, at what volume and whether looped. A test either uses the default sound
 * table or installs a small one, drives the manager, then reads recorded events and live channel
 * state. The manager, its channel sources and the mute flag are reached through statics, so the
 * fixture destroys the manager before and after each test. The mute tests also follow the flag
 * into the settings record, which the haptics switch shares.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/sounds/sound_synth.h"
#include "content/sounds/sound_table.h"
#include "framework/saving/save_utility.h"
#include "platform/audio/audio_source.h"
#include "platform/headless/null_audio.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;
using Sound = qel::audio::Manager::Sound;

// Asks the save helper on each call, so a test compares the stored record with the static flags
// instead of checking a flag against itself.
qel::saving::SettingsSaveData Stored() {
  return qel::saving::SettingsSaveHelper::GetSettingsSaveData();
}

// Makes a mono clip of constant samples. Only its name and length matter: the name identifies it
// in recorded events, and the length decides when it ends. At 30 frames a second a 0.3 s clip
// lasts 9 frames.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds) {
  const auto frames = static_cast<std::size_t>(seconds * AudioClip::kFrequency);
  return AudioClip::Create(name, 1, std::vector<std::int16_t>(frames, 1000));
}

class AudioManagerTest : public WorldTest {
 protected:
  // The WorldTest base is built first, then the backend is installed, and only then is a leftover
  // manager dropped. The next Instance() call therefore creates its manager with both the world
  // and the recording backend in place.
  AudioManagerTest() : null_(NullAudioBackend::Install()) {
    qel::audio::Manager::DestroyInstance();
    // A test that never calls SetSoundTable plays from this table.
    qel::audio::Manager::SetDefaultSoundTableSource(&DefaultSoundTable);
  }
  // This body runs before the WorldTest destructor, so the manager goes while the world still
  // exists. The backend is removed last, because the manager's sources may still be using it until
  // then.
  ~AudioManagerTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
  }

  // Looks the manager up on every call instead of keeping a reference, since some tests destroy it
  // halfway. A bare `manager();` statement in a test is there to create it.
  qel::audio::Manager& manager() { return qel::audio::Manager::Instance(); }
  // Returns a snapshot of the plays so far. Sounds started later appear only in a new call, which
  // is why the tests call it again after each action.
  std::vector<NullAudioEvent> Plays() const { return null_.EventsOf(NullAudioOp::Play); }
  // A small table with clips of known names, lengths and volumes.
  void UseTestTable() {
    // All six volumes differ, so a volume check also shows which entry was used. The lengths are
    // chosen against the frame counts in the tests; shortening one can end a sound before its
    // assertion.
    manager().SetSoundTable({
        {Sound::Button, Tone("click", 0.2), 0.2f},
        {Sound::Star, Tone("chime", 0.5), 1.0f},
        {Sound::WaxPouring, Tone("pour", 1.0), 0.7f},
        {Sound::LighterGasOn, Tone("gas", 1.0), 0.5f},
        {Sound::Background, Tone("tune", 2.0), 0.35f},
        {Sound::Splash, Tone("splash", 0.3), 0.8f},
    });
  }

  // Refers to the installed backend; the fixture does not own it.
  NullAudioBackend& null_;
};

// The channel each Sound is meant for.
enum class Kind { OneShot, Loop, Background };

// Takes each listed sound through the default table in three steps: the entry must be usable, its
// clip must be made to loop or not as the channel needs, and playing it must record exactly one
// matching event.
TEST_F(AudioManagerTest, EverySoundHasAClipMadeForItsChannel) {
  const std::vector<std::pair<Sound, Kind>> kinds = {
      {Sound::Button, Kind::OneShot},
      {Sound::DecorationsShake, Kind::OneShot},
      {Sound::LighterSet, Kind::OneShot},
      {Sound::LighterOn, Kind::Loop},
      {Sound::WickOnFire, Kind::Loop},
      {Sound::Popit, Kind::OneShot},
      {Sound::CreatingMoldInTheSand, Kind::Loop},
      {Sound::Splash, Kind::OneShot},
      {Sound::WaxPouring, Kind::Loop},
      {Sound::EndLevelButton, Kind::OneShot},
      {Sound::LighterGasSet, Kind::OneShot},
      {Sound::LighterGasOn, Kind::Loop},
      {Sound::ButtonLight, Kind::OneShot},
      {Sound::Background, Kind::Background},
      {Sound::Star, Kind::OneShot},
      {Sound::BigStar, Kind::OneShot},
      {Sound::BurningCandle, Kind::Loop},
      {Sound::Confetti, Kind::OneShot},
  };
  // Ties the list to the manager's own count, so a newly counted sound without a row here stops
  // the test instead of going unchecked.
  ASSERT_EQ(kinds.size(), static_cast<std::size_t>(qel::audio::Manager::kSoundCount));
  for (const auto& [sound, kind] : kinds) {
    SCOPED_TRACE(std::string(SoundName(sound)));
    const auto* entry = manager().GetAudioClip(sound);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->clip);
    EXPECT_GT(entry->volume, 0.0f);
    EXPECT_LE(entry->volume, 1.0f);
    // Finds the synthesised clip by pointer, not by name, so the table must hold the very object
    // that Clip() returns. A clip from elsewhere leaves this false, which then fails for a loop or
    // the background.
    bool madeToLoop = false;
    for (std::size_t i = 0; i < content::sounds::kSynthClipCount; ++i) {
      const auto id = static_cast<content::sounds::SynthClip>(i);
      if (content::sounds::Clip(id) == entry->clip) madeToLoop = content::sounds::IsLoop(id);
    }
    EXPECT_EQ(madeToLoop, kind != Kind::OneShot);

    // Earlier rows' events are dropped so that plays[0] belongs to this sound. The Reset at the
    // end of the row stops its effect, so the next loop does not meet an occupied channel.
    null_.ClearEvents();
    switch (kind) {
      case Kind::OneShot:
        manager().PlaySound(sound);
        break;
      case Kind::Loop:
        manager().PlaySoundLoop(sound, true);
        break;
      case Kind::Background:
        manager().PlayBackgroundSound(sound, true);
        break;
    }
    const auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, entry->clip->name());
    EXPECT_FLOAT_EQ(plays[0].volume, entry->volume);
    EXPECT_EQ(plays[0].loop, kind != Kind::OneShot);
    manager().Reset();
  }
  EXPECT_FALSE(Logged(LogLevel::Error, "not found"));
}

// No frame runs here, so none of the clips can end. Neighbouring plays are compared for different
// channels, and the count of three active channels shows that the first and third click do not
// share one either.
TEST_F(AudioManagerTest, OneShotsKeepTheVolumeTheyStartedWith) {
  UseTestTable();
  manager().PlaySound(Sound::Button);
  manager().PlaySound(Sound::Star);
  manager().PlaySound(Sound::Button);
  const auto plays = Plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_NE(plays[0].channel, plays[1].channel);
  EXPECT_NE(plays[1].channel, plays[2].channel);
  // The quiet click is still quiet after the loud chime started, and both play.
  EXPECT_FLOAT_EQ(null_.ChannelVolume(plays[0].channel), 0.2f);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(plays[1].channel), 1.0f);
  EXPECT_EQ(null_.PlayingClip(plays[0].channel), "click");
  EXPECT_EQ(null_.PlayingClip(plays[1].channel), "chime");
  EXPECT_EQ(null_.ActiveChannelCount(), 3);
}

// 45 frames are 1.5 s against a pour of 1.0 s, so a clip that did not loop would be over and the
// second call would have to start it again. The play count staying at 1 rules that out.
TEST_F(AudioManagerTest, TheLoopChannelHoldsOneLoop) {
  UseTestTable();
  manager().PlaySoundLoop(Sound::WaxPouring, true);
  Frames(45);                                        // past the clip's length
  manager().PlaySoundLoop(Sound::WaxPouring, true);  // carries on, no restart
  EXPECT_EQ(Plays().size(), 1u);
  const int channel = Plays()[0].channel;
  EXPECT_EQ(null_.PlayingClip(channel), "pour");

  manager().PlaySoundLoop(Sound::LighterGasOn, true);  // replaces the pour
  // One active channel, not two, shows that the pour was stopped when the gas took its place.
  EXPECT_EQ(null_.ActiveChannelCount(), 1);
  EXPECT_EQ(Plays().back().clip, "gas");
  EXPECT_TRUE(Plays().back().loop);

  // Stopping with another sound stops the loop channel, which now holds that clip.
  manager().PlaySoundLoop(Sound::WaxPouring, false);
  EXPECT_EQ(null_.ActiveChannelCount(), 0);
  ASSERT_NE(qel::audio::Manager::loopAudioSource(), nullptr);
  EXPECT_EQ(qel::audio::Manager::loopAudioSource()->clip()->name(), "pour");
  EXPECT_FALSE(qel::audio::Manager::loopAudioSource()->isPlaying());
}

// Follows one music channel through play, pause and resume. The counts of Play and Resume events
// tell continuing from restarting, which the playing clip alone could not.
TEST_F(AudioManagerTest, MusicPausesAndContinues) {
  UseTestTable();
  manager().PlayBackgroundSound(Sound::Background, true);
  ASSERT_EQ(Plays().size(), 1u);
  const int channel = Plays()[0].channel;
  EXPECT_TRUE(Plays()[0].loop);
  EXPECT_FLOAT_EQ(Plays()[0].volume, 0.35f);  // the table's volume replaces the default

  // Pausing keeps the channel, so the number saved above still names the music after the resume.
  manager().PlayBackgroundSound(Sound::Background, false);
  EXPECT_TRUE(null_.ChannelPaused(channel));
  Frames(10);
  manager().PlayBackgroundSound(Sound::Background, true);
  EXPECT_EQ(Plays().size(), 1u);  // continued, not started again
  EXPECT_EQ(null_.EventsOf(NullAudioOp::Resume).size(), 1u);
  EXPECT_EQ(null_.PlayingClip(channel), "tune");
  manager().PlayBackgroundSound(Sound::Background, true);  // already playing: nothing
  EXPECT_EQ(Plays().size(), 1u);
}

// Three channels are started and Reset leaves one, since a paused channel still counts as active.
// Asking for the music again must then bring it back to playing.
TEST_F(AudioManagerTest, ResetPausesMusicAndStopsEffects) {
  UseTestTable();
  manager().PlayBackgroundSound(Sound::Background, true);
  manager().PlaySoundLoop(Sound::WaxPouring, true);
  manager().PlaySound(Sound::Star);
  manager().Reset();
  EXPECT_EQ(null_.ActiveChannelCount(), 1);  // only the paused music is left
  EXPECT_TRUE(qel::audio::Manager::backgroundAudioSource()->isPaused());
  manager().PlayBackgroundSound(Sound::Background, true);
  EXPECT_TRUE(qel::audio::Manager::backgroundAudioSource()->isPlaying());
}

// Mute has to act on top of each source's volume without overwriting it, or 0.7 and 1.0 could not
// return afterwards. No frames run in between: the chime lasts only 0.5 s and must still hold its
// channel at the unmute.
TEST_F(AudioManagerTest, MuteSilencesWhatPlaysAndIsStoredEachTime) {
  UseTestTable();
  manager().PlaySoundLoop(Sound::WaxPouring, true);
  manager().PlaySound(Sound::Star);
  const int loopChannel = Plays()[0].channel;
  const int shotChannel = Plays()[1].channel;

  qel::audio::Manager::SetIsMute(true);
  EXPECT_TRUE(Stored().isMute);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(loopChannel), 0.0f);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(shotChannel), 0.0f);
  EXPECT_EQ(null_.PlayingClip(loopChannel), "pour");  // goes on silently
  // A sound started while muted still gets a Play event, at volume 0, so muting does not suppress
  // the request.
  manager().PlaySound(Sound::Button);
  EXPECT_FLOAT_EQ(Plays().back().volume, 0.0f);

  qel::audio::Manager::SetIsMute(false);
  EXPECT_FALSE(Stored().isMute);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(loopChannel), 0.7f);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(shotChannel), 1.0f);
  EXPECT_FALSE(qel::audio::Manager::IsMute());
}

// Separates the flag in memory from the stored one: destroying the manager clears the first, and
// creating a new manager loads the second.
TEST_F(AudioManagerTest, MuteSurvivesARestartOfTheManager) {
  manager();
  qel::audio::Manager::SetIsMute(true);
  qel::audio::Manager::DestroyInstance();
  Frames(1);
  EXPECT_FALSE(qel::audio::Manager::IsMute());  // forgotten with the manager...

  UseTestTable();  // ...and read back by the new one
  EXPECT_TRUE(qel::audio::Manager::IsMute());
  manager().PlaySoundLoop(Sound::WaxPouring, true);
  EXPECT_FLOAT_EQ(Plays().back().volume, 0.0f);
  ASSERT_NE(qel::audio::Manager::loopAudioSource(), nullptr);
  EXPECT_TRUE(qel::audio::Manager::loopAudioSource()->mute());

  // Repeats the restart with the switch off. Had the earlier true stayed in the record, the new
  // manager would read it back and the last check would fail.
  qel::audio::Manager::SetIsMute(false);
  qel::audio::Manager::DestroyInstance();
  manager();
  EXPECT_FALSE(qel::audio::Manager::IsMute());
}

// Mute and haptics are two fields of one record with separate writers, so a writer that saved only
// what it knows would reset the other field. Each save is followed by a check of both.
TEST_F(AudioManagerTest, MuteAndHapticsWritersKeepEachOthersSwitch) {
  manager();
  Vibration::Instance();
  Vibration::isHapticsActive = true;
  Vibration::Apply();
  qel::audio::Manager::SetIsMute(true);
  EXPECT_TRUE(Stored().hapticsOn);
  EXPECT_TRUE(Stored().isMute);

  Vibration::isHapticsActive = false;
  Vibration::SaveHapticValues();
  EXPECT_TRUE(Stored().isMute);
  EXPECT_FALSE(Stored().hapticsOn);

  // Each writer reads the record as it is now, not as it was when it started.
  qel::saving::SettingsSaveData other = Stored();
  // The haptics flag in memory is still false at this point. The true expected after the next mute
  // change can therefore come only from the record as just saved.
  other.hapticsOn = true;
  qel::saving::SettingsSaveHelper::SaveSettingsSaveData(other);
  qel::audio::Manager::SetIsMute(false);
  EXPECT_TRUE(Stored().hapticsOn);
  EXPECT_FALSE(Stored().isMute);
}

TEST_F(AudioManagerTest, ASettingsRecordThatCannotBeReadLeavesTheSwitchesInMemory) {
  // A folder where the record should be: nothing can read or replace it.
  const auto record =
      dataDir() / "data" /
      (qel::saving::SavingManager::FileName<qel::saving::SettingsSaveData>() + ".save");
  // The inner folder keeps the record's path from being an empty directory, which a plain remove
  // could delete.
  std::filesystem::create_directories(record / "inside");

  manager();
  EXPECT_FALSE(qel::audio::Manager::IsMute());
  qel::audio::Manager::SetIsMute(true);
  // The switch changes in memory even though saving it fails.
  EXPECT_TRUE(qel::audio::Manager::IsMute());
  Vibration::Instance();
  Vibration::isHapticsActive = true;
  Vibration::Apply();
  EXPECT_TRUE(Logged(LogLevel::Error, "cannot read"));
  EXPECT_TRUE(Logged(LogLevel::Error, "not replacing"));
  // The folder surviving both writers confirms the logged refusal to replace it.
  EXPECT_TRUE(std::filesystem::is_directory(record / "inside"));
}

// Covers all four ways of starting a sound with an empty table. That no "Sound" object exists
// afterwards shows the positioned call creates nothing for a missing entry.
TEST_F(AudioManagerTest, ASoundMissingFromTheTableIsReportedAndPlaysNothing) {
  manager().SetSoundTable({});
  manager().PlaySound(Sound::Splash);
  manager().PlaySound(Sound::Splash, Vec3(0, 0, 0));
  manager().PlaySoundLoop(Sound::WaxPouring, true);
  manager().PlayBackgroundSound(Sound::Background, true);
  EXPECT_TRUE(Plays().empty());
  EXPECT_TRUE(Logged(LogLevel::Error, "Sound Splash not found!"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Sound WaxPouring not found!"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Sound Background not found!"));
  EXPECT_EQ(FindGameObject("Sound"), nullptr);
}

TEST_F(AudioManagerTest, PositionedSoundsLiveForTheirClipAndFollowMute) {
  UseTestTable();
  manager().PlaySound(Sound::Splash, Vec3(1, 2, 3));
  // Positioned sounds share this object name, so the lookup is made while only one exists. At the
  // end, finding none proves that both are gone. Both raw pointers are invalid once the clip has
  // ended.
  GameObject* object = FindGameObject("Sound");
  ASSERT_NE(object, nullptr);
  EXPECT_TRUE(VecEquals(object->transform().position(), Vec3(1, 2, 3)));
  auto* source = object->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->spatialBlend, 1.0f);
  EXPECT_FLOAT_EQ(source->maxDistance, 100.0f);
  EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Linear);
  EXPECT_FLOAT_EQ(source->dopplerLevel, 0.0f);
  EXPECT_FLOAT_EQ(Plays().back().volume, 0.8f);

  // The mute must reach a source that is already playing on its own object, outside the manager's
  // three channels.
  qel::audio::Manager::SetIsMute(true);
  EXPECT_TRUE(source->mute());
  manager().PlaySound(Sound::Splash, Vec3(0, 0, 0));  // a new one starts muted
  EXPECT_FLOAT_EQ(Plays().back().volume, 0.0f);
  EXPECT_EQ(null_.ActiveChannelCount(), 2);

  Frames(12);  // 0.4 s: both 0.3 s splashes are over and their objects gone
  EXPECT_EQ(FindGameObject("Sound"), nullptr);
  EXPECT_EQ(null_.ActiveChannelCount(), 0);
}

// Loads no scene: belonging to the persistent scene stands for surviving a load. One sound is
// played on each channel before the sources are counted.
TEST_F(AudioManagerTest, ChannelsLiveOnAHolderThatSurvivesSceneLoads) {
  UseTestTable();
  manager().PlaySound(Sound::Button);
  manager().PlaySoundLoop(Sound::WaxPouring, true);
  manager().PlayBackgroundSound(Sound::Background, true);
  GameObject* holder = manager().holder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "SoundHolder");
  EXPECT_EQ(holder->scene(), &world().persistentScene());
  EXPECT_EQ(holder->GetComponents<AudioSource>().size(), 3u);
  EXPECT_EQ(qel::audio::Manager::oneShotAudioSource()->priority, 10);
  EXPECT_EQ(qel::audio::Manager::loopAudioSource()->priority, 1);
  EXPECT_EQ(qel::audio::Manager::backgroundAudioSource()->priority, 0);
}

}  // namespace
}  // namespace cw
