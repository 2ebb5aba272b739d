#pragma once
// Keyframed animation authored in code: tracks on the animated object and its children, and
// events that call a named method on the animated object's components.
//
// A track is keyed on a child path relative to the animated object ("" is the object itself,
// "Lid/Handle" a grandchild, as Transform::Find reads it) and on the property it drives:
//
//   LocalPosition, LocalScale   three float curves (x, y, z)
//   LocalRotation               three Euler curves in degrees, or quaternion keys (slerped)
//   Active                      step keys: the object's own active flag
//   Color, Alpha                the colour (or only its alpha) of what the object shows: a
//                               SpriteRenderer, else a UI Graphic (Image, Text...), else a
//                               renderer's own material "_Color"
//   Sprite                      step keys: a SpriteRenderer's sprite, else a UI Image's
//   BlendShape                  a float curve: weight `index` of a SkinnedMeshRenderer (0..100)
//
// Paths that find nothing, and objects without the component a property needs, are skipped.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/curve.h"
#include "platform/base/mathf.h"
#include "platform/render/texture.h"

namespace cw {

class GameObject;

// Colour is listed before Alpha: when both drive one object, the alpha track wins for alpha.
enum class AnimProperty {
  LocalPosition,
  LocalRotation,
  LocalScale,
  Active,
  Color,
  Alpha,
  Sprite,
  BlendShape
};

struct AnimationBinding {
  std::string path;
  AnimProperty property = AnimProperty::LocalPosition;
  int index = 0;  // blend-shape index; 0 for every other property

  friend bool operator<(const AnimationBinding& a, const AnimationBinding& b) {
    if (a.path != b.path) return a.path < b.path;
    if (a.property != b.property) return a.property < b.property;
    return a.index < b.index;
  }
  friend bool operator==(const AnimationBinding&, const AnimationBinding&) = default;
};

// Calls OnAnimationEvent(functionName) on the animated object's receivers when playback passes
// `time` (seconds into the clip): once per pass, in either playing direction.
struct AnimationEvent {
  float time = 0.0f;
  std::string functionName;
};

// Implemented by components that take animation events.
class AnimationEventReceiver {
 public:
  virtual void OnAnimationEvent(std::string_view name) = 0;

 protected:
  ~AnimationEventReceiver() = default;
};

struct QuatKey {
  float time = 0.0f;
  Quat value = glm::identity<Quat>();
};
struct ActiveKey {
  float time = 0.0f;
  bool value = true;
};
struct SpriteKey {
  float time = 0.0f;
  std::shared_ptr<Sprite> sprite;
};
// A colour key; colours between keys are linear.
struct ColorKey {
  float time = 0.0f;
  Color color;
};

// Sampled values of one or more clips, blended by weight, waiting to be written to the objects.
class AnimationPose {
 public:
  // Keeps the storage (bindings and all) for the next pose, so sampling every frame
  // allocates nothing once the pose has seen its bindings.
  void Clear();
  bool empty() const noexcept { return used_ == 0; }

  void AddVector(const AnimationBinding& binding, Vec4 value, float weight);
  void AddRotation(const AnimationBinding& binding, Quat value, float weight);
  // Discrete values: the heaviest contribution wins.
  void AddActive(const AnimationBinding& binding, bool value, float weight);
  void AddSprite(const AnimationBinding& binding, std::shared_ptr<Sprite> sprite, float weight);

  // Writes every value onto `root` and the objects under it.
  void Apply(GameObject& root) const;

 private:
  struct Entry {
    Vec4 sum{0.0f};
    Quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    float weight = 0.0f;
    bool active = true;
    std::shared_ptr<Sprite> sprite;
    float discreteWeight = -1.0f;
  };
  // The entry of `binding`, made when missing; entries stay sorted by binding.
  Entry& EntryFor(const AnimationBinding& binding);

  // The first used_ slots are this pose's, sorted by binding; the rest are spare.
  std::vector<std::pair<AnimationBinding, Entry>> entries_;
  std::size_t used_ = 0;
};

class AnimationClip {
 public:
  // A clip of `length` seconds that loops or plays once (and then holds its last frame).
  static std::shared_ptr<AnimationClip> Create(std::string name, float length, bool loop);

  AnimationClip(std::string name, float length, bool loop);

  const std::string& name() const noexcept { return name_; }
  float length() const noexcept { return length_; }
  bool loop() const noexcept { return loop_; }

  // Setting a track again for the same path and property replaces it.
  void SetLocalPosition(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
  void SetLocalScale(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
  void SetLocalEulerAngles(std::string path, AnimationCurve x, AnimationCurve y, AnimationCurve z);
  void SetLocalRotation(std::string path, std::vector<QuatKey> keys);
  void SetActive(std::string path, std::vector<ActiveKey> keys);
  void SetColor(std::string path, AnimationCurve r, AnimationCurve g, AnimationCurve b,
                AnimationCurve a);
  void SetColor(std::string path, const std::vector<ColorKey>& keys);
  void SetAlpha(std::string path, AnimationCurve alpha);
  void SetSprite(std::string path, std::vector<SpriteKey> keys);
  void SetBlendShapeWeight(std::string path, int index, AnimationCurve weight);

  void AddEvent(AnimationEvent event);
  const std::vector<AnimationEvent>& events() const noexcept { return events_; }

  std::vector<AnimationBinding> bindings() const;

  // Adds every track's value at `time` seconds (not wrapped or clamped) to `pose`.
  void SampleInto(float time, float weight, AnimationPose& pose) const;
  // Writes the clip's values at `time` straight onto `root` and its children.
  void SampleAnimation(GameObject& root, float time) const;

 private:
  enum class TrackKind { Curves, Quaternions, Active, Sprite };
  struct Track {
    AnimationBinding binding;
    TrackKind kind = TrackKind::Curves;
    std::vector<AnimationCurve> curves;  // x,y,z / r,g,b,a / one value
    std::vector<QuatKey> quats;
    std::vector<ActiveKey> actives;
    std::vector<SpriteKey> sprites;
    bool euler = false;
  };
  Track& TrackFor(std::string path, AnimProperty property, int index);
  void SampleTrack(const Track& track, float time, float weight, AnimationPose& pose) const;

  std::string name_;
  float length_;
  bool loop_;
  std::vector<Track> tracks_;
  std::vector<AnimationEvent> events_;
};

}  // namespace cw
