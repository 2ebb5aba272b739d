#pragma once
// The virtual camera rig.
//
//   VirtualCamera  a candidate view: a pose (its object's, or following / looking at other
//                  objects), a lens and a priority.
//   CameraNoise    procedural handheld noise on a virtual camera: six axes (position xyz in
//                  world units, rotation xyz in degrees) from a profile asset, scaled by
//                  amplitudeGain and sped up by frequencyGain. Seeded, so it is repeatable.
//   MixingCamera   a virtual camera whose pose is the weighted blend of its child cameras.
//   CameraBrain    sits on the object with the Camera. Every frame (LateUpdate stage, after
//                  the components' own LateUpdate) it picks the live camera, the highest
//                  priority among active and enabled virtual cameras (ties: the most recently
//                  activated), blends to it when it changes, and writes the result into the
//                  Camera's transform, fieldOfView and farClipPlane.
//
// Evaluation order of one virtual camera: body (follow), post-body hooks (game code may fix
// a coordinate), aim (look-at), noise.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace cw {

class Camera;
class CameraBrain;

struct LensSettings {
  float fieldOfView = 60.0f;
  float farClipPlane = 1000.0f;
};

// What a virtual camera (or a blend of several) shows.
struct CameraState {
  Vec3 position{0.0f};
  Quat rotation = glm::identity<Quat>();
  LensSettings lens;
};

// Interpolates position linearly, rotation along the shortest arc and the lens linearly.
CameraState LerpState(const CameraState& from, const CameraState& to, float t);
// The same, but the position follows the quadratic curve that leaves `from` towards `via`
// and arrives at `to` from its direction (it does not pass through `via` itself).
CameraState CurveState(const CameraState& from, const CameraState& to, const Vec3& via, float t);

// --- noise ------------------------------------------------------------------------------

struct NoiseOctave {
  float frequency = 0.0f;  // cycles per second
  float amplitude = 0.0f;  // world units (position) or degrees (rotation)
};

// Six axes, each a sum of sine octaves.
struct NoiseProfile {
  std::array<std::vector<NoiseOctave>, 3> position;
  std::array<std::vector<NoiseOctave>, 3> rotation;

  // Reads {"position": {"x": [{"frequency": f, "amplitude": a}, ...], "y": ..., "z": ...},
  //        "rotation": {...}}. Missing axes are silent. nullopt (and a logged error) when the
  // asset is missing or malformed.
  static std::optional<NoiseProfile> Load(std::string_view resourcePath);
};

class CameraNoise : public Component {
  CW_COMPONENT(CameraNoise)
 public:
  float amplitudeGain = 1.0f;
  float frequencyGain = 1.0f;

  // Replaces the profile; false when it could not be loaded (the old profile stays).
  bool LoadProfile(std::string_view resourcePath);
  void SetProfile(std::shared_ptr<const NoiseProfile> profile) { profile_ = std::move(profile); }
  const NoiseProfile* profile() const noexcept { return profile_.get(); }

  // Seeds the per-octave phases (one seed, one motion).
  void SetSeed(std::uint64_t seed);
  std::uint64_t seed() const noexcept { return seed_; }

  // Noise time: advanced every frame by deltaTime * frequencyGain.
  double noiseTime() const noexcept { return time_; }
  void Advance(float deltaTime) { time_ += static_cast<double>(deltaTime) * frequencyGain; }

  // Offsets at the current noise time, already scaled by amplitudeGain.
  Vec3 PositionOffset() const;
  Vec3 RotationOffset() const;  // Euler degrees, in the camera's own frame
  // Applies the offsets to a state: position in the camera's local axes, then rotation.
  void Apply(CameraState& state) const;

 protected:
  void LateUpdate() override;

 private:
  float Axis(const std::vector<NoiseOctave>& octaves, std::size_t axis, bool rotation) const;

  std::shared_ptr<const NoiseProfile> profile_;
  std::uint64_t seed_ = 0;
  // Phase (radians) per axis (0-2 position, 3-5 rotation) and octave.
  std::array<std::vector<float>, 6> phases_;
  double time_ = 0.0;
};

// --- virtual cameras -------------------------------------------------------------------

class VirtualCamera : public Component {
  CW_COMPONENT(VirtualCamera)
 public:
  int priority = 10;
  LensSettings lens;
  // Follow: the camera's position is the target's position plus followOffset (world axes).
  Ref<GameObject> follow;
  Vec3 followOffset{0.0f};
  // Look-at: the camera turns its +Z towards the target's position.
  Ref<GameObject> lookAt;

  const std::string& cameraName() const { return gameObject().name(); }
  // Active in the hierarchy and enabled.
  bool IsLive() const { return isActiveAndEnabled(); }
  // False for the children of a mixing camera: they only feed their parent.
  bool IsTopLevel() const;
  // Raised on every enable; the larger, the more recent.
  std::uint64_t activationStamp() const noexcept { return activationStamp_; }

  // Computes this frame's state (body, hooks, aim, noise). Following and aiming move the
  // camera's own object; noise only affects the result.
  virtual CameraState Evaluate(const CameraBrain* brain);
  // The last evaluated state (a default state before the first evaluation).
  const CameraState& state() const noexcept { return state_; }

  CameraNoise* noise() const { return GetComponent<CameraNoise>(); }

  // Every virtual camera of the loaded scenes, highest priority first (ties: most recently
  // activated first).
  static std::vector<VirtualCamera*> AllByPriority(bool includeInactive = false);
  // True when a should be preferred over b as the live camera.
  static bool Outranks(const VirtualCamera& a, const VirtualCamera& b);

 protected:
  void OnEnable() override;

  CameraState BodyAndAim(const CameraBrain* brain);
  CameraState state_;

 private:
  std::uint64_t activationStamp_ = 0;
};

class MixingCamera : public VirtualCamera {
  CW_COMPONENT(MixingCamera)
 public:
  // Child virtual cameras (direct children of this object), in sibling order.
  std::vector<VirtualCamera*> ChildCameras() const;
  // Weight of a child (0 until set). Negative weights count as 0.
  void SetWeight(const VirtualCamera& child, float weight);
  void SetWeight(std::size_t childIndex, float weight);
  float weight(const VirtualCamera& child) const;

  // Weighted blend of the live children; its own pose when no child has weight.
  CameraState Evaluate(const CameraBrain* brain) override;

 private:
  struct Entry {
    Ref<VirtualCamera> camera;
    float weight;
  };
  std::vector<Entry> weights_;
};

// --- the brain --------------------------------------------------------------------------

enum class BlendStyle { Cut, EaseInOut };

struct BlendDefinition {
  BlendDefinition() = default;
  BlendDefinition(BlendStyle style, float time, std::optional<Vec3> via = std::nullopt)
      : style(style), time(time), via(via) {}

  BlendStyle style = BlendStyle::EaseInOut;
  float time = 2.0f;
  // A world point the flight bends towards, to go round what stands on the straight line
  // (see CurveState); none: a straight flight.
  std::optional<Vec3> via;
  // A cut, or a blend of no duration.
  bool IsCut() const noexcept { return style == BlendStyle::Cut || time <= 0.0f; }
};

// A blend for switching from one named camera to another; "*" matches any camera.
struct CustomBlend {
  std::string from;
  std::string to;
  BlendDefinition blend;
};

inline constexpr std::string_view kAnyCamera = "*";

class CameraBrain : public Component {
  CW_COMPONENT(CameraBrain)
 public:
  using PostBodyHook = std::function<void(VirtualCamera&, Vec3& position)>;

  // Game time by default; unscaled time when set.
  bool ignoreTimeScale = false;

  const BlendDefinition& defaultBlend() const noexcept { return defaultBlend_; }
  void SetDefaultBlend(BlendDefinition blend) { defaultBlend_ = blend; }
  float defaultBlendTime() const noexcept { return defaultBlend_.time; }
  void SetDefaultBlendTime(float time) { defaultBlend_.time = time; }

  std::vector<CustomBlend>& customBlends() noexcept { return customBlends_; }
  const std::vector<CustomBlend>& customBlends() const noexcept { return customBlends_; }
  void AddCustomBlend(std::string from, std::string to, BlendDefinition blend);
  // The blend used from one camera to another: the exact pair, then ("*", to), then
  // (from, "*"), then ("*", "*"), then the default.
  BlendDefinition BlendFor(std::string_view from, std::string_view to) const;

  // Runs for every evaluated virtual camera after its body stage; returns an id for removal.
  std::size_t AddPostBodyHook(PostBodyHook hook);
  void RemovePostBodyHook(std::size_t id);
  void RunPostBodyHooks(VirtualCamera& camera, Vec3& position) const;

  // The camera the brain shows (or blends towards); nullptr when none is live.
  VirtualCamera* activeVirtualCamera() const { return live_.get(); }
  bool IsBlending() const noexcept { return blending_; }
  // Progress of the current blend: seconds elapsed and the blend's duration.
  float blendElapsed() const noexcept { return blendElapsed_; }
  float blendDuration() const noexcept { return blendDuration_; }
  const CameraState& output() const noexcept { return output_; }

  // The live candidate right now (highest priority; ties go to the most recent activation).
  static VirtualCamera* PickLive();

  // One frame of the brain: pick, blend, drive the Camera. Called by the rig each frame.
  void ManualUpdate(float deltaTime);

 protected:
  void OnEnable() override;

 private:
  void DriveCamera();

  BlendDefinition defaultBlend_;
  std::vector<CustomBlend> customBlends_;
  std::vector<std::pair<std::size_t, PostBodyHook>> hooks_;
  std::size_t nextHookId_ = 1;

  Ref<VirtualCamera> live_;
  bool hasOutput_ = false;
  bool blending_ = false;
  Ref<VirtualCamera> blendFrom_;  // empty: blend from the frozen blendFromState_
  CameraState blendFromState_;
  std::optional<Vec3> blendVia_;
  float blendElapsed_ = 0.0f;
  float blendDuration_ = 0.0f;
  CameraState output_;
};

// The world service that runs every brain in the LateUpdate stage.
class CameraRig final : public WorldService {
 public:
  void OnStage(FrameStage stage) override;
  void Register(CameraBrain& brain);
  std::uint64_t NextActivationStamp() noexcept { return ++stamp_; }

  static CameraRig& Current();

 private:
  std::vector<Ref<CameraBrain>> brains_;
  std::vector<Ref<CameraBrain>> updating_;  // this frame's copy, reused
  std::uint64_t stamp_ = 0;
};

}  // namespace cw
