// Procedural camera noise: sums of seeded sine octaves on six axes.

#include <cmath>

#include "platform/camrig/camrig.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/io/storage.h"
#include "platform/core/time.h"

namespace cw {

CW_REGISTER_COMPONENT(CameraNoise);

namespace {

constexpr std::array<const char*, 3> kAxisNames = {"x", "y", "z"};

// Appends to out as it reads, so a false return can leave it partly filled; Load then discards the
// whole profile. A missing frequency or amplitude counts as 0.
bool ReadAxes(const nlohmann::json& group, std::array<std::vector<NoiseOctave>, 3>& out) {
  if (!group.is_object()) return false;
  for (std::size_t i = 0; i < 3; ++i) {
    auto it = group.find(kAxisNames[i]);
    if (it == group.end()) continue;
    if (!it->is_array()) return false;
    for (const nlohmann::json& octave : *it) {
      if (!octave.is_object()) return false;
      NoiseOctave o;
      o.frequency = octave.value("frequency", 0.0f);
      o.amplitude = octave.value("amplitude", 0.0f);
      out[i].push_back(o);
    }
  }
  return true;
}

}  // namespace

std::optional<NoiseProfile> NoiseProfile::Load(std::string_view resourcePath) {
  std::optional<nlohmann::json> json = Resources::LoadJson(resourcePath);
  if (!json) {
    Debug::LogError("CameraNoise: no noise profile at '" + std::string(resourcePath) + "'");
    return std::nullopt;
  }
  NoiseProfile profile;
  // ReadAxes reports wrong shapes by returning false, but a value of the wrong type, such as a
  // string for a frequency, throws from the JSON library. Both end in nullopt.
  try {
    bool ok = json->is_object();
    if (ok && json->contains("position")) ok = ReadAxes((*json)["position"], profile.position);
    if (ok && json->contains("rotation")) ok = ReadAxes((*json)["rotation"], profile.rotation);
    if (!ok) {
      Debug::LogError("CameraNoise: malformed noise profile '" + std::string(resourcePath) + "'");
      return std::nullopt;
    }
  } catch (const nlohmann::json::exception& e) {
    Debug::LogError("CameraNoise: malformed noise profile '" + std::string(resourcePath) +
                    "': " + e.what());
    return std::nullopt;
  }
  return profile;
}

bool CameraNoise::LoadProfile(std::string_view resourcePath) {
  std::optional<NoiseProfile> loaded = NoiseProfile::Load(resourcePath);
  if (!loaded) return false;
  profile_ = std::make_shared<const NoiseProfile>(std::move(*loaded));
  // Phases are drawn per octave, so a new profile needs a new set; reusing seed_ keeps the motion
  // repeatable.
  SetSeed(seed_);
  return true;
}

void CameraNoise::SetSeed(std::uint64_t seed) {
  // Stored even without a profile, so a later LoadProfile can draw its phases from it.
  seed_ = seed;
  Random random(seed);
  for (auto& axis : phases_) axis.clear();
  if (!profile_) return;
  for (std::size_t i = 0; i < 6; ++i) {
    const auto& octaves = i < 3 ? profile_->position[i] : profile_->rotation[i - 3];
    for (std::size_t k = 0; k < octaves.size(); ++k) {
      // Phases come from one stream, position axes first. Adding an octave to position x therefore
      // changes the phases of all octaves after it.
      phases_[i].push_back(random.NextRange(0.0f, kTwoPi));
    }
  }
}

float CameraNoise::Axis(const std::vector<NoiseOctave>& octaves, std::size_t axis,
                        bool rotation) const {
  const std::vector<float>& phases = phases_[rotation ? axis + 3 : axis];
  double sum = 0.0;
  for (std::size_t k = 0; k < octaves.size(); ++k) {
    // An octave with no drawn phase uses 0 instead of reading past the end.
    const double phase = k < phases.size() ? phases[k] : 0.0;
    // An octave of frequency 0.5 and amplitude 2 with phase 0 reaches sin(pi/2) at time 0.5 and
    // adds 2; an amplitudeGain of 0.5 then halves it to 1.
    sum += octaves[k].amplitude *
           std::sin(2.0 * static_cast<double>(kPi) * octaves[k].frequency * time_ + phase);
  }
  return static_cast<float>(sum) * amplitudeGain;
}

Vec3 CameraNoise::PositionOffset() const {
  if (!profile_) return Vec3(0.0f);
  return {Axis(profile_->position[0], 0, false), Axis(profile_->position[1], 1, false),
          Axis(profile_->position[2], 2, false)};
}

Vec3 CameraNoise::RotationOffset() const {
  if (!profile_) return Vec3(0.0f);
  return {Axis(profile_->rotation[0], 0, true), Axis(profile_->rotation[1], 1, true),
          Axis(profile_->rotation[2], 2, true)};
}

void CameraNoise::Apply(CameraState& state) const {
  if (!profile_ || amplitudeGain == 0.0f) return;
  // The position offset must come first: it uses the rotation before the shake, so the two offsets
  // stay independent. Multiplying the rotation offset on the right turns the camera about its own
  // axes.
  state.position += state.rotation * PositionOffset();
  state.rotation = glm::normalize(state.rotation * EulerToQuat(RotationOffset()));
}

// Time moves on only here, not in Apply, so evaluating a camera twice in a frame gives the same
// offsets. Adding up scaled steps also lets frequencyGain change without a jump in the motion.
void CameraNoise::LateUpdate() {
  Advance(Time::deltaTime());
}

}  // namespace cw
