/*
 * Plays sounds through three lazily made channels on one holder object, and through short-lived
 * objects for sounds placed in the world. A play call looks the sound up in the clip table, then
 * hands the entry's clip and volume to a source. The mute flag is static: it is saved to the
 * settings record, pushed to the sources that exist, and copied into new ones as they are made.
 * The channel handles are static too, while the holder, table and positioned list belong to the
 * instance, so DestroyInstance has to clear both groups.
 */
#include "services/audio/audio_manager.h"

#include <algorithm>
#include <array>
#include <string>

#include "framework/saving/save_utility.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "services/audio/settings_record.h"

namespace cw::qel::audio {

std::unique_ptr<Manager> Manager::_instance;
bool Manager::isMute = false;
Ref<AudioSource> Manager::background_;
Ref<AudioSource> Manager::oneShot_;
Ref<AudioSource> Manager::loop_;

namespace {

constexpr int kOneShotPriority = 10;
constexpr int kLoopPriority = 1;
constexpr int kBackgroundPriority = 0;

// Indexed by the numeric value of Sound, so the order must match the enumeration: WaxPouring is 8
// and its name is the ninth entry.
constexpr std::array<std::string_view, Manager::kSoundCount> kSoundNames{
    "Button",        "DecorationsShake",      "LighterSet",  "LighterOn",  "WickOnFire",
    "Popit",         "CreatingMoldInTheSand", "Splash",      "WaxPouring", "EndLevelButton",
    "LighterGasSet", "LighterGasOn",          "ButtonLight", "Background", "Star",
    "BigStar",       "BurningCandle",         "Confetti",
};

}  // namespace

// A value outside the table gives "Unknown". A negative one becomes a huge index in the unsigned
// cast, so the single upper check covers both ends.
std::string_view SoundName(Manager::Sound sound) {
  const auto i = static_cast<std::size_t>(sound);
  return i < kSoundNames.size() ? kSoundNames[i] : std::string_view("Unknown");
}

namespace {
// Returned by reference so that the setter can assign through it. Being local to the function, it
// is initialised before its first use, whatever the order of static initialisation.
Manager::SoundTableSource& DefaultTableSource() {
  static Manager::SoundTableSource source = nullptr;
  return source;
}
}  // namespace

// Affects only managers built afterwards, because the constructor is what calls the source; a
// living manager keeps its table.
void Manager::SetDefaultSoundTableSource(SoundTableSource source) noexcept {
  DefaultTableSource() = source;
}

Manager::Manager() {
  if (DefaultTableSource() != nullptr) table_ = DefaultTableSource()();
  SetIsMute(qel::saving::SettingsSaveHelper::GetSettingsSaveData().isMute);
  Holder();
}

// The channel handles are statics of their own; they are let go in
// DestroyInstance, never here: a manager still alive at exit is destroyed
// after those statics are gone.
Manager::~Manager() {
  // The channels are components of the holder and go with it. Positioned sounds have objects of
  // their own, so they are destroyed one by one below.
  if (GameObject* h = holder_.get()) Destroy(h);
  for (const Ref<AudioSource>& source : positioned_) {
    if (source) Destroy(&source->gameObject());
  }
}

Manager& Manager::Instance() {
  if (!_instance) _instance.reset(new Manager());
  return *_instance;
}

void Manager::DestroyInstance() {
  _instance.reset();
  background_.reset();
  oneShot_.reset();
  loop_.reset();
  isMute = false;  // read again from the settings record by the next manager
}

// Without a current world nothing is made and null is returned; the next call tries again.
GameObject* Manager::Holder() {
  if (!holder_ && World::HasCurrent()) {
    GameObject& h = GameObject::Create("SoundHolder");
    DontDestroyOnLoad(h);
    holder_ = Ref<GameObject>(h);
  }
  return holder_.get();
}

// Priority, loop and volume are applied only when the source is made; an existing channel comes
// back as it stands. Returns null when there is no holder and no world to make one in.
AudioSource* Manager::Channel(Ref<AudioSource>& slot, int priority, bool loop, float volume) {
  // A channel lives on the holder; a new holder (after the world that held
  // the old one ended) gets new channels.
  if (slot && &slot->gameObject() == holder_.get()) return slot.get();
  GameObject* h = Holder();
  if (h == nullptr) return nullptr;
  AudioSource& source = h->AddComponent<AudioSource>();
  source.playOnAwake = false;
  source.priority = priority;
  source.SetLoop(loop);
  source.SetVolume(volume);
  // ApplyMute reaches only sources that already exist, so a new one has to take the flag here.
  source.SetMute(isMute);
  slot = Ref<AudioSource>(source);
  return &source;
}

void Manager::SetIsMute(bool value) {
  isMute = value;
  UpdateSettingsRecord([value](qel::saving::SettingsSaveData& r) { r.isMute = value; });
  ApplyMute();
}

void Manager::ApplyMute() {
  for (AudioSource* source : {background_.get(), oneShot_.get(), loop_.get()}) {
    if (source != nullptr) source->SetMute(isMute);
  }
  // Still null while the constructor runs, so its SetIsMute call updates no more than the flag,
  // the record and the channels.
  if (!_instance) return;
  auto& positioned = _instance->positioned_;
  // Finished positioned sounds leave empty handles behind; they must go before the loop below
  // dereferences each one.
  std::erase_if(positioned, [](const Ref<AudioSource>& s) { return !s; });
  for (const Ref<AudioSource>& source : positioned) source->SetMute(isMute);
}

// The result points into the table, so it must not be kept across a SetSoundTable call.
const Manager::SoundAudioClip* Manager::GetAudioClip(Sound sound) const {
  for (const SoundAudioClip& entry : table_) {
    if (entry.sound == sound) return &entry;
  }
  Debug::LogError("Sound " + std::string(SoundName(sound)) + " not found!");
  return nullptr;
}

void Manager::PlaySound(Sound sound) {
  AudioSource* channel = Channel(oneShot_, kOneShotPriority, false, 1.0f);
  const SoundAudioClip* entry = GetAudioClip(sound);
  if (channel == nullptr || entry == nullptr) return;
  // The table volume goes with this play only.
  channel->PlayOneShot(entry->clip, entry->volume);
}

void Manager::PlaySound(Sound sound, Vec3 position) {
  const SoundAudioClip* entry = GetAudioClip(sound);
  // The clip is needed up front because its length sets the lifetime of the object.
  if (entry == nullptr || !entry->clip || !World::HasCurrent()) return;
  GameObject& object = GameObject::Create("Sound");
  object.transform().SetPosition(position);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.SetClip(entry->clip);
  source.SetVolume(entry->volume);
  source.maxDistance = kPositionedMaxDistance;
  source.spatialBlend = 1.0f;
  source.rolloffMode = AudioRolloffMode::Linear;
  source.dopplerLevel = 0.0f;
  source.SetMute(isMute);
  source.Play();
  // The delay is the clip's own length: a clip of length 1.5 has its object destroyed 1.5 after it
  // starts.
  Destroy(object, entry->clip->length());
  // Pruned on each new sound as well, so the list does not grow with every effect played when mute
  // is never touched.
  std::erase_if(positioned_, [](const Ref<AudioSource>& s) { return !s; });
  positioned_.emplace_back(source);
}

void Manager::PlaySoundLoop(Sound sound, bool startStop) {
  AudioSource* channel = Channel(loop_, kLoopPriority, true, 1.0f);
  const SoundAudioClip* entry = GetAudioClip(sound);
  if (channel == nullptr || entry == nullptr) return;
  channel->SetClip(entry->clip);  // a different clip ends the previous loop
  channel->SetVolume(entry->volume);
  // Starting the loop that already runs leaves it undisturbed; Play is reached only when the
  // channel is idle.
  if (!startStop) {
    channel->Stop();
  } else if (!channel->isPlaying()) {
    channel->Play();
  }
}

void Manager::PlayBackgroundSound(Sound sound, bool startStop) {
  AudioSource* channel = Channel(background_, kBackgroundPriority, true, kBackgroundDefaultVolume);
  const SoundAudioClip* entry = GetAudioClip(sound);
  if (channel == nullptr || entry == nullptr) return;
  channel->SetClip(entry->clip);  // the same track carries on where it was
  channel->SetVolume(entry->volume);
  // Pausing keeps the position in the track. A later start resumes a paused track, plays an idle
  // one from the start, and does nothing to one already playing.
  if (!startStop) {
    channel->Pause();
  } else if (channel->isPaused()) {
    channel->UnPause();
  } else if (!channel->isPlaying()) {
    channel->Play();
  }
}

// Channels not yet made are skipped. Positioned sounds are not touched and run to their end.
void Manager::Reset() {
  if (AudioSource* s = background_.get()) s->Pause();
  if (AudioSource* s = oneShot_.get()) s->Stop();
  if (AudioSource* s = loop_.get()) s->Stop();
}

}  // namespace cw::qel::audio
