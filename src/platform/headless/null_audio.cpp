/*
 * Simulates playback without making a sound. Each channel stores the position it had reached and
 * the clock time since which it has been running, and the current position is worked out on
 * demand, so nothing has to be updated per frame. Whatever changes whether a channel runs must
 * call Freeze first, while the old state still applies. Open sizes the channel list; until then
 * every channel number is out of range and calls on it are ignored.
 */
#include "platform/headless/null_audio.h"

#include <algorithm>

#include "platform/core/time.h"

namespace cw {

NullAudioBackend::NullAudioBackend(ClockFn clock) : clock_(std::move(clock)) {
  if (!clock_) clock_ = [] { return Time::unscaledTimeAsDouble(); };
}

NullAudioBackend& NullAudioBackend::Install() {
  auto backend = std::make_unique<NullAudioBackend>();
  // Taken before the move. Moving the pointer does not move the object, so the reference holds for
  // as long as the backend stays installed.
  NullAudioBackend& ref = *backend;
  Audio::SetBackend(std::move(backend));
  return ref;
}

// Opening again resets every channel but keeps the recorded events and the global pause. A
// negative count gives no channels.
bool NullAudioBackend::Open(int channels) {
  channels_.assign(static_cast<std::size_t>(std::max(channels, 0)), Channel{});
  open_ = true;
  return true;
}

// With position 2, runningSince 10 and the clock at 13 this gives 5; a paused channel stays at 2.
// The result neither wraps for loops nor stops at the clip's length.
double NullAudioBackend::Position(const Channel& c) const {
  if (!Running(c)) return c.position;
  // A new world restarts the frame clock; time never runs backwards here.
  return c.position + std::max(0.0, clock_() - c.runningSince);
}

void NullAudioBackend::Freeze(Channel& c) {
  // The position has to be folded in first: with runningSince already moved to now, the elapsed
  // time would be lost.
  c.position = Position(c);
  c.runningSince = clock_();
}

void NullAudioBackend::Record(NullAudioOp op, int channel) {
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  events_.push_back(
      NullAudioEvent{op, channel, c.clip ? c.clip->name() : std::string(), c.volume, c.loop});
}

void NullAudioBackend::Play(int channel, const std::shared_ptr<const AudioClip>& clip, float volume,
                            bool loop) {
  if (!Valid(channel)) return;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  c = Channel{clip, volume, loop, false, 0.0, clock_()};
  Record(NullAudioOp::Play, channel);
}

void NullAudioBackend::Stop(int channel) {
  if (!Valid(channel)) return;
  // Recorded before the channel is cleared, so that the event still carries the clip's name and
  // volume.
  Record(NullAudioOp::Stop, channel);
  channels_[static_cast<std::size_t>(channel)] = Channel{};
}

void NullAudioBackend::Pause(int channel) {
  if (!Valid(channel)) return;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  Freeze(c);
  c.paused = true;
  Record(NullAudioOp::Pause, channel);
}

void NullAudioBackend::Resume(int channel) {
  if (!Valid(channel)) return;
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  // While the channel is still marked paused this keeps its position and only moves runningSince
  // to now, so the paused time is not counted as played.
  Freeze(c);
  c.paused = false;
  c.runningSince = clock_();
  Record(NullAudioOp::Resume, channel);
}

void NullAudioBackend::SetVolume(int channel, float volume) {
  if (!Valid(channel)) return;
  channels_[static_cast<std::size_t>(channel)].volume = volume;
  Record(NullAudioOp::SetVolume, channel);
}

bool NullAudioBackend::IsPlaying(int channel) const {
  if (!Valid(channel)) return false;
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (!c.clip) return false;
  // A 2 second clip still plays at 1.99 and has ended at 2.0. A loop goes on until it is stopped
  // or replaced, and paused sounds count as playing.
  return c.loop || Position(c) < static_cast<double>(c.clip->length());
}

void NullAudioBackend::SetPaused(bool paused) {
  if (paused == paused_) return;
  // Done under the old flag: pausing folds in the time played so far, unpausing drops the time
  // spent paused.
  for (Channel& c : channels_) Freeze(c);
  paused_ = paused;
}

std::vector<NullAudioEvent> NullAudioBackend::EventsOf(NullAudioOp op) const {
  std::vector<NullAudioEvent> out;
  for (const auto& e : events_) {
    if (e.op == op) out.push_back(e);
  }
  return out;
}

std::string NullAudioBackend::PlayingClip(int channel) const {
  if (!IsPlaying(channel)) return {};
  const Channel& c = channels_[static_cast<std::size_t>(channel)];
  if (c.paused || paused_) return {};
  return c.clip->name();
}

int NullAudioBackend::ActiveChannelCount() const {
  int n = 0;
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) n += IsPlaying(ch) ? 1 : 0;
  return n;
}

float NullAudioBackend::ChannelVolume(int channel) const {
  return Valid(channel) ? channels_[static_cast<std::size_t>(channel)].volume : 0.0f;
}

bool NullAudioBackend::ChannelPaused(int channel) const {
  return Valid(channel) && channels_[static_cast<std::size_t>(channel)].paused;
}

}  // namespace cw
