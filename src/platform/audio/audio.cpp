/*
 * Shares a fixed set of mixing channels among sounds and passes the work on to the installed
 * backend. Each play stamps its channel's slot with a new serial, and the returned voice carries
 * the same number. Operations on a voice first compare the two, so a voice whose channel was taken
 * over, stopped or reset has no effect. Slots, serial counter, mute and pause switches live in one
 * process-wide state that outlasts any single backend.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <array>


namespace cw {
namespace {

// What plays until a backend is installed: no device, nothing sounds.
class SilentBackend final : public AudioBackend {
 public:
  std::string_view name() const override { return "silent"; }
  bool Open(int) override { return true; }
  bool isOpen() const override { return false; }
  void Play(int, const std::shared_ptr<const AudioClip>&, float, bool) override {}
  void Stop(int) override {}
  void Pause(int) override {}
  void Resume(int) override {}
  void SetVolume(int, float) override {}
  // Always false, so PickChannel finds channel 0 free every time: each play on this backend lands
  // there and makes the previous voice stale.
  bool IsPlaying(int) const override { return false; }
  void SetMasterMute(bool) override {}
  void SetPaused(bool) override {}
};

// A sound that ends by itself leaves its serial in place; PickChannel notices through the
// backend's IsPlaying that the channel can be reused.
struct ChannelSlot {
  std::uint64_t serial = 0;  // 0: free
  bool loop = false;
  bool paused = false;
};

// nextSerial is incremented before use, so the first play gets 1 and 0 remains the mark of a free
// slot. The two switches are kept here so that SetBackend can hand them to a new device.
struct AudioState {
  std::unique_ptr<AudioBackend> backend;
  std::array<ChannelSlot, Audio::kChannels> slots{};
  std::uint64_t nextSerial = 0;
  bool masterMute = false;
  bool paused = false;
};

// Creates the state on first use and guarantees a non-null backend, which is why the callers use
// it without a check.
AudioState& State() {
  static AudioState state;
  if (!state.backend) {
    state.backend = std::make_unique<SilentBackend>();
    state.backend->Open(Audio::kChannels);
  }
  return state;
}

// The range test comes first because it protects the array access; a default voice has channel -1.
// A voice {3, 7} fails once channel 3 has been given to serial 12.
bool Owns(const AudioState& s, const AudioVoice& voice) {
  return voice.channel >= 0 && voice.channel < Audio::kChannels && voice.serial != 0 &&
         s.slots[static_cast<std::size_t>(voice.channel)].serial == voice.serial;
}

float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Takes the lowest-numbered channel that is free or has finished. A paused slot is not considered
// finished, whatever the backend says, so that it can still be resumed.
int PickChannel(AudioState& s) {
  for (int ch = 0; ch < Audio::kChannels; ++ch) {
    const ChannelSlot& slot = s.slots[static_cast<std::size_t>(ch)];
    if (slot.serial == 0 || (!slot.paused && !s.backend->IsPlaying(ch))) return ch;
  }
  // Every channel is busy: cut the oldest one-shot, else the oldest running
  // loop, else the oldest paused sound.
  auto oldest = [&s](auto&& eligible) {
    int best = -1;
    for (int ch = 0; ch < Audio::kChannels; ++ch) {
      const ChannelSlot& slot = s.slots[static_cast<std::size_t>(ch)];
      if (!eligible(slot)) continue;
      if (best < 0 || slot.serial < s.slots[static_cast<std::size_t>(best)].serial) best = ch;
    }
    return best;
  };
  // Lower serial means older. With a loop at serial 2 and a one-shot at serial 5, the one-shot is
  // cut although the loop is older. The last pass accepts every slot, so the result is always a
  // valid channel and Play needs no check.
  int ch = oldest([](const ChannelSlot& c) { return !c.loop && !c.paused; });
  if (ch < 0) ch = oldest([](const ChannelSlot& c) { return !c.paused; });
  if (ch < 0) ch = oldest([](const ChannelSlot&) { return true; });
  return ch;
}

}  // namespace

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  AudioState& s = State();
  if (!backend) backend = std::make_unique<SilentBackend>();
  s.backend = std::move(backend);  // the old one closes here
  // Clearing the slots makes all earlier voices fail Owns. The serial counter keeps running, so an
  // old voice cannot match a later play either.
  s.slots.fill(ChannelSlot{});
  s.backend->Open(kChannels);
  s.backend->SetMasterMute(s.masterMute);
  s.backend->SetPaused(s.paused);
}

AudioBackend& Audio::backend() {
  return *State().backend;
}

AudioVoice Audio::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
  // Returning before a channel is picked means a missing clip never cuts a sound that is playing.
  if (!clip) return {};
  AudioState& s = State();
  const int ch = PickChannel(s);
  ChannelSlot& slot = s.slots[static_cast<std::size_t>(ch)];
  // Overwriting the slot disowns the voice that held it. No Stop is sent, because a backend's Play
  // replaces what was on the channel.
  slot = ChannelSlot{++s.nextSerial, loop, false};
  s.backend->Play(ch, clip, Clamp01(volume), loop);
  return AudioVoice{ch, slot.serial};
}

void Audio::Stop(const AudioVoice& voice) {
  AudioState& s = State();
  if (!Owns(s, voice)) return;
  s.backend->Stop(voice.channel);
  // The emptied slot makes a second Stop with the same voice do nothing.
  s.slots[static_cast<std::size_t>(voice.channel)] = ChannelSlot{};
}

void Audio::Pause(const AudioVoice& voice) {
  AudioState& s = State();
  if (!Owns(s, voice)) return;
  ChannelSlot& slot = s.slots[static_cast<std::size_t>(voice.channel)];
  // A sound that has already ended must not be marked paused, since PickChannel would then treat
  // its channel as still in use.
  if (slot.paused || !s.backend->IsPlaying(voice.channel)) return;
  s.backend->Pause(voice.channel);
  slot.paused = true;
}

void Audio::Resume(const AudioVoice& voice) {
  AudioState& s = State();
  if (!Owns(s, voice)) return;
  ChannelSlot& slot = s.slots[static_cast<std::size_t>(voice.channel)];
  if (!slot.paused) return;
  s.backend->Resume(voice.channel);
  slot.paused = false;
}

void Audio::SetVolume(const AudioVoice& voice, float volume) {
  AudioState& s = State();
  if (Owns(s, voice)) s.backend->SetVolume(voice.channel, Clamp01(volume));
}

// The slot's flag has to be tested as well, because a backend counts a paused sound as playing.
bool Audio::IsPlaying(const AudioVoice& voice) {
  AudioState& s = State();
  return Owns(s, voice) && !s.slots[static_cast<std::size_t>(voice.channel)].paused &&
         s.backend->IsPlaying(voice.channel);
}

bool Audio::IsPaused(const AudioVoice& voice) {
  AudioState& s = State();
  return Owns(s, voice) && s.slots[static_cast<std::size_t>(voice.channel)].paused;
}

void Audio::StopAll() {
  AudioState& s = State();
  for (int ch = 0; ch < kChannels; ++ch) {
    if (s.slots[static_cast<std::size_t>(ch)].serial != 0) s.backend->Stop(ch);
  }
  s.slots.fill(ChannelSlot{});
}

void Audio::SetMasterMute(bool mute) {
  AudioState& s = State();
  s.masterMute = mute;
  s.backend->SetMasterMute(mute);
}

bool Audio::masterMute() {
  return State().masterMute;
}

// Leaves the slots' own paused flags alone, so a voice paused by itself still counts as paused
// after the whole game resumes.
void Audio::SetPaused(bool paused) {
  AudioState& s = State();
  s.paused = paused;
  s.backend->SetPaused(paused);
}

bool Audio::paused() {
  return State().paused;
}

}  // namespace cw
