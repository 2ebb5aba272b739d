#pragma once
// Tweens: values that run from where they are to where they should be over time.
//
//   DOMove(transform(), Vec3(0, 2, 0), 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//   Tweens::To([&] { return glow; }, [&](float v) { glow = v; }, 1.0f, 0.3f).SetTarget(*this);
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(DOScale(t, 1.2f, 0.1f)).Append(DOScale(t, 1.0f, 0.1f)).AppendCallback(Pop);
//
// Every tween lives in the current world's TweenManager, which advances it in
// FrameStage::Tweens by Time::deltaTime (or Time::unscaledDeltaTime after
// SetUpdate(true)); a tween made earlier in the frame (in Update, say) already
// moves by that frame's step, one made during the tween stage from the next frame. A tween starts
// playing at once; its start values are read when it first runs, after its delay. It is killed when
// it completes (unless SetAutoKill(false)), when Kill is called, or silently (no callbacks at all)
// when the object it works on is destroyed.
//
// Tween and Sequence are small handles. A handle to a tween that is gone (killed,
// completed, or its world ended) is safe to use: every call does nothing and the
// queries read as inactive. Tweens added to a sequence belong to it: they no
// longer run on their own and their handles only answer queries.
//
// Option setters (delay, ease, loops, relative) take effect when set before the
// tween's first update; callbacks and ids may be set at any time.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/ease.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/world.h"

namespace cw {

namespace detail {
struct TweenSlot;
class TweenPool;
}  // namespace detail

enum class LoopType {
  Restart,      // every loop runs from the start values to the end values
  Yoyo,         // odd loops run backwards
  Incremental,  // every loop adds the change once more (sequences restart instead)
};

enum class RotateMode {
  Fast,           // shortest way to the end angles (each axis within 180 degrees)
  FastBeyond360,  // exactly from the start angles to the end angles, full turns included
  WorldAxisAdd,   // the end angles are turned on top of the start, about world axes
  LocalAxisAdd,   // the same about the object's own axes
};

using TweenCallback = std::function<void()>;

// What tweens are found by in Tweens::Kill and friends: an object (by reference or
// pointer), a transform, or any other address used with SetTargetKey.
class TweenTarget {
 public:
  TweenTarget(const void* key) : key_(key) {}
  TweenTarget(const Object& object) : key_(&object) {}
  TweenTarget(const Transform& transform) : key_(&transform) {}
  template <class T>
  requires std::derived_from<T, Object> TweenTarget(const T* object)
      : key_(static_cast<const Object*>(object)) {}
  const void* key() const { return key_; }

 private:
  const void* key_;
};

// Queries and control shared by Tween and Sequence handles.
class TweenRef {
 public:
  TweenRef() = default;

  // True until the tween is killed (a completed tween is killed unless autoKill is off).
  bool IsActive() const;
  // Active, not paused and not yet complete.
  bool IsPlaying() const;
  bool IsComplete() const;
  // Time played after the delay, in seconds (within the current loop when includeLoops is false).
  float Elapsed(bool includeLoops = true) const;
  // One loop, or all loops (infinity for infinite loops); 0 for a dead handle.
  float Duration(bool includeLoops = true) const;
  // Elapsed / Duration in [0,1] (within the current loop for infinite loops).
  float ElapsedPercentage(bool includeLoops = true) const;
  int CompletedLoops() const;
  // Loop count as set (-1: infinite).
  int Loops() const;
  // Seconds of delay still to wait.
  float DelayLeft() const;

  // Kills the tween; with complete, it first jumps to its end (OnComplete fires;
  // infinite loops have no end and are just killed). OnKill fires either way.
  void Kill(bool complete = false);
  // Jumps to the end: end values, OnComplete, then the kill unless autoKill is off.
  // Does nothing for infinite loops.
  void Complete();
  // Back to the start values, delay included, and playing again.
  void Restart();

  explicit operator bool() const { return IsActive(); }
  friend bool operator==(const TweenRef& a, const TweenRef& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_ &&
           a.pool_.lock() == b.pool_.lock();
  }

 protected:
  TweenRef(std::weak_ptr<detail::TweenPool> pool, std::uint32_t index, std::uint32_t generation)
      : pool_(std::move(pool)), index_(index), generation_(generation) {}

  // The tween's slot, or null when the handle no longer matches; `hold` keeps the pool alive.
  detail::TweenSlot* Resolve(std::shared_ptr<detail::TweenPool>& hold) const;

  void SetDelayImpl(float seconds);
  void SetUpdateImpl(bool unscaled);
  void SetEaseImpl(Ease ease, float overshootOrAmplitude, float period);
  void SetEaseNameImpl(std::string_view name);
  void SetEaseFunctionImpl(EaseFunction function);
  void SetLoopsImpl(int loops, LoopType type);
  void SetRelativeImpl(bool relative);
  void SetAutoKillImpl(bool autoKill);
  void SetIdImpl(std::string_view id);
  void SetIdImpl(int id);
  void SetTargetImpl(const void* key, std::shared_ptr<Lifetime> life);
  void SetTargetImpl(const Object& target);
  void SetTargetImpl(const Transform& target);
  enum class Hook { Start, Update, StepComplete, Complete, Kill };
  void SetCallbackImpl(Hook hook, TweenCallback callback);
  void SetPausedImpl(bool paused);

  std::weak_ptr<detail::TweenPool> pool_;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;

  friend class detail::TweenPool;
  friend class Sequence;
};

// The chainable options, returning the handle's own type.
template <class Self>
class TweenOptions : public TweenRef {
 public:
  Self& SetDelay(float seconds) {
    SetDelayImpl(seconds);
    return self();
  }
  // true: advance by unscaled time, unaffected by Time::SetTimeScale.
  Self& SetUpdate(bool unscaled) {
    SetUpdateImpl(unscaled);
    return self();
  }
  Self& SetEase(Ease ease) {
    SetEaseImpl(ease, kDefaultOvershoot, 0.0f);
    return self();
  }
  // Back: the overshoot; Elastic: the amplitude; Flash: the number of flashes.
  Self& SetEase(Ease ease, float overshootOrAmplitude) {
    SetEaseImpl(ease, overshootOrAmplitude, 0.0f);
    return self();
  }
  Self& SetEase(Ease ease, float overshootOrAmplitude, float period) {
    SetEaseImpl(ease, overshootOrAmplitude, period);
    return self();
  }
  // An ease by its data name ("OutBack"); an unknown name logs a warning and changes nothing.
  Self& SetEase(std::string_view easeName) {
    SetEaseNameImpl(easeName);
    return self();
  }
  Self& SetEase(const char* easeName) { return SetEase(std::string_view(easeName)); }
  Self& SetEase(const AnimationCurve& curve) {
    SetEaseFunctionImpl(CurveEase(curve));
    return self();
  }
  Self& SetEase(EaseFunction function) {
    SetEaseFunctionImpl(std::move(function));
    return self();
  }
  // loops: -1 for infinite; 0 counts as 1.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    SetLoopsImpl(loops, type);
    return self();
  }
  // The end value is an offset from the start value.
  Self& SetRelative(bool relative = true) {
    SetRelativeImpl(relative);
    return self();
  }
  Self& SetAutoKill(bool autoKill) {
    SetAutoKillImpl(autoKill);
    return self();
  }
  Self& SetId(std::string_view id) {
    SetIdImpl(id);
    return self();
  }
  Self& SetId(const char* id) { return SetId(std::string_view(id)); }
  Self& SetId(int id) {
    SetIdImpl(id);
    return self();
  }
  // What Tweens::Kill(target) finds the tween by. The tween also dies with the target.
  Self& SetTarget(const Object& target) {
    SetTargetImpl(target);
    return self();
  }
  Self& SetTarget(const Transform& target) {
    SetTargetImpl(target);
    return self();
  }
  template <class T>
  requires std::derived_from<T, Object> Self& SetTarget(const T* target) {
    if (target != nullptr) SetTargetImpl(static_cast<const Object&>(*target));
    return self();
  }
  Self& SetTarget(const Transform* target) {
    if (target != nullptr) SetTargetImpl(*target);
    return self();
  }
  // A target that is not an engine object (a material, a texture...): found by
  // its address; the tween dies with `life` (lives on when it is null).
  Self& SetTargetKey(const void* key, std::shared_ptr<Lifetime> life = nullptr) {
    SetTargetImpl(key, std::move(life));
    return self();
  }
  // Fires once, on the first update after the delay (after the start values are read).
  Self& OnStart(TweenCallback callback) { return Hooked(Hook::Start, std::move(callback)); }
  // Fires after every update that moved the tween.
  Self& OnUpdate(TweenCallback callback) { return Hooked(Hook::Update, std::move(callback)); }
  // Fires each time a loop completes.
  Self& OnStepComplete(TweenCallback callback) {
    return Hooked(Hook::StepComplete, std::move(callback));
  }
  Self& OnComplete(TweenCallback callback) { return Hooked(Hook::Complete, std::move(callback)); }
  // Fires when the tween is killed (also after its completion), never when its target died.
  Self& OnKill(TweenCallback callback) { return Hooked(Hook::Kill, std::move(callback)); }
  Self& Pause() {
    SetPausedImpl(true);
    return self();
  }
  Self& Play() {
    SetPausedImpl(false);
    return self();
  }

 protected:
  TweenOptions() = default;
  TweenOptions(std::weak_ptr<detail::TweenPool> pool, std::uint32_t index, std::uint32_t generation)
      : TweenRef(std::move(pool), index, generation) {}

 private:
  Self& self() { return static_cast<Self&>(*this); }
  Self& Hooked(Hook hook, TweenCallback callback) {
    SetCallbackImpl(hook, std::move(callback));
    return self();
  }
};

class Tween final : public TweenOptions<Tween> {
 public:
  Tween() = default;

 private:
  Tween(std::weak_ptr<detail::TweenPool> pool, std::uint32_t index, std::uint32_t generation)
      : TweenOptions(std::move(pool), index, generation) {}
  friend class detail::TweenPool;
  friend class Sequence;
};

// A timeline of tweens and callbacks, itself a tween (its default ease is Linear).
// Positions are seconds on the sequence's own timeline. Tweens are added before
// the sequence starts; a tween's delay shifts where it is placed; infinite loops
// inside a sequence count as one loop. Adding after the start, or adding a tween
// that already runs, is nested elsewhere or is dead, logs a warning and does nothing.
class Sequence final : public TweenOptions<Sequence> {
 public:
  Sequence() = default;

  Sequence& Append(const TweenRef& tween);  // at the current end
  Sequence& Join(const TweenRef& tween);    // where the last tween was placed
  Sequence& Insert(float atTime, const TweenRef& tween);
  Sequence& Prepend(const TweenRef& tween);  // at 0, everything else moves later
  Sequence& AppendCallback(TweenCallback callback);
  Sequence& InsertCallback(float atTime, TweenCallback callback);
  Sequence& PrependCallback(TweenCallback callback);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);

  operator Tween() const { return Tween(pool_, index_, generation_); }

 private:
  Sequence(std::weak_ptr<detail::TweenPool> pool, std::uint32_t index, std::uint32_t generation)
      : TweenOptions(std::move(pool), index, generation) {}
  Sequence& Place(double atTime, const TweenRef& tween, bool asJoin);
  friend class detail::TweenPool;
};

// The per-world owner of every tween (a world service: World::GetService<TweenManager>()).
class TweenManager final : public WorldService {
 public:
  TweenManager();
  ~TweenManager() override;

  // The manager of the current world.
  static TweenManager& Current();

  void OnStage(FrameStage stage) override;
  // Advances every playing tween; OnStage calls it with this frame's times.
  void Update(float deltaTime, float unscaledDeltaTime);

  // Tweens running on their own (sequences count once, their contents not at all).
  int activeCount() const;
  // Slots allocated so far, in use or free for reuse.
  std::size_t capacity() const;

  detail::TweenPool& pool() { return *pool_; }
  const std::shared_ptr<detail::TweenPool>& sharedPool() const { return pool_; }

 private:
  std::shared_ptr<detail::TweenPool> pool_;
};

namespace Tweens {

// Generic tweens of anything with a getter and a setter (materials, UI, lights...).
// Pair them with SetTarget so they die with the object the lambdas touch.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
         float duration);
Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end, float duration);
Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 end, float duration);
Tween To(std::function<Vec4()> getter, std::function<void(Vec4)> setter, Vec4 end, float duration);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float duration);
// Spherical, along the shortest way round.
Tween To(std::function<Quat()> getter, std::function<void(Quat)> setter, Quat end, float duration);
// An integer counter; in-between values are rounded half to even.
Tween To(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);

Sequence NewSequence();

// Calls `callback` once after `delay` seconds (unscaled time by default). Kill the
// returned handle to cancel it.
Tween DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

// Each returns how many tweens it affected. Only tweens running on their own are
// found (not those inside sequences).
int Kill(TweenTarget target, bool complete = false);
int Kill(std::string_view id, bool complete = false);
int Kill(const char* id, bool complete = false);
int Kill(int id, bool complete = false);
int KillAll(bool complete = false);
int Complete(TweenTarget target);
int Pause(TweenTarget target);
int Play(TweenTarget target);
bool IsTweening(TweenTarget target);
// Tweens running on their own in the current world.
int ActiveCount();

}  // namespace Tweens

// --- transform shortcuts -------------------------------------------------------
// Each tween targets the transform: Tweens::Kill(transform) finds it and it dies
// with the transform's object. Rotations are Euler degrees unless named Quaternion.

Tween DOMove(Transform& target, Vec3 end, float duration);
Tween DOMoveX(Transform& target, float end, float duration);
Tween DOMoveY(Transform& target, float end, float duration);
Tween DOMoveZ(Transform& target, float end, float duration);
Tween DOLocalMove(Transform& target, Vec3 end, float duration);
Tween DOLocalMoveX(Transform& target, float end, float duration);
Tween DOLocalMoveY(Transform& target, float end, float duration);
Tween DOLocalMoveZ(Transform& target, float end, float duration);

Tween DORotate(Transform& target, Vec3 endEuler, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& target, Vec3 endEuler, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DORotateQuaternion(Transform& target, Quat end, float duration);
Tween DOLocalRotateQuaternion(Transform& target, Quat end, float duration);

// Scale tweens work on the local scale.
Tween DOScale(Transform& target, float end, float duration);
Tween DOScale(Transform& target, Vec3 end, float duration);
Tween DOScaleX(Transform& target, float end, float duration);
Tween DOScaleY(Transform& target, float end, float duration);
Tween DOScaleZ(Transform& target, float end, float duration);

// Jumps to `end`: a linear move in X and Z, and in Y `numJumps` arcs of height
// `jumpPower` (each a yoyo of OutQuad rises) on top of an OutQuad rise or fall to
// end.y. The whole sequence is eased OutQuad; SetEase(Ease::Linear) for even timing.
Sequence DOJump(Transform& target, Vec3 end, float jumpPower, int numJumps, float duration);
Sequence DOLocalJump(Transform& target, Vec3 end, float jumpPower, int numJumps, float duration);

// Punches shake back and forth around the start and end where they started.
// `vibrato` is the number of swings per second; `elasticity` in [0,1] is how far
// the swings go back past the start (0: never, 1: as far as they went out).
// Position, scale and rotation (Euler) punches work on the local values.
Tween DOPunchPosition(Transform& target, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);
Tween DOPunchScale(Transform& target, Vec3 punch, float duration, int vibrato = 10,
                   float elasticity = 1.0f);
Tween DOPunchRotation(Transform& target, Vec3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

// A Catmull-Rom path from the current position through every waypoint, at constant
// speed (before easing). `resolution` is the number of samples per segment used to
// measure it (at least 1; higher gives a more even speed).
Tween DOPath(Transform& target, std::vector<Vec3> waypoints, float duration, int resolution = 10);
Tween DOLocalPath(Transform& target, std::vector<Vec3> waypoints, float duration,
                  int resolution = 10);

}  // namespace cw
