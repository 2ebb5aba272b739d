/*
 * Plays clips on numbered SDL_mixer channels. Open() must succeed before anything can sound;
 * Play() then converts a clip to the device's format on first use and keeps the result in chunks_
 * by clip id, so later plays reuse it. Each entry of channels_ holds the clip, volume and pause
 * state of one mixer channel, while the master mute and the global pause are kept apart and
 * combined with them whenever either side changes.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/base/log.h"

namespace cw::sdl {
namespace {

constexpr int kChunkFrames = 1024;  // about 23 ms of latency at 44100 Hz

}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
  Close();
}

bool SdlAudioBackend::Open(int channels) {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogWarning(std::string("Audio: no sound device could be opened (") + SDL_GetError() +
                      "); the game runs without sound");
    return false;
  }
  sdlAudioInitialised_ = true;
  // The device may choose its own frequency and channel count but not another sample format;
  // Mix_QuerySpec below reads back what it chose, and ChunkFor converts to that.
  if (Mix_OpenAudioDevice(AudioClip::kFrequency, AUDIO_S16SYS, 2, kChunkFrames, nullptr,
                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) !=
      0) {
    Debug::LogWarning(std::string("Audio: no sound device could be opened (") + Mix_GetError() +
                      "); the game runs without sound");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInitialised_ = false;
    return false;
  }
  Mix_AllocateChannels(channels);
  Uint16 format = 0;
  Mix_QuerySpec(&deviceFrequency_, &format, &deviceChannels_);
  deviceFormat_ = format;
  channels_.assign(static_cast<std::size_t>(channels), Channel{});
  open_ = true;
  // Brings a mute that was set before opening into effect, since SetMasterMute only stores the
  // flag while closed.
  for (int ch = 0; ch < channels; ++ch) ApplyVolume(ch);
  return true;
}

void SdlAudioBackend::Close() {
  if (open_) {
    // Playback stops first, then the chunks go, then the device: a channel must not mix from
    // memory that is being released. The flags make a second Close() do nothing.
    Mix_HaltChannel(-1);
    channels_.clear();
    for (auto& [id, entry] : chunks_) Mix_FreeChunk(entry.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    open_ = false;
  }
  if (sdlAudioInitialised_) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    sdlAudioInitialised_ = false;
  }
}

// Returns the cached chunk or converts the clip now; null for a clip without samples or when a
// step fails. Failures after the entry was added erase it again, so a later Play tries afresh.
Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  if (auto it = chunks_.find(clip->id()); it != chunks_.end()) return it->second.chunk;
  if (clip->samples() == 0) return nullptr;

  const bool isFloat = clip->format() == AudioSampleFormat::Float32;
  SDL_AudioCVT cvt;
  const int needed = SDL_BuildAudioCVT(&cvt, isFloat ? AUDIO_F32SYS : AUDIO_S16SYS,
                                       static_cast<Uint8>(clip->channels()), AudioClip::kFrequency,
                                       static_cast<SDL_AudioFormat>(deviceFormat_),
                                       static_cast<Uint8>(deviceChannels_), deviceFrequency_);
  if (needed < 0) {
    Debug::LogWarning("Audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
    return nullptr;
  }
  Chunk& entry = chunks_[clip->id()];
  entry.clip = clip;
  const std::size_t sourceBytes = clip->byteSize();
  // SDL converts in place, so the buffer needs room for the largest intermediate size: len_mult
  // times the source. Going from mono to stereo at the same rate and format, 1000 bytes end up as
  // 2000.
  entry.bytes.resize(sourceBytes * static_cast<std::size_t>(cvt.len_mult));
  const void* source = isFloat ? static_cast<const void*>(clip->floatData().data())
                               : static_cast<const void*>(clip->int16Data().data());
  std::memcpy(entry.bytes.data(), source, sourceBytes);
  std::size_t bytes = sourceBytes;
  // 0 means the clip already matches the device and the copied bytes are used as they are.
  if (needed == 1) {
    cvt.buf = entry.bytes.data();
    cvt.len = static_cast<int>(sourceBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      Debug::LogWarning("Audio: cannot convert clip '" + clip->name() + "': " + SDL_GetError());
      chunks_.erase(clip->id());
      return nullptr;
    }
    bytes = static_cast<std::size_t>(cvt.len_cvt);
  }
  entry.bytes.resize(bytes);
  // The chunk points into entry.bytes without copying, so the buffer has its final size by now and
  // must outlive the chunk unchanged.
  entry.chunk = Mix_QuickLoad_RAW(entry.bytes.data(), static_cast<Uint32>(bytes));
  if (entry.chunk == nullptr) {
    Debug::LogWarning("Audio: cannot load clip '" + clip->name() + "': " + Mix_GetError());
    chunks_.erase(clip->id());
    return nullptr;
  }
  return entry.chunk;
}

void SdlAudioBackend::DropUnusedChunks() {
  // A clip that no channel holds and nobody else owns is gone for good.
  std::erase_if(chunks_, [](auto& item) {
    if (!item.second.clip.expired()) return false;
    Mix_FreeChunk(item.second.chunk);
    return true;
  });
}

// Scales the stored volume to the mixer's range, so 0.5 becomes 64 of 128. A master mute sends 0
// but keeps the stored value for unmuting.
void SdlAudioBackend::ApplyVolume(int channel) {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  const int volume =
      masterMute_ ? 0
                  : static_cast<int>(std::lround(c.volume * static_cast<float>(MIX_MAX_VOLUME)));
  Mix_Volume(channel, volume);
}

void SdlAudioBackend::Play(int channel, const std::shared_ptr<const AudioClip>& clip, float volume,
                           bool loop) {
  if (!Valid(channel) || !clip) return;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  Mix_HaltChannel(channel);
  // Letting go of the old clip before the sweep means its chunk can be freed right here if this
  // channel was the last owner.
  c = Channel{};
  DropUnusedChunks();
  Mix_Chunk* chunk = ChunkFor(clip);
  if (chunk == nullptr) return;
  c = Channel{clip, volume, false};
  ApplyVolume(channel);  // before the first sample is mixed
  // -1 repeats without end, 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    c = Channel{};
    return;
  }
  // A newly started channel runs at once, so a global pause has to be applied again after the
  // start.
  if (paused_) Mix_Pause(channel);
}

void SdlAudioBackend::Stop(int channel) {
  if (!Valid(channel)) return;
  Mix_HaltChannel(channel);
  channels_[static_cast<std::size_t>(channel)] = Channel{};
}

void SdlAudioBackend::Pause(int channel) {
  if (!Valid(channel)) return;
  channels_[static_cast<std::size_t>(channel)].paused = true;
  Mix_Pause(channel);
}

void SdlAudioBackend::Resume(int channel) {
  if (!Valid(channel)) return;
  channels_[static_cast<std::size_t>(channel)].paused = false;
  // Under a global pause only the flag is cleared; SetPaused(false) then starts the channel.
  if (!paused_) Mix_Resume(channel);
}

void SdlAudioBackend::SetVolume(int channel, float volume) {
  if (!Valid(channel)) return;
  channels_[static_cast<std::size_t>(channel)].volume = volume;
  ApplyVolume(channel);
}

// A paused channel still counts as playing, because Mix_Playing does not look at the pause state.
bool SdlAudioBackend::IsPlaying(int channel) const {
  return Valid(channel) && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::SetMasterMute(bool mute) {
  masterMute_ = mute;
  if (!open_) return;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) ApplyVolume(ch);
}

// Lifting the global pause skips channels that were paused one by one; those wait for their own
// Resume().
void SdlAudioBackend::SetPaused(bool paused) {
  paused_ = paused;
  if (!open_) return;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (paused) {
      Mix_Pause(ch);
    } else if (!channels_[static_cast<std::size_t>(ch)].paused) {
      Mix_Resume(ch);
    }
  }
}

// Hands a new backend over to Audio and reports whether the installed one has a device open.
bool InstallAudio() {
  Audio::SetBackend(std::make_unique<SdlAudioBackend>());
  return Audio::backend().isOpen();
}

}  // namespace cw::sdl
