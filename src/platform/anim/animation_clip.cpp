/*
 * Stores keyframed tracks and samples them into a pose, so that several clips can be blended
 * before any object changes. The Set methods keep one track per binding. SampleInto evaluates each
 * track at a time and adds its weighted value to an AnimationPose; Apply then resolves the totals
 * and writes them to the objects found by path under a root. To blend, sample all clips into one
 * pose and apply it once; SampleAnimation does this for a single clip at full weight.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_image.h"

namespace cw {

namespace {

// A curve through the points with straight segments between them.
AnimationCurve LinearThrough(const std::vector<std::pair<float, float>>& points) {
  std::vector<Keyframe> keys(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    keys[i].time = points[i].first;
    keys[i].value = points[i].second;
  }
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const float dt = keys[i + 1].time - keys[i].time;
    // From (0, 2) to (0.5, 3) the slope is 1 / 0.5 = 2. Two points at the same time get slope 0
    // instead of a division by zero.
    const float slope = dt > 0.0f ? (keys[i + 1].value - keys[i].value) / dt : 0.0f;
    // Both ends of a segment share its slope, while the two sides of a key may differ, which gives
    // sharp corners.
    keys[i].outTangent = slope;
    keys[i + 1].inTangent = slope;
  }
  return AnimationCurve(std::move(keys));
}

// Index of the last key at or before `time` (the first key before it starts).
template <class K>
std::size_t StepIndex(const std::vector<K>& keys, float time) {
  // With keys at 0, 1 and 2, time 1.5 gives index 1. Among keys at the same time the last one
  // wins.
  std::size_t found = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].time <= time) found = i;
  }
  return found;
}

template <class K>
void SortByTime(std::vector<K>& keys) {
  // The sort is stable, so keys at the same time keep the order they were given in, which decides
  // the winner in StepIndex.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const K& a, const K& b) { return a.time < b.time; });
}

// Needs at least one key, sorted by time. Times outside the keys hold the first or last rotation.
Quat SampleQuats(const std::vector<QuatKey>& keys, float time) {
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
    const QuatKey& a = keys[i];
    const QuatKey& b = keys[i + 1];
    if (time < b.time) {
      const float span = b.time - a.time;
      // With keys at 1 and 3, time 1.5 gives a fraction of 0.5 / 2 = 0.25.
      return Slerp(a.value, b.value, span > 0.0f ? (time - a.time) / span : 1.0f);
    }
  }
  return keys.back().value;
}

// An empty path means the root itself; a path that leads nowhere gives null.
GameObject* Target(GameObject& root, const std::string& path) {
  if (path.empty()) return &root;
  Transform* t = root.transform().Find(path);
  return t != nullptr ? &t->gameObject() : nullptr;
}

// The colour a Color/Alpha track drives on `go`, read and written through one accessor.
void WriteColor(GameObject& go, bool alphaOnly, Vec4 value) {
  // An alpha track keeps the object's current red, green and blue and takes only w, where
  // SampleTrack puts the alpha.
  auto mix = [&](Color current) {
    if (alphaOnly) {
      current.a = value.w;
      return current;
    }
    return Color(value);
  };
  // The first kind of component found takes the colour; the others on the same object are left
  // alone.
  if (auto* sprite = go.GetComponent<SpriteRenderer>()) {
    sprite->color = mix(sprite->color);
  } else if (auto* graphic = go.GetComponent<Graphic>()) {
    graphic->color = mix(graphic->color);
  } else if (auto* renderer = go.GetComponent<Renderer>()) {
    if (!renderer->sharedMaterial()) return;
    const std::shared_ptr<Material> own = renderer->material();
    own->SetColor("_Color", mix(own->GetColor("_Color")));
  }
}

void WriteSprite(GameObject& go, const std::shared_ptr<Sprite>& sprite) {
  if (auto* sr = go.GetComponent<SpriteRenderer>()) {
    sr->sprite = sprite;
  } else if (auto* image = go.GetComponent<Image>()) {
    image->sprite = sprite;
  }
}

}  // namespace

// --- pose
// -----------------------------------------------------------------------------------------

void AnimationPose::Clear() {
  // The slots and their path strings stay allocated for the next use. Resetting each entry also
  // releases the sprite it held.
  for (std::size_t i = 0; i < used_; ++i) entries_[i].second = Entry{};
  used_ = 0;
}

// The first used_ entries are sorted by binding, which the binary search relies on; those after
// them are spare. The returned reference holds only until the next call, which may shift or
// reallocate the entries.
AnimationPose::Entry& AnimationPose::EntryFor(const AnimationBinding& binding) {
  const auto begin = entries_.begin();
  const auto end = begin + static_cast<std::ptrdiff_t>(used_);
  const auto at = std::lower_bound(
      begin, end, binding,
      [](const auto& entry, const AnimationBinding& b) { return entry.first < b; });
  if (at != end && at->first == binding) return at->second;
  // Kept as a number because emplace_back may invalidate the iterators.
  const auto index = at - begin;
  if (used_ == entries_.size()) entries_.emplace_back();
  // Move the spare slot at used_ to `index`, then fill it (its string keeps its capacity).
  const auto slot = entries_.begin() + index;
  // With three used entries a, c, d and spare s, inserting at index 1 turns a c d s into a s c d,
  // so the order is kept.
  std::rotate(slot, entries_.begin() + static_cast<std::ptrdiff_t>(used_),
              entries_.begin() + static_cast<std::ptrdiff_t>(used_) + 1);
  ++used_;
  slot->first.path.assign(binding.path);
  slot->first.property = binding.property;
  slot->first.index = binding.index;
  slot->second = Entry{};
  return slot->second;
}

void AnimationPose::AddVector(const AnimationBinding& binding, Vec4 value, float weight) {
  if (weight <= 0.0f) return;
  Entry& e = EntryFor(binding);
  // Apply divides this sum by the total weight, so weights need not add up to 1: 2 at weight 0.25
  // and 6 at 0.75 give 0.5 + 4.5 = 5.
  e.sum += value * weight;
  e.weight += weight;
}

void AnimationPose::AddRotation(const AnimationBinding& binding, Quat value, float weight) {
  if (weight <= 0.0f) return;
  Entry& e = EntryFor(binding);
  // q and -q are one rotation: keep every contribution on the first one's side.
  if (e.weight > 0.0f && glm::dot(e.rotation, value) < 0.0f) value = -value;
  // The weighted sum is not a unit quaternion; Apply normalises it.
  e.rotation = e.rotation + value * weight;
  e.weight += weight;
}

void AnimationPose::AddActive(const AnimationBinding& binding, bool value, float weight) {
  if (weight <= 0.0f) return;
  Entry& e = EntryFor(binding);
  // On and off cannot be averaged, so the heaviest contribution wins. The comparison is strict, so
  // at equal weights the one added first stays.
  if (weight > e.discreteWeight) {
    e.active = value;
    e.discreteWeight = weight;
  }
}

void AnimationPose::AddSprite(const AnimationBinding& binding, std::shared_ptr<Sprite> sprite,
                              float weight) {
  if (weight <= 0.0f) return;
  Entry& e = EntryFor(binding);
  // The same rule as in AddActive. The property is part of the binding, so a sprite and an active
  // track on one object never compare weights.
  if (weight > e.discreteWeight) {
    e.sprite = std::move(sprite);
    e.discreteWeight = weight;
  }
}

void AnimationPose::Apply(GameObject& root) const {
  for (std::size_t i = 0; i < used_; ++i) {
    const auto& [binding, e] = entries_[i];
    GameObject* go = Target(root, binding.path);
    // A path that is not found, or an object no longer alive, is skipped and the rest of the pose
    // still applies.
    if (go == nullptr || !go->IsAlive()) continue;
    // Active, sprite and rotation entries do not use this value; the check avoids dividing by zero
    // when only discrete values were added.
    const Vec4 v = e.weight > 0.0f ? e.sum / e.weight : Vec4(0.0f);
    switch (binding.property) {
      case AnimProperty::LocalPosition:
        go->transform().SetLocalPosition(Vec3(v));
        break;
      case AnimProperty::LocalScale:
        go->transform().SetLocalScale(Vec3(v));
        break;
      case AnimProperty::LocalRotation:
        // A zero quaternion cannot be normalised, so the object then keeps its rotation.
        if (glm::dot(e.rotation, e.rotation) > 0.0f) {
          go->transform().SetLocalRotation(glm::normalize(e.rotation));
        }
        break;
      case AnimProperty::Active:
        if (go->activeSelf() != e.active) go->SetActive(e.active);
        break;
      case AnimProperty::Color:
        WriteColor(*go, false, v);
        break;
      case AnimProperty::Alpha:
        WriteColor(*go, true, v);
        break;
      case AnimProperty::Sprite:
        WriteSprite(*go, e.sprite);
        break;
      case AnimProperty::BlendShape:
        if (auto* skinned = go->GetComponent<SkinnedMeshRenderer>()) {
          skinned->SetBlendShapeWeight(binding.index, v.x);
        }
        break;
    }
  }
}

// --- clip
// -----------------------------------------------------------------------------------------

std::shared_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop) {
  return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(0.0f, length)), loop_(loop) {}

// Setting a binding again replaces its track instead of adding a second one. The returned
// reference holds only until the next call, since push_back may move the tracks.
AnimationClip::Track& AnimationClip::TrackFor(std::string path, AnimProperty property, int index) {
  AnimationBinding binding{std::move(path), property, index};
  for (Track& t : tracks_) {
    if (t.binding == binding) {
      // Clears the old keys and kind too, so a rotation can change from quaternion keys to angle
      // curves without leftovers.
      t = Track{};
      t.binding = std::move(binding);
      return t;
    }
  }
  tracks_.push_back(Track{});
  tracks_.back().binding = std::move(binding);
  return tracks_.back();
}

void AnimationClip::SetLocalPosition(std::string path, AnimationCurve x, AnimationCurve y,
                                     AnimationCurve z) {
  TrackFor(std::move(path), AnimProperty::LocalPosition, 0).curves = {std::move(x), std::move(y),
                                                                      std::move(z)};
}

void AnimationClip::SetLocalScale(std::string path, AnimationCurve x, AnimationCurve y,
                                  AnimationCurve z) {
  TrackFor(std::move(path), AnimProperty::LocalScale, 0).curves = {std::move(x), std::move(y),
                                                                   std::move(z)};
}

// The curves hold one angle per axis; SampleTrack turns the three into a quaternion after
// evaluating them.
void AnimationClip::SetLocalEulerAngles(std::string path, AnimationCurve x, AnimationCurve y,
                                        AnimationCurve z) {
  Track& t = TrackFor(std::move(path), AnimProperty::LocalRotation, 0);
  t.curves = {std::move(x), std::move(y), std::move(z)};
  t.euler = true;
}

void AnimationClip::SetLocalRotation(std::string path, std::vector<QuatKey> keys) {
  // SampleQuats reads the first key unchecked, so an empty list is refused here. A track set
  // earlier for this path then stays.
  if (keys.empty()) return;
  SortByTime(keys);
  Track& t = TrackFor(std::move(path), AnimProperty::LocalRotation, 0);
  t.kind = TrackKind::Quaternions;
  t.quats = std::move(keys);
}

void AnimationClip::SetActive(std::string path, std::vector<ActiveKey> keys) {
  if (keys.empty()) return;
  SortByTime(keys);
  Track& t = TrackFor(std::move(path), AnimProperty::Active, 0);
  t.kind = TrackKind::Active;
  t.actives = std::move(keys);
}

void AnimationClip::SetColor(std::string path, AnimationCurve r, AnimationCurve g, AnimationCurve b,
                             AnimationCurve a) {
  TrackFor(std::move(path), AnimProperty::Color, 0).curves = {std::move(r), std::move(g),
                                                              std::move(b), std::move(a)};
}

void AnimationClip::SetColor(std::string path, const std::vector<ColorKey>& keys) {
  if (keys.empty()) return;
  // LinearThrough expects ascending times, so a sorted copy is split into four channel curves that
  // share the same key times.
  std::vector<ColorKey> sorted = keys;
  SortByTime(sorted);
  std::array<std::vector<std::pair<float, float>>, 4> points;
  for (const ColorKey& k : sorted) {
    points[0].emplace_back(k.time, k.color.r);
    points[1].emplace_back(k.time, k.color.g);
    points[2].emplace_back(k.time, k.color.b);
    points[3].emplace_back(k.time, k.color.a);
  }
  SetColor(std::move(path), LinearThrough(points[0]), LinearThrough(points[1]),
           LinearThrough(points[2]), LinearThrough(points[3]));
}

void AnimationClip::SetAlpha(std::string path, AnimationCurve alpha) {
  TrackFor(std::move(path), AnimProperty::Alpha, 0).curves = {std::move(alpha)};
}

void AnimationClip::SetSprite(std::string path, std::vector<SpriteKey> keys) {
  if (keys.empty()) return;
  SortByTime(keys);
  Track& t = TrackFor(std::move(path), AnimProperty::Sprite, 0);
  t.kind = TrackKind::Sprite;
  t.sprites = std::move(keys);
}

void AnimationClip::SetBlendShapeWeight(std::string path, int index, AnimationCurve weight) {
  // The index is part of the binding, so each blend shape of an object has a track of its own.
  TrackFor(std::move(path), AnimProperty::BlendShape, index).curves = {std::move(weight)};
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound places the event after those with the same time, so events at 0.5 stay in the
  // order they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float time, const AnimationEvent& e) { return time < e.time; });
  events_.insert(at, std::move(event));
}

std::vector<AnimationBinding> AnimationClip::bindings() const {
  std::vector<AnimationBinding> out;
  out.reserve(tracks_.size());
  for (const Track& t : tracks_) out.push_back(t.binding);
  return out;
}

void AnimationClip::SampleTrack(const Track& track, float time, float weight,
                                AnimationPose& pose) const {
  switch (track.kind) {
    case TrackKind::Quaternions:
      pose.AddRotation(track.binding, SampleQuats(track.quats, time), weight);
      return;
    case TrackKind::Active:
      // The value holds from its key until the next one. Indexing is valid because SetActive
      // refuses an empty list.
      pose.AddActive(track.binding, track.actives[StepIndex(track.actives, time)].value, weight);
      return;
    case TrackKind::Sprite:
      pose.AddSprite(track.binding, track.sprites[StepIndex(track.sprites, time)].sprite, weight);
      return;
    case TrackKind::Curves:
      break;
  }
  Vec4 v(0.0f);
  // Channels without a curve stay 0, so a position leaves w at 0 and a blend shape uses only x.
  for (std::size_t i = 0; i < track.curves.size() && i < 4; ++i) {
    v[static_cast<int>(i)] = track.curves[i].Evaluate(time);
  }
  if (track.binding.property == AnimProperty::LocalRotation) {
    // Angles become a quaternion before blending, so clips with angle curves and clips with
    // quaternion keys can mix on one object.
    pose.AddRotation(track.binding, EulerToQuat(Vec3(v)), weight);
  } else if (track.binding.property == AnimProperty::Alpha) {
    // The single alpha curve was read into x and moves to w, where WriteColor looks for it.
    pose.AddVector(track.binding, Vec4(0.0f, 0.0f, 0.0f, v.x), weight);
  } else {
    pose.AddVector(track.binding, v, weight);
  }
}

// The time is used as given: neither the length nor the loop flag is applied, so a caller that
// loops must wrap it first.
void AnimationClip::SampleInto(float time, float weight, AnimationPose& pose) const {
  for (const Track& t : tracks_) SampleTrack(t, time, weight, pose);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
  AnimationPose pose;
  // At weight 1 in a fresh pose, the later division by the total weight leaves the sampled values
  // unchanged.
  SampleInto(time, 1.0f, pose);
  pose.Apply(root);
}

}  // namespace cw
