// What tweens move: the value tracks, and the constructors that make them.

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_internal.h"

namespace cw {
namespace detail {
namespace {

// Turns tween requests into slots in the current world's pool and computes the values they write.
// The DO and To functions build a track describing the target and end value, then acquire a slot
// for it. StartTrack later captures the start value, and ApplyTrack turns a loop position into an
// eased value and writes it to a transform or setter. Both pick the code for a track by visiting
// the variant with an overload set of lambdas. StartTrack must therefore run before ApplyTrack,
// and transform tracks hold raw pointers, guarded by the lifetimes stored in the slot.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Rotations come back as Euler degrees here, so that punches can add offsets to them. None yields
// zero because such tracks go through a getter instead.
Vec3 ReadVec3(const Transform& t, TransformValue value) {
  switch (value) {
    case TransformValue::Position:
      return t.position();
    case TransformValue::LocalPosition:
      return t.localPosition();
    case TransformValue::LocalScale:
      return t.localScale();
    case TransformValue::LocalEuler:
      return t.localEulerAngles();
    case TransformValue::Rotation:
      return t.eulerAngles();
    case TransformValue::LocalRotation:
      return t.localEulerAngles();
    case TransformValue::None:
      break;
  }
  return Vec3(0.0f);
}

void WriteVec3(Transform& t, TransformValue value, Vec3 v) {
  switch (value) {
    case TransformValue::Position:
      t.SetPosition(v);
      break;
    case TransformValue::LocalPosition:
      t.SetLocalPosition(v);
      break;
    case TransformValue::LocalScale:
      t.SetLocalScale(v);
      break;
    case TransformValue::LocalEuler:
    case TransformValue::LocalRotation:
      t.SetLocalRotation(EulerToQuat(v));
      break;
    case TransformValue::Rotation:
      t.SetRotation(EulerToQuat(v));
      break;
    case TransformValue::None:
      break;
  }
}

// Only Rotation means world space; every other value is treated as the local rotation, and
// WriteQuat makes the same split, so a value read here goes back to the same place.
Quat ReadQuat(const Transform& t, TransformValue value) {
  return value == TransformValue::Rotation ? t.rotation() : t.localRotation();
}

void WriteQuat(Transform& t, TransformValue value, Quat q) {
  if (value == TransformValue::Rotation) {
    t.SetRotation(q);
  } else {
    t.SetLocalRotation(q);
  }
}

// The transform pointer decides the route. A transform track leaves get and set empty, so calling
// them would throw std::bad_function_call.
Vec3 Read(const Vec3Track& track) {
  return track.transform != nullptr ? ReadVec3(*track.transform, track.value) : track.get();
}

void Write(const Vec3Track& track, Vec3 v) {
  if (track.transform != nullptr) {
    WriteVec3(*track.transform, track.value, v);
  } else {
    track.set(v);
  }
}

// fmod keeps the sign of its input, so -30 stays -30 and needs a full turn added to become 330.
float WrapAngle(float degrees) {
  const float wrapped = std::fmod(degrees, 360.0f);
  return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// The shortest signed turn for one axis, within [-180,180].
float ShortestTurn(float from, float to) {
  // Only the end angle is wrapped; the start is taken as it was read. From 350 to 10 this first
  // gives -340.
  float change = WrapAngle(to) - from;
  const float size = std::fabs(change);
  // More than half a turn is replaced by the rest of the circle with the opposite sign: -340
  // becomes +20, and 340 becomes -20.
  if (size > 180.0f) change = change > 0.0f ? -(360.0f - size) : 360.0f - size;
  return change;
}

// `rotation` turned `times` times more by the turn from `from` to `to`.
Quat RepeatTurn(Quat from, Quat to, int times, Quat rotation) {
  if (times == 0) return rotation;
  // The turn stands on the left, so turn * from equals to. That is why the repeats below are also
  // multiplied in front of the rotation.
  Quat turn = to * glm::inverse(from);
  // q and -q are the same rotation; a non-negative w picks the one of at most 180 degrees, so
  // repeats go the short way round.
  if (turn.w < 0.0f) turn = -turn;
  const float angle = 2.0f * std::acos(std::clamp(turn.w, -1.0f, 1.0f));
  const Vec3 axis(turn.x, turn.y, turn.z);
  const float sinHalf = glm::length(axis);
  // When the two rotations are almost equal there is no usable axis, and dividing by this length
  // would blow up; there is nothing to repeat anyway.
  if (sinHalf < 1e-6f) return rotation;
  // The angle is multiplied rather than the quaternion applied in a loop: a 90 degree turn with
  // times 2 puts 180 degrees in front of the eased rotation.
  return glm::angleAxis(angle * static_cast<float>(times), axis / sinHalf) * rotation;
}

// --- paths ----------------------------------------------------------------------------

// Point at `t` in [0,1] of segment `s` (points[s] to points[s+1]). The ends are
// extended by mirroring, so the path leaves and arrives along its end segments.
Vec3 PathPoint(const std::vector<Vec3>& p, std::size_t s, float t) {
  // Needs at least two points and s no higher than last - 1. Callers check the point count first.
  const std::size_t last = p.size() - 1;
  const Vec3 before = s > 0 ? p[s - 1] : 2.0f * p[0] - p[1];
  const Vec3 after = s + 2 <= last ? p[s + 2] : 2.0f * p[last] - p[last - 1];
  return CatmullRom(before, p[s], p[s + 1], after, t);
}

// Fills the running length at every sample, adding up straight chords between neighbouring
// samples. Needs at least two points and a resolution of at least 1.
void MeasurePath(PathTrack& path) {
  const std::size_t segments = path.points.size() - 1;
  const int res = path.resolution;
  // Neighbouring segments share their border sample, hence the single extra entry: 2 segments at
  // resolution 10 give 21 lengths. Entry 0 stays 0 as the start of the path.
  path.lengths.assign(segments * res + 1, 0.0f);
  Vec3 previous = path.points[0];
  for (std::size_t s = 0; s < segments; ++s) {
    for (int j = 1; j <= res; ++j) {
      // The last sample of a segment is the waypoint itself, so no curve rounding enters at the
      // joints.
      const Vec3 point =
          j == res ? path.points[s + 1] : PathPoint(path.points, s, static_cast<float>(j) / res);
      // Sample numbering that PointAtDistance undoes with a division and a remainder: segment 1,
      // step 3 at resolution 10 is sample 13.
      const std::size_t k = s * res + j;
      path.lengths[k] = path.lengths[k - 1] + glm::length(point - previous);
      previous = point;
    }
  }
  path.totalLength = path.lengths.back();
}

// The point `distance` along the path, at (nearly) constant speed: the distance is
// found between two measured samples and the curve parameter interpolated there.
Vec3 PointAtDistance(const PathTrack& path, float distance) {
  // A lone point was never measured and has no lengths, so the size() - 2 below would wrap around.
  // A path whose points all coincide has no distance to search either.
  if (path.points.size() < 2 || path.totalLength <= 0.0f) return path.points.front();
  distance = std::clamp(distance, 0.0f, path.totalLength);
  const auto& lengths = path.lengths;
  std::size_t k = static_cast<std::size_t>(
      std::upper_bound(lengths.begin(), lengths.end(), distance) - lengths.begin());
  // upper_bound finds the first sample beyond the distance, so the one before it starts the span.
  // At the full length of a 21-entry path it returns 21, which gives 20 and is clamped to 19, so
  // that k + 1 still exists and frac becomes 1.
  k = std::clamp<std::size_t>(k == 0 ? 0 : k - 1, 0, lengths.size() - 2);
  const float span = lengths[k + 1] - lengths[k];
  // Coinciding samples leave a span of zero; staying on the first one avoids a division by zero.
  const float frac = span > 0.0f ? (distance - lengths[k]) / span : 0.0f;
  const std::size_t res = static_cast<std::size_t>(path.resolution);
  const std::size_t segment = k / res;
  // With resolution 10, k = 13 and frac = 0.5 this is segment 1 at t = 0.35.
  const float t = (static_cast<float>(k % res) + frac) / static_cast<float>(res);
  return PathPoint(path.points, segment, t);
}

}  // namespace

// Captures the start state and works out the change from it. For relative value and quaternion
// tracks the stored end is overwritten with the absolute one, so a second run would add the offset
// again. Euler and path tracks keep their input untouched.
void StartTrack(TweenSlot& slot) {
  const bool relative = slot.relative;
  std::visit(
      Overloaded{
          [](std::monostate&) {},
          [](SequenceTrack&) {},
          [relative](auto& t)
            requires requires { t.get; t.change;
}
{
  if constexpr (std::is_same_v<std::decay_t<decltype(t)>, Vec3Track>) {
    // Vec3Track is the one track in this branch that may read from a transform instead of a
    // getter.
    t.start = Read(t);
  } else {
    t.start = t.get();
  }
  if (relative) t.end = t.start + t.end;
  t.change = t.end - t.start;
}
,
    [relative](QuatTrack& t) {
      t.start = t.transform != nullptr ? ReadQuat(*t.transform, t.value) : t.get();
      // Quaternions combine by multiplication: the offset stands on the right, so it turns about
      // the object's own starting axes.
      if (relative) t.end = t.start * t.end;
    },
    [relative](EulerTrack& t) {
      // The quaternion is kept beside the Euler angles because the two AxisAdd modes turn from it
      // directly, while the other modes blend the angles.
      t.startRotation = ReadQuat(*t.transform, t.value);
      t.start = QuatToEuler(t.startRotation);
      switch (t.mode) {
        case RotateMode::Fast:
          // A relative end is already an offset and is taken as given, without the shortest-way
          // search.
          if (relative) {
            t.change = t.end;
          } else {
            t.change = Vec3(ShortestTurn(t.start.x, t.end.x), ShortestTurn(t.start.y, t.end.y),
                            ShortestTurn(t.start.z, t.end.z));
          }
          break;
        case RotateMode::FastBeyond360:
          t.change = relative ? t.end : t.end - t.start;
          break;
        case RotateMode::WorldAxisAdd:
        case RotateMode::LocalAxisAdd:
          // The end is an addition by definition in these modes, so relative makes no difference.
          t.change = t.end;
          break;
      }
    },
    [](PunchTrack& t) { t.start = ReadVec3(*t.transform, t.value); }, [relative](PathTrack& t) {
      const Vec3 start = ReadVec3(*t.transform, t.value);
      // Points are rebuilt from the untouched waypoints, so running this again does not apply the
      // offsets twice. With relative, each waypoint is offset from the start point, not from the
      // waypoint before it.
      t.points.clear();
      t.points.reserve(t.waypoints.size() + 1);
      t.points.push_back(start);
      for (const Vec3& w : t.waypoints) t.points.push_back(relative ? start + w : w);
      if (t.points.size() >= 2) MeasurePath(t);
    },
}  // namespace detail
,
      slot.track);
}  // namespace cw

// Writes the value for `position` seconds into loop `loop`, counted from 0. Transform tracks
// dereference their pointer without a check, so the caller must know the targets are alive.
void ApplyTrack(TweenSlot& slot, double position, int loop) {
  const bool backwards = slot.loopType == LoopType::Yoyo && loop % 2 == 1;
  // Odd Yoyo loops mirror the time, so the ease runs backwards too: 0.5 s into loop 1 of a 2 s
  // tween is read at 1.5 s.
  const double p = backwards ? slot.duration - position : position;
  // Whole changes already added by earlier Incremental loops. From 0 to 10, halfway through loop 2
  // with a linear ease gives 10 * (2 + 0.5) = 25.
  const float repeats = slot.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
  std::visit(
      Overloaded{
          [](std::monostate&) {},
          [](SequenceTrack&) {},
          [&](Vec3Track& t) {
    const Vec3 v = t.start + t.change * (repeats + slot.Ease01(p));
    if (t.axes == kAxisAll) {
      Write(t, v);
      return;
    }
    // The current value is read back so that only the masked axes change. This lets tweens on
    // other axes of the same transform run side by side, as Jump does.
    Vec3 current = Read(t);
    if (t.axes & kAxisX) current.x = v.x;
    if (t.axes & kAxisY) current.y = v.y;
    if (t.axes & kAxisZ) current.z = v.z;
    Write(t, current);
          },
          [&](IntTrack& t) {
    const double v = t.start + static_cast<double>(t.change) * (repeats + slot.Ease01(p));
    const double rounded = std::nearbyint(v);  // half to even
    // Clamped before the cast, since converting a double outside the int range is undefined
    // behaviour. An overshooting ease or many Incremental loops can get there.
    t.set(static_cast<int>(std::clamp(rounded, double(INT_MIN), double(INT_MAX))));
          },
          [&](auto& t)
            requires requires { t.get; t.change;
}
{ t.set(t.start + t.change * (repeats + slot.Ease01(p))); }
,
    [&](QuatTrack& t) {
      // Unclamped, so eases that overshoot turn past the end and come back. Incremental loops then
      // put their whole turns in front.
      Quat q = SlerpUnclamped(t.start, t.end, slot.Ease01(p));
      q = RepeatTurn(t.start, t.end, static_cast<int>(repeats), q);
      if (t.transform != nullptr) {
        WriteQuat(*t.transform, t.value, q);
      } else {
        t.set(q);
      }
    },
    [&](EulerTrack& t) {
      const Vec3 turn = t.change * (repeats + slot.Ease01(p));
      Quat q;
      switch (t.mode) {
        case RotateMode::WorldAxisAdd:
          // Multiplying in front turns about the axes outside the object; the LocalAxisAdd case
          // multiplies behind and so turns about the object's own.
          q = EulerToQuat(turn) * t.startRotation;
          break;
        case RotateMode::LocalAxisAdd:
          q = t.startRotation * EulerToQuat(turn);
          break;
        default:
          q = EulerToQuat(t.start + turn);
          break;
      }
      WriteQuat(*t.transform, t.value, q);
    },
    [&](PunchTrack& t) {
      const float at = static_cast<float>(p);
      // Finds the segment holding this time; the last one also takes anything at or past its end.
      // With ends 0.033, 0.1, 0.2, 0.333 and 0.5, time 0.15 lands in segment 2, which started at
      // 0.1.
      std::size_t s = 0;
      while (s + 1 < t.ends.size() && at >= t.ends[s]) ++s;
      const float segStart = s == 0 ? 0.0f : t.ends[s - 1];
      const Vec3 from = s == 0 ? Vec3(0.0f) : t.offsets[s - 1];
      // The ease runs over this segment alone, not over the whole loop, so each swing has its own
      // acceleration.
      const float e = Evaluate(slot.ease, slot.customEase, at - segStart, t.ends[s] - segStart,
                               slot.overshoot, slot.period);
      WriteVec3(*t.transform, t.value, t.start + from + (t.offsets[s] - from) * e);
    },
    [&](PathTrack& t) {
      if (t.points.empty()) return;
      // Overshooting eases are held at the ends of the path, because there is no curve beyond
      // them.
      const float e = std::clamp(slot.Ease01(p), 0.0f, 1.0f);
      Vec3 v = PointAtDistance(t, e * t.totalLength);
      // Incremental loops shift the path by its start-to-end displacement, so each loop begins
      // where the last one stopped. A closed path has no displacement and just repeats.
      if (repeats > 0.0f) v += (t.points.back() - t.points.front()) * repeats;
      WriteVec3(*t.transform, t.value, v);
    },
},
      slot.track);
}

}  // namespace detail

// --- constructors ----------------------------------------------------------------------

using detail::TransformValue;
using detail::TweenPool;

namespace {

// Tweens belong to whichever world is current when they are created.
TweenPool& Pool() {
  return TweenManager::Current().pool();
}

// A tween on a transform: it targets the transform and dies with its object.
Tween OnTransform(Transform& target, detail::Track track, float duration) {
  TweenPool& pool = Pool();
  const std::uint32_t index = pool.Acquire(std::move(track), duration);
  detail::TweenSlot& s = pool.at(index);
  // The guard protects the memory the track writes, while targetKey and targetLife describe what
  // Kill looks for. They begin with the same lifetime, and TargetsAlive requires both to be alive.
  s.guard = target.gameObject().lifetime();
  s.targetKey = &target;
  s.targetLife = s.guard;
  return pool.HandleOf(index);
}

Tween Vec3On(Transform& target, TransformValue value, std::uint8_t axes, Vec3 end, float duration) {
  detail::Vec3Track track;
  track.transform = &target;
  track.value = value;
  // The mask selects which components of `end` matter; the others are never written, so one-axis
  // callers may pass zeros for them.
  track.axes = axes;
  track.end = end;
  return OnTransform(target, std::move(track), duration);
}

Tween EulerOn(Transform& target, TransformValue value, Vec3 end, float duration, RotateMode mode) {
  detail::EulerTrack track;
  track.transform = &target;
  track.value = value;
  track.mode = mode;
  track.end = end;
  return OnTransform(target, std::move(track), duration);
}

Tween QuatOn(Transform& target, TransformValue value, Quat end, float duration) {
  detail::QuatTrack track;
  track.transform = &target;
  track.value = value;
  track.end = end;
  return OnTransform(target, std::move(track), duration);
}

// A getter/setter tween needs both; without them it would call an empty function.
template <class G, class S>
bool Usable(const G& getter, const S& setter) {
  if (getter && setter) return true;
  Debug::LogError("Tweens::To needs both a getter and a setter; no tween was made");
  return false;
}

template <class Track>
Tween Free(Track track, float duration) {
  // Without a guard or target, nothing ties the tween to an object until SetTarget or SetTargetKey
  // is called.
  TweenPool& pool = Pool();
  return pool.HandleOf(pool.Acquire(std::move(track), duration));
}

// A getter/setter tween over the value track type `Track` (LerpTrack<T> for the
// plain blends; Vec3, Quat and int have their own tracks).
template <class Track, class T>
Tween TrackTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  // Checked before a slot is acquired, so a refusal leaves the pool untouched and returns an
  // inactive handle on which option calls do nothing.
  if (!Usable(getter, setter)) return Tween();
  Track track;
  track.get = std::move(getter);
  track.set = std::move(setter);
  track.end = end;
  return Free(std::move(track), duration);
}

template <class T>
Tween Lerp(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
  return TrackTween<detail::LerpTrack<T>, T>(std::move(getter), std::move(setter), end, duration);
}

// Punch: swings of shrinking size, alternating sides, each segment a little longer
// than the one before, ending back on the start.
Tween Punch(Transform& target, TransformValue value, Vec3 punch, float duration, int vibrato,
            float elasticity) {
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  float strength = glm::length(punch);
  // At least two segments are needed, one to swing out and one to return. Vibrato 10 over 0.5 s
  // gives 5.
  const int count = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
  const float decay = strength / static_cast<float>(count);
  detail::PunchTrack track;
  track.transform = &target;
  track.value = value;
  track.offsets.resize(count);
  track.ends.resize(count);
  float sum = 0.0f;
  // Segment lengths grow as 1, 2, 3 and so on; this sum normalises them. For 5 segments it is 3,
  // so the shares are 1/15, 2/15, up to 5/15, and over 0.5 s the segments end at about 0.033, 0.1,
  // 0.2, 0.333 and 0.5.
  for (int i = 0; i < count; ++i) sum += static_cast<float>(i + 1) / static_cast<float>(count);
  float end = 0.0f;
  for (int i = 0; i < count; ++i) {
    const float share = static_cast<float>(i + 1) / static_cast<float>(count) / sum;
    end += duration * share;
    // The last end is set to the exact duration, so rounding in the running sum cannot leave a gap
    // or overrun.
    track.ends[i] = i + 1 == count ? duration : end;
    if (i + 1 == count) {
      track.offsets[i] = Vec3(0.0f);
    } else if (i == 0) {
      track.offsets[i] = punch;
    } else if (i % 2 == 1) {
      // Only swings to the far side are scaled by elasticity. For a punch of length 1 with 5
      // segments and elasticity 1 the offsets run 1, -0.8, 0.6, -0.4, 0.
      track.offsets[i] = -ClampMagnitude(punch, strength * elasticity);
    } else {
      track.offsets[i] = ClampMagnitude(punch, strength);
    }
    if (i + 1 < count) strength -= decay;
  }
  return OnTransform(target, std::move(track), duration);
}

Tween Path(Transform& target, TransformValue value, std::vector<Vec3> waypoints, float duration,
           int resolution) {
  detail::PathTrack track;
  track.transform = &target;
  track.value = value;
  // PointAtDistance divides by the resolution, so zero must not get through.
  track.resolution = std::max(1, resolution);
  track.waypoints = std::move(waypoints);
  return OnTransform(target, std::move(track), duration);
}

// Shared by the two callbacks of one jump: OnStart records the starting height and the first
// OnUpdate derives the climb from it.
struct JumpState {
  float startY = 0.0f;
  float offsetY = 0.0f;
  bool offsetSet = false;
};

Sequence Jump(Transform& target, TransformValue value, Vec3 end, float jumpPower, int numJumps,
              float duration) {
  numJumps = std::max(1, numJumps);
  // Linear on purpose, because the sequence applies its own ease over all three tweens and a
  // slot's default OutQuad would be added on top.
  Tween x = Vec3On(target, value, detail::kAxisX, end, duration).SetEase(Ease::Linear);
  Tween z = Vec3On(target, value, detail::kAxisZ, end, duration).SetEase(Ease::Linear);
  // Each jump is two Yoyo loops, up and down: 2 jumps in 1 s make 4 loops of 0.25 s. The even
  // count brings the arc back to its starting height, leaving the final height to the offset added
  // in OnUpdate.
  Tween y = Vec3On(target, value, detail::kAxisY, Vec3(0.0f, jumpPower, 0.0f),
                   duration / static_cast<float>(numJumps * 2))
                .SetEase(Ease::OutQuad)
                .SetRelative()
                .SetLoops(numJumps * 2, LoopType::Yoyo);
  // Held through a shared_ptr because the callbacks outlive this function and must see the same
  // state.
  auto state = std::make_shared<JumpState>();
  Transform* t = &target;
  // Only ever called while the target lives (the tween dies with it first).
  y.OnStart([state, t, value] { state->startY = detail::ReadVec3(*t, value).y; });
  y.OnUpdate([state, t, value, y, endY = end.y] {
    if (!state->offsetSet) {
      state->offsetSet = true;
      state->offsetY = endY - state->startY;
    }
    // The track has just rewritten Y from its fixed start value, so adding the offset on each
    // update does not accumulate.
    Vec3 p = detail::ReadVec3(*t, value);
    // The percentage covers all loops, so the climb runs once across the whole jump. At 1 the full
    // offset is added and Y ends at end.y.
    p.y += state->offsetY * Evaluate(Ease::OutQuad, y.ElapsedPercentage(), 1.0f);
    detail::WriteVec3(*t, value, p);
  });
  Sequence s = Tweens::NewSequence();
  // Join places Z and Y at the start of X, so all three run together. The target is set on the
  // sequence because Tweens::Kill does not find tweens nested inside one.
  s.Append(x).Join(z).Join(y).SetTarget(target).SetEase(Ease::OutQuad);
  return s;
}

}  // namespace

namespace Tweens {

Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration) {
  return Lerp<float>(std::move(getter), std::move(setter), end, duration);
}
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration) {
  return Lerp<Vec2>(std::move(getter), std::move(setter), end, duration);
}
// Vec3 has its own track, which also serves transforms; the Track variant holds no
// LerpTrack<Vec3>.
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration) {
  return TrackTween<detail::Vec3Track, Vec3>(std::move(getter), std::move(setter), end, duration);
}
Tween To(std::function<Vec4()> getter, std::function<void(Vec4)> setter, Vec4 end, float duration) {
  return Lerp<Vec4>(std::move(getter), std::move(setter), end, duration);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration) {
  return Lerp<Color>(std::move(getter), std::move(setter), end, duration);
}
// Rotations need slerp and a relative end built by multiplication, so the start-plus-change blend
// does not fit them.
Tween To(std::function<Quat()> getter, std::function<void(Quat)> setter, Quat end, float duration) {
  return TrackTween<detail::QuatTrack, Quat>(std::move(getter), std::move(setter), end, duration);
}
Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
  return TrackTween<detail::IntTrack, int>(std::move(getter), std::move(setter), end, duration);
}

// The track is empty, so nothing is read or written; the delay is used as the tween's duration and
// the callback fires on completion. Completing the handle early therefore fires the callback at
// once.
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale) {
  return Free(std::monostate{}, delay)
      .SetEase(Ease::Linear)
      .SetUpdate(ignoreTimeScale)
      .OnComplete(std::move(callback));
}

}  // namespace Tweens

Tween DOMove(Transform& target, Vec3 end, float duration) {
  return Vec3On(target, TransformValue::Position, detail::kAxisAll, end, duration);
}
Tween DOMoveX(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::Position, detail::kAxisX, Vec3(end, 0, 0), duration);
}
Tween DOMoveY(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::Position, detail::kAxisY, Vec3(0, end, 0), duration);
}
Tween DOMoveZ(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::Position, detail::kAxisZ, Vec3(0, 0, end), duration);
}
Tween DOLocalMove(Transform& target, Vec3 end, float duration) {
  return Vec3On(target, TransformValue::LocalPosition, detail::kAxisAll, end, duration);
}
Tween DOLocalMoveX(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::LocalPosition, detail::kAxisX, Vec3(end, 0, 0), duration);
}
Tween DOLocalMoveY(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::LocalPosition, detail::kAxisY, Vec3(0, end, 0), duration);
}
Tween DOLocalMoveZ(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::LocalPosition, detail::kAxisZ, Vec3(0, 0, end), duration);
}

Tween DORotate(Transform& target, Vec3 endEuler, float duration, RotateMode mode) {
  return EulerOn(target, TransformValue::Rotation, endEuler, duration, mode);
}
// The start is the local rotation, so WorldAxisAdd here turns about the parent's axes rather than
// the world's.
Tween DOLocalRotate(Transform& target, Vec3 endEuler, float duration, RotateMode mode) {
  return EulerOn(target, TransformValue::LocalRotation, endEuler, duration, mode);
}
Tween DORotateQuaternion(Transform& target, Quat end, float duration) {
  return QuatOn(target, TransformValue::Rotation, end, duration);
}
Tween DOLocalRotateQuaternion(Transform& target, Quat end, float duration) {
  return QuatOn(target, TransformValue::LocalRotation, end, duration);
}

Tween DOScale(Transform& target, float end, float duration) {
  // One number becomes the same end scale on all three axes, so a non-uniform start evens out by
  // the end.
  return DOScale(target, Vec3(end), duration);
}
Tween DOScale(Transform& target, Vec3 end, float duration) {
  return Vec3On(target, TransformValue::LocalScale, detail::kAxisAll, end, duration);
}
Tween DOScaleX(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::LocalScale, detail::kAxisX, Vec3(end, 0, 0), duration);
}
Tween DOScaleY(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::LocalScale, detail::kAxisY, Vec3(0, end, 0), duration);
}
Tween DOScaleZ(Transform& target, float end, float duration) {
  return Vec3On(target, TransformValue::LocalScale, detail::kAxisZ, Vec3(0, 0, end), duration);
}

Sequence DOJump(Transform& target, Vec3 end, float jumpPower, int numJumps, float duration) {
  return Jump(target, TransformValue::Position, end, jumpPower, numJumps, duration);
}
Sequence DOLocalJump(Transform& target, Vec3 end, float jumpPower, int numJumps, float duration) {
  return Jump(target, TransformValue::LocalPosition, end, jumpPower, numJumps, duration);
}

Tween DOPunchPosition(Transform& target, Vec3 punch, float duration, int vibrato,
                      float elasticity) {
  return Punch(target, TransformValue::LocalPosition, punch, duration, vibrato, elasticity);
}
Tween DOPunchScale(Transform& target, Vec3 punch, float duration, int vibrato, float elasticity) {
  return Punch(target, TransformValue::LocalScale, punch, duration, vibrato, elasticity);
}
Tween DOPunchRotation(Transform& target, Vec3 punch, float duration, int vibrato,
                      float elasticity) {
  // LocalEuler makes the punch add degrees to the local Euler angles, which are converted to a
  // rotation on writing.
  return Punch(target, TransformValue::LocalEuler, punch, duration, vibrato, elasticity);
}

Tween DOPath(Transform& target, std::vector<Vec3> waypoints, float duration, int resolution) {
  return Path(target, TransformValue::Position, std::move(waypoints), duration, resolution);
}
Tween DOLocalPath(Transform& target, std::vector<Vec3> waypoints, float duration, int resolution) {
  // Waypoints and the captured start are both in the parent's space, so the path moves along with
  // the parent.
  return Path(target, TransformValue::LocalPosition, std::move(waypoints), duration, resolution);
}

}  // namespace cw
