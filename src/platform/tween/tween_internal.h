#pragma once
// Tween storage, shared by the tween sources only (game code includes tween.h).
//
// Slots live in one pool per world and are reused: a killed tween's slot is
// cleared and put back on the free list after the next update, and every kill
// bumps the slot's generation so old handles stop matching. The update itself
// allocates nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/time.h"
#include "platform/tween/tween.h"

namespace cw::detail {

inline constexpr std::uint32_t kNoSlot = 0xffffffffu;

// Which value of a transform a track reads and writes.
enum class TransformValue : std::uint8_t {
  None,  // a getter and setter instead
  Position,
  LocalPosition,
  LocalScale,
  Rotation,
  LocalRotation,
  LocalEuler,  // punch rotation: local Euler angles in, local rotation out
};

// Axis masks for one-axis tweens.
inline constexpr std::uint8_t kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxisAll = 7;

// Plain values from a getter to a setter: start + change * (loop + eased).
template <class T>
struct LerpTrack {
  std::function<T()> get;
  std::function<void(T)> set;
  T start{}, end{}, change{};
};

struct IntTrack {
  std::function<int()> get;
  std::function<void(int)> set;
  int start = 0, end = 0, change = 0;
};

struct Vec3Track {
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  Transform* transform = nullptr;
  TransformValue value = TransformValue::None;
  std::uint8_t axes = kAxisAll;
  Vec3 start{0.0f}, end{0.0f}, change{0.0f};
};

struct QuatTrack {
  std::function<Quat()> get;
  std::function<void(Quat)> set;
  Transform* transform = nullptr;
  TransformValue value = TransformValue::None;
  Quat start = glm::identity<Quat>(), end = glm::identity<Quat>();
};

struct EulerTrack {
  Transform* transform = nullptr;
  TransformValue value = TransformValue::Rotation;
  RotateMode mode = RotateMode::Fast;
  Vec3 start{0.0f}, end{0.0f}, change{0.0f};
  Quat startRotation = glm::identity<Quat>();
};

// A run of segments, each eased on its own: offsets from the start value.
struct PunchTrack {
  Transform* transform = nullptr;
  TransformValue value = TransformValue::LocalPosition;
  Vec3 start{0.0f};
  std::vector<Vec3> offsets;
  std::vector<float> ends;  // end time of each segment
};

struct PathTrack {
  Transform* transform = nullptr;
  TransformValue value = TransformValue::Position;
  int resolution = 10;
  std::vector<Vec3> waypoints;  // as given
  std::vector<Vec3> points;     // start point, then the waypoints (filled at startup)
  std::vector<float> lengths;   // running length at every sample
  float totalLength = 0.0f;
};

struct SequenceChild {
  std::uint32_t slot = kNoSlot;  // nested tween, or kNoSlot for a callback
  double start = 0.0;
  double end = 0.0;
  TweenCallback callback;
};

struct SequenceTrack {
  std::vector<SequenceChild> children;  // by start time, then by insertion
  double lastInsert = 0.0;
  double cursor = -1.0;  // last applied timeline position; -1 before the start of a loop
  int cursorLoop = 0;
};

using Track = std::variant<std::monostate, LerpTrack<float>, LerpTrack<Vec2>, LerpTrack<Vec4>,
                           LerpTrack<Color>, IntTrack, Vec3Track, QuatTrack, EulerTrack, PunchTrack,
                           PathTrack, SequenceTrack>;

enum class SlotState : std::uint8_t { Free, Active, Dead };

struct TweenSlot {
  std::uint32_t generation = 0;
  SlotState state = SlotState::Free;
  std::uint32_t parent = kNoSlot;  // owning sequence

  bool playing = true;
  bool autoKill = true;
  bool unscaled = false;
  bool relative = false;
  bool startupDone = false;
  bool playedOnce = false;
  bool delayComplete = false;
  bool complete = false;

  float duration = 0.0f;  // one loop
  int loops = 1;          // -1: infinite
  LoopType loopType = LoopType::Restart;
  double delay = 0.0;
  double elapsedDelay = 0.0;
  double fullPosition = 0.0;  // across loops
  double position = 0.0;      // within the current loop
  int completedLoops = 0;
  std::uint32_t gotoSerial = 0;  // bumped on every move, to notice re-entry from callbacks

  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  float period = 0.0f;
  EaseFunction customEase;

  // The object whose memory the tween touches; the target Kill(target) matches.
  std::shared_ptr<Lifetime> guard;
  const void* targetKey = nullptr;
  std::shared_ptr<Lifetime> targetLife;
  std::string stringId;
  int intId = 0;
  bool hasStringId = false;
  bool hasIntId = false;

  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;
  Track track;

  bool isSequence() const { return std::holds_alternative<SequenceTrack>(track); }
  bool nested() const { return parent != kNoSlot; }
  bool TargetsAlive() const {
    return (!guard || guard->alive) && (!targetLife || targetLife->alive);
  }
  double FullDuration() const;
  float Ease01(double at) const;  // eased progress at `at` seconds into a loop
};

class TweenPool : public std::enable_shared_from_this<TweenPool> {
 public:
  // Slots made up front, so a scene's usual tweens never grow the pool during play.
  static constexpr std::uint32_t kInitialSlots = 64;
  TweenPool();
  // A fresh playing tween in the update list.
  std::uint32_t Acquire(Track track, float duration);
  TweenSlot& at(std::uint32_t index) { return *slots_[index]; }
  const TweenSlot& at(std::uint32_t index) const { return *slots_[index]; }
  // The slot behind a handle, or null when the handle no longer matches.
  TweenSlot* Find(std::uint32_t index, std::uint32_t generation);

  Tween HandleOf(std::uint32_t index);
  Sequence SequenceHandleOf(std::uint32_t index);

  void Update(float deltaTime, float unscaledDeltaTime);

  // Moves a tween to `position` seconds (across loops), applying its values and
  // firing its callbacks (none when silent). False when the tween was killed or
  // moved again from inside a callback, so the caller must stop touching it.
  bool Goto(std::uint32_t index, double position, bool silent);
  void Complete(std::uint32_t index);
  void Kill(std::uint32_t index, bool complete);
  // Kills without any callback (the target died).
  void KillSilently(std::uint32_t index);
  void Restart(std::uint32_t index);

  // Places a tween or a callback on a sequence's timeline. False (and a warning) when
  // the sequence already started or the tween cannot be nested.
  bool Insert(std::uint32_t sequence, double atTime, std::uint32_t tween, bool join);
  bool InsertCallback(std::uint32_t sequence, double atTime, TweenCallback callback);
  bool PrependInterval(std::uint32_t sequence, double seconds);
  bool AppendInterval(std::uint32_t sequence, double seconds);

  template <class Match>
  int ForEachRunning(Match&& match, void (*action)(TweenPool&, std::uint32_t)) {
    int count = 0;
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n && i < active_.size(); ++i) {
      const std::uint32_t index = active_[i];
      TweenSlot& s = *slots_[index];
      if (s.state != SlotState::Active || s.nested() || !match(s)) continue;
      ++count;
      if (action != nullptr) action(*this, index);
    }
    return count;
  }

  int activeCount() const;
  std::size_t capacity() const { return slots_.size(); }

 private:
  void UpdateOne(std::uint32_t index, double deltaTime);
  bool GotoSequence(std::uint32_t index, int loop, double position, bool silent);
  bool RunTimeline(std::uint32_t index, double from, double to, bool silent);
  // Puts every started child back on its start values (silently), last first, and
  // the cursor before the start; the loop count is the caller's to reset.
  void Rewind(std::uint32_t index);
  double TimelinePosition(const TweenSlot& slot, int loop, double position) const;
  std::uint32_t RootOf(std::uint32_t index) const;
  void MarkDead(std::uint32_t index);
  void Recycle(std::uint32_t index);
  void Compact();

  std::vector<std::unique_ptr<TweenSlot>> slots_;
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> active_;  // tweens running on their own, in creation order
  std::vector<std::uint32_t> dead_;    // killed, cleared after the update
  bool updating_ = false;
};

// Value tracks (tween_kinds.cpp).
void StartTrack(TweenSlot& slot);
void ApplyTrack(TweenSlot& slot, double position, int loop);

}  // namespace cw::detail
