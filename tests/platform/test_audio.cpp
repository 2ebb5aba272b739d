/*
 * Checks sound playback from clip data up through the static Audio front and AudioSource, and then
 * on the real SDL mixer. The front and source tests run on a null backend that records plays and
 * volumes, and whose clips run out as the fixture steps time by 1/30 s a frame, so clip lengths
 * are chosen against frame counts. Audio keeps its backend in static state, so both fixtures clear
 * it in their destructors and a test has to install its own before playing anything.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "support/scoped_env.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/headless/null_audio.h"
#include "platform/sdl/sdl_audio.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// A mono clip of `seconds` of a quiet constant level.
std::shared_ptr<AudioClip> Tone(const std::string& name, double seconds) {
  // The cast drops any fraction of a frame; 1.0 s gives 44100 frames.
  const auto frames = static_cast<std::size_t>(seconds * AudioClip::kFrequency);
  return AudioClip::Create(name, 1, std::vector<std::int16_t>(frames, 1000));
}

// --- clips --------------------------------------------------------------------------

TEST(AudioClipTest, ShapeLengthAndSamples) {
  // Samples are interleaved: frame 0 is (0.5, -0.25) and frame 1 is (1.0, 0.0). samples() counts
  // frames, so four values in two channels give 2, and GetSample takes the frame first, then the
  // channel.
  auto stereo = AudioClip::Create("s", 2, std::vector<float>{0.5f, -0.25f, 1.0f, 0.0f});
  EXPECT_EQ(stereo->samples(), 2u);
  EXPECT_EQ(stereo->channels(), 2);
  EXPECT_FLOAT_EQ(stereo->GetSample(1, 0), 1.0f);
  EXPECT_FLOAT_EQ(stereo->GetSample(0, 1), -0.25f);

  auto pcm = AudioClip::Create("p", 1, std::vector<std::int16_t>(44100, -16384));
  EXPECT_FLOAT_EQ(pcm->length(), 1.0f);
  // 16-bit samples are read back as fractions of full scale: -16384 / 32768 = -0.5.
  EXPECT_FLOAT_EQ(pcm->GetSample(100, 0), -0.5f);
  EXPECT_EQ(pcm->byteSize(), 44100u * 2u);
  EXPECT_NE(pcm->id(), stereo->id());

  // Three values cannot fill whole stereo frames. The 12 values below do divide evenly by 6, so
  // there it is the channel count itself that is refused.
  EXPECT_THROW(AudioClip::Create("odd", 2, std::vector<float>(3)), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("surround", 6, std::vector<float>(12)), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("none", 0, std::vector<std::int16_t>{}), std::invalid_argument);
}

// --- the front's channels --------------------------------------------------------------

class AudioFrontTest : public WorldTest {
 protected:
  AudioFrontTest() : null_(NullAudioBackend::Install()) {}
  ~AudioFrontTest() override { Audio::SetBackend(nullptr); }
  // Refers to the backend installed by the constructor; once a test installs another one, it has
  // to use that one's reference instead.
  NullAudioBackend& null_;
};

TEST_F(AudioFrontTest, OverlappingPlaysTakeTheirOwnChannels) {
  auto a = Tone("a", 1.0), b = Tone("b", 1.0);
  const AudioVoice va = Audio::Play(a, 0.3f, false);
  const AudioVoice vb = Audio::Play(b, 0.9f, false);
  ASSERT_TRUE(va.valid() && vb.valid());
  EXPECT_NE(va.channel, vb.channel);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(va.channel), 0.3f);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(vb.channel), 0.9f);
  // A null clip yields an invalid voice instead of throwing.
  EXPECT_FALSE(Audio::Play(nullptr, 1.0f, false).valid());
}

TEST_F(AudioFrontTest, AStaleVoiceNoLongerControlsItsChannel) {
  auto shortClip = Tone("short", 0.05), other = Tone("other", 2.0);
  const AudioVoice first = Audio::Play(shortClip, 1.0f, false);
  Frames(3);  // 0.1 s: the short clip has ended and its channel is free again
  EXPECT_FALSE(Audio::IsPlaying(first));
  const AudioVoice second = Audio::Play(other, 0.5f, false);
  // The checks below mean something only if the channel really was reused, hence the assert.
  ASSERT_EQ(second.channel, first.channel);

  // Both voices name the same channel, so a channel number alone cannot tell them apart. Calls
  // through the ended voice must be ignored, or they would silence and stop the second clip.
  Audio::SetVolume(first, 0.0f);
  Audio::Stop(first);
  EXPECT_TRUE(Audio::IsPlaying(second));
  EXPECT_FLOAT_EQ(null_.ChannelVolume(second.channel), 0.5f);
}

TEST_F(AudioFrontTest, WhenEveryChannelIsBusyTheOldestOneShotIsCut) {
  auto loopClip = Tone("loop", 1.0), shot = Tone("shot", 5.0);
  const AudioVoice loop = Audio::Play(loopClip, 1.0f, true);
  std::vector<AudioVoice> shots;
  // Counting from 1 leaves room for the loop, so loop and shots together fill exactly kChannels
  // and the extra play finds none free.
  for (int i = 1; i < Audio::kChannels; ++i) shots.push_back(Audio::Play(shot, 1.0f, false));
  const AudioVoice extra = Audio::Play(shot, 1.0f, false);

  // The loop is older than any shot, yet it survives: only one-shots are candidates for being cut.
  EXPECT_EQ(extra.channel, shots.front().channel);
  EXPECT_FALSE(Audio::IsPlaying(shots.front()));
  EXPECT_TRUE(Audio::IsPlaying(loop));
  EXPECT_TRUE(Audio::IsPlaying(shots.back()));
}

TEST_F(AudioFrontTest, PauseKeepsThePlaceAndMasterSwitchesReachTheBackend) {
  auto clip = Tone("c", 0.2);
  const AudioVoice v = Audio::Play(clip, 1.0f, false);
  Frames(3);
  Audio::Pause(v);
  Frames(30);  // a second paused: the clip would long have ended
  EXPECT_TRUE(Audio::IsPaused(v));
  EXPECT_FALSE(Audio::IsPlaying(v));
  Audio::Resume(v);
  EXPECT_TRUE(Audio::IsPlaying(v));
  // 0.1 s of the 0.2 s clip was left at the pause; five frames are about 0.17 s, enough to finish
  // it.
  Frames(5);
  EXPECT_FALSE(Audio::IsPlaying(v));

  Audio::SetMasterMute(true);
  EXPECT_TRUE(null_.masterMute());
  Audio::SetMasterMute(false);
  // A newly installed backend gets the switches as they stand.
  Audio::SetPaused(true);
  // This replaces null_ as the current backend, so only `fresh` is looked at from here on.
  NullAudioBackend& fresh = NullAudioBackend::Install();
  EXPECT_TRUE(fresh.paused());
  // The switch lives in Audio and outlasts any backend, so it is turned off again before the test
  // ends.
  Audio::SetPaused(false);
  EXPECT_FALSE(fresh.paused());
}

// --- sources ------------------------------------------------------------------------------

TEST_F(AudioFrontTest, OneShotsKeepTheirOwnVolumeAndFollowTheSource) {
  auto& source = GameObject::Create("s").AddComponent<AudioSource>();
  auto a = Tone("a", 1.0), b = Tone("b", 1.0);
  source.PlayOneShot(a, 0.25f);
  source.PlayOneShot(b, 1.0f);
  // The backend's event log lists plays in call order, which tells which channel each shot was
  // given.
  const auto plays = null_.EventsOf(NullAudioOp::Play);
  ASSERT_EQ(plays.size(), 2u);
  const int chA = plays[0].channel, chB = plays[1].channel;
  EXPECT_NE(chA, chB);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(chA), 0.25f);  // untouched by the second shot
  EXPECT_FLOAT_EQ(null_.ChannelVolume(chB), 1.0f);

  source.SetVolume(0.5f);
  // A channel's volume is the shot's own volume times the source's: 0.25 * 0.5 = 0.125, and 1.0 *
  // 0.5 = 0.5.
  EXPECT_FLOAT_EQ(null_.ChannelVolume(chA), 0.125f);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(chB), 0.5f);

  source.SetMute(true);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(chA), 0.0f);
  EXPECT_EQ(null_.PlayingClip(chA), "a");  // still running, silently
  source.SetMute(false);
  EXPECT_FLOAT_EQ(null_.ChannelVolume(chB), 0.5f);

  // One-shots count as playing even though the source has no clip of its own.
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(null_.ActiveChannelCount(), 0);
}

TEST_F(AudioFrontTest, SourceClipLoopAndLifecycle) {
  GameObject& go = GameObject::Create("s");
  auto& source = go.AddComponent<AudioSource>();
  auto music = Tone("music", 0.1), other = Tone("other", 0.1);
  source.SetClip(music);
  source.SetLoop(true);
  source.Play();
  Frames(10);  // past the clip's length: a loop goes on
  EXPECT_TRUE(source.isPlaying());
  EXPECT_EQ(null_.PlayingClip(source.voice().channel), "music");

  source.SetClip(other);  // a new clip ends the old one
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(null_.ActiveChannelCount(), 0);

  source.SetLoop(false);
  source.Play();
  // Four frames are about 0.13 s, just past the 0.1 s clip.
  Frames(4);
  EXPECT_FALSE(source.isPlaying());  // a one-time play ends with its clip

  source.Play();
  go.SetActive(false);  // disabling stops it
  EXPECT_EQ(null_.ActiveChannelCount(), 0);
  go.SetActive(true);  // playOnAwake plays it again
  EXPECT_TRUE(source.isPlaying());
  // The source is playing at this point, so the zero count shows that destroying its object frees
  // the channel.
  Destroy(go);
  Frames(1);
  EXPECT_EQ(null_.ActiveChannelCount(), 0);
}

// --- the SDL mixer ---------------------------------------------------------------------------

using test::ScopedEnv;

class SdlAudioTest : public WorldTest {
 protected:
  ~SdlAudioTest() override { Audio::SetBackend(nullptr); }
};

TEST_F(SdlAudioTest, PlaysOnTheDummyDriverWithAVolumePerPlay) {
  // SDL reads this variable when its audio starts up, so it must be set before the backend is
  // constructed.
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  auto backend = std::make_unique<sdl::SdlAudioBackend>();
  // Taken before the move, because the unique_ptr is empty afterwards and Audio owns the backend.
  sdl::SdlAudioBackend& sdl = *backend;
  Audio::SetBackend(std::move(backend));
  if (!sdl.isOpen()) GTEST_SKIP() << "the SDL dummy audio driver did not open: " << SDL_GetError();
  EXPECT_FALSE(Logged(LogLevel::Warning, "Audio"));

  auto a = Tone("a", 1.0);
  auto b = AudioClip::Create("b", 2, std::vector<float>(2 * 44100, 0.1f));
  const AudioVoice va = Audio::Play(a, 0.25f, false);
  const AudioVoice vb = Audio::Play(b, 1.0f, true);
  ASSERT_NE(va.channel, vb.channel);
  EXPECT_TRUE(Audio::IsPlaying(va));
  EXPECT_TRUE(Audio::IsPlaying(vb));
  // A volume of -1 makes Mix_Volume report the current value without changing it.
  EXPECT_EQ(Mix_Volume(va.channel, -1), 32);  // 0.25 of the mixer's 128
  EXPECT_EQ(Mix_Volume(vb.channel, -1), MIX_MAX_VOLUME);

  Audio::SetMasterMute(true);
  EXPECT_EQ(Mix_Volume(va.channel, -1), 0);
  Audio::SetMasterMute(false);
  EXPECT_EQ(Mix_Volume(va.channel, -1), 32);

  Audio::Pause(vb);
  EXPECT_TRUE(Audio::IsPaused(vb));
  Audio::Resume(vb);
  Audio::Stop(vb);
  EXPECT_FALSE(Audio::IsPlaying(vb));

  // A clip nobody holds any more is released from the mixer at the next play.
  EXPECT_EQ(sdl.cachedChunkCount(), 2u);
  // This drops the last reference the test holds, and the voice playing the clip was stopped
  // above. The next play then discards its chunk, while `a` reuses its own, so the count goes from
  // 2 to 1.
  b.reset();
  Audio::Play(a, 1.0f, false);
  EXPECT_EQ(sdl.cachedChunkCount(), 1u);
}

TEST_F(SdlAudioTest, NoDeviceMeansOneWarningAndSilence) {
  ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
  EXPECT_FALSE(sdl::InstallAudio());
  int warnings = 0;
  for (const auto& r : logs()) warnings += r.level == LogLevel::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 1);
  EXPECT_TRUE(Logged(LogLevel::Warning, "without sound"));

  auto clip = Tone("c", 1.0);
  const AudioVoice v = Audio::Play(clip, 1.0f, false);
  EXPECT_FALSE(Audio::IsPlaying(v));
  auto& source = GameObject::Create("s").AddComponent<AudioSource>();
  source.PlayOneShot(clip);
  source.Stop();
  Frames(2);
  // The log still holds the first warning, so this pass subtracts it again. The result is 0 only
  // if no further warning was added: 1 - 1 = 0.
  for (const auto& r : logs()) warnings -= r.level == LogLevel::Warning ? 1 : 0;
  EXPECT_EQ(warnings, 0);  // nothing more was said
}

}  // namespace
}  // namespace cw
