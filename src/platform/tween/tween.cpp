/*
 * Advances time-based tweens held in a pool of reusable slots and exposes them through weak
 * handles. Each update walks the active slots, uses up any delay, then moves the tween to a new
 * position, which works out the loop, applies the value and fires callbacks. Callbacks may kill,
 * restart or create tweens, so a move checks after each one whether it still applies. Dead slots
 * stay in place until the update ends and are only then cleared for reuse. Handles find a slot by
 * index and generation, and the generation changes at death, so old handles stop matching at once.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/tween/tween_internal.h"

namespace cw {
namespace detail {

// --- slot ------------------------------------------------------------------------

double TweenSlot::FullDuration() const {
  if (duration <= 0.0f) return 0.0;
  // With an infinite length the end test in Goto is never met, so an endless tween with a positive
  // duration never completes.
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(duration) * loops;
}

float TweenSlot::Ease01(double at) const {
  return Evaluate(ease, customEase, static_cast<float>(at), duration, overshoot, period);
}

// --- pool --------------------------------------------------------------------------

namespace {
// Runs one of a slot's callbacks from a local, so that it may set a new callback of
// its kind on its own tween without destroying the function that is running. While
// it runs, the slot's callback reads as empty (a re-entrant move does not fire it
// again). Moving a std::function allocates nothing.
void Fire(TweenCallback& hook) {
  TweenCallback running = std::move(hook);
  hook = nullptr;
  running();
  // A callback set during the call is kept; otherwise the one that just ran goes back, ready for
  // the next onUpdate or loop.
  if (!hook) hook = std::move(running);
}
}  // namespace

// Slots are held by pointer, so a TweenSlot reference stays valid when a callback creates tweens
// and slots_ has to grow. The vectors reserve room for four times the initial slots before they
// reallocate.
TweenPool::TweenPool() {
  slots_.reserve(kInitialSlots * 4);
  free_.reserve(kInitialSlots * 4);
  active_.reserve(kInitialSlots * 4);
  dead_.reserve(kInitialSlots);
  for (std::uint32_t i = 0; i < kInitialSlots; ++i) slots_.push_back(std::make_unique<TweenSlot>());
  // Handed out from the back: slot 0 first.
  for (std::uint32_t i = kInitialSlots; i > 0; --i) free_.push_back(i - 1);
}

// Takes the most recently freed slot, or adds one when none is free. The slot's generation is left
// as it is, since it must differ from that of handles to its earlier tween. A negative duration
// becomes 0, which Goto treats as complete on the first move.
std::uint32_t TweenPool::Acquire(Track track, float duration) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<TweenSlot>());
  }
  TweenSlot& s = *slots_[index];
  s.state = SlotState::Active;
  s.track = std::move(track);
  s.duration = std::max(0.0f, duration);
  active_.push_back(index);
  return index;
}

// A dead slot fails here immediately, even though its contents remain until Compact. Callers
// therefore get null for a killed tween during the same update.
TweenSlot* TweenPool::Find(std::uint32_t index, std::uint32_t generation) {
  if (index >= slots_.size()) return nullptr;
  TweenSlot& s = *slots_[index];
  if (s.generation != generation || s.state != SlotState::Active) return nullptr;
  return &s;
}

// weak_from_this needs the pool to be owned by a shared_ptr, which is how TweenManager creates it.
Tween TweenPool::HandleOf(std::uint32_t index) {
  return Tween(weak_from_this(), index, at(index).generation);
}

Sequence TweenPool::SequenceHandleOf(std::uint32_t index) {
  return Sequence(weak_from_this(), index, at(index).generation);
}

void TweenPool::Update(float deltaTime, float unscaledDeltaTime) {
  // An Update called from a callback returns here, so no tween advances twice and Compact does not
  // clear slots that are still being walked.
  if (updating_) return;
  updating_ = true;
  // Tweens made during the update wait for the next one.
  const std::size_t n = active_.size();
  // Walks by index because a callback that creates a tween appends to active_ and may reallocate
  // it, which would break an iterator.
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t index = active_[i];
    UpdateOne(index, at(index).unscaled ? unscaledDeltaTime : deltaTime);
  }
  updating_ = false;
  Compact();
}

void TweenPool::UpdateOne(std::uint32_t index, double deltaTime) {
  TweenSlot& s = at(index);
  // Nested tweens are moved by their sequence. Without this check a tween added to a sequence
  // before the next Compact would also run on its own.
  if (s.state != SlotState::Active || s.nested()) return;
  if (!s.TargetsAlive()) {
    KillSilently(index);
    return;
  }
  if (!s.playing || s.complete) return;
  double step = deltaTime;
  if (!s.delayComplete) {
    s.elapsedDelay += step;
    // The tolerance stops rounding in the summed steps from costing an extra frame of delay.
    if (s.elapsedDelay < s.delay - kTimeEpsilon) return;
    s.delayComplete = true;
    // Time beyond the delay goes into the tween. With a delay of 0.5, 0.48 already waited and a
    // step of 0.04, the tween starts at 0.02. The max covers a delay that ended slightly early
    // through the tolerance.
    step = std::max(0.0, s.elapsedDelay - s.delay);
    s.elapsedDelay = s.delay;
  }
  Goto(index, s.fullPosition + step, false);
}

// Moves a tween to an absolute position, in seconds after the delay and across all loops. Returns
// false when the tween died or another move overtook this one, in which case the caller must not
// go on working with it.
bool TweenPool::Goto(std::uint32_t index, double position, bool silent) {
  TweenSlot& s = at(index);
  if (s.state != SlotState::Active) return false;
  const std::uint32_t generation = s.generation;
  // Every move takes a new serial, so when a callback calls Complete or Restart on its own tween,
  // the outer move notices and stops instead of firing callbacks for an outdated position.
  const std::uint32_t serial = ++s.gotoSerial;
  auto moved = [&] {
    return s.generation != generation || s.gotoSerial != serial || s.state != SlotState::Active;
  };

  if (!s.startupDone) {
    if (!s.TargetsAlive()) {
      // A dead target inside a sequence ends the whole sequence, not just the child.
      KillSilently(RootOf(index));
      return false;
    }
    // Set before the start values are read, so a move made from inside StartTrack does not read
    // them a second time.
    s.startupDone = true;
    if (!s.isSequence()) StartTrack(s);
    if (moved()) return false;
  }
  // A silent move leaves playedOnce unset, so onStart still fires on the first ordinary move.
  if (!s.playedOnce && !silent) {
    s.playedOnce = true;
    if (s.onStart) {
      Fire(s.onStart);
      if (moved()) return false;
    }
  }

  // Where the position falls: which loop, and how far into it.
  const double full = s.FullDuration();
  position = std::max(0.0, position);
  bool complete = false;
  int completedLoops = 0;
  int loop = 0;
  double inLoop = 0.0;
  // Handled first because the loop arithmetic below divides by the duration. An endless tween of
  // zero length counts as one completed loop; one with 3 loops reports 3 completed and applies
  // loop index 2.
  if (s.duration <= 0.0f) {
    complete = true;
    completedLoops = std::max(1, s.loops);
    loop = completedLoops - 1;
    position = 0.0;
  } else if (position >= full - kTimeEpsilon) {
    // Stays at the end of the last loop instead of the start of one that does not exist. With a
    // duration of 0.5, 3 loops and a position of 1.7, this gives loop 2, 0.5 into it, and a
    // position of 1.5.
    complete = true;
    completedLoops = s.loops;
    loop = s.loops - 1;
    inLoop = s.duration;
    position = full;
  } else {
    // With a duration of 0.5 and a position of 1.2, two loops are complete and the third (index 2)
    // is 0.2 in. The tolerance can round up just before a boundary, which would make the remainder
    // negative, hence the max on the next line.
    completedLoops = static_cast<int>(std::floor((position + kTimeEpsilon) / s.duration));
    inLoop = std::max(0.0, position - static_cast<double>(completedLoops) * s.duration);
    loop = completedLoops;
  }
  // Saved before it is overwritten, because the onStepComplete loop below fires once for each loop
  // passed in this move.
  const int previousLoops = s.completedLoops;
  s.fullPosition = position;
  s.position = inLoop;
  s.completedLoops = completedLoops;

  if (s.isSequence()) {
    if (!GotoSequence(index, loop, inLoop, silent)) return false;
  } else {
    // Checked again because onStart or the reading of start values may have destroyed the target
    // since the first check.
    if (!s.TargetsAlive()) {
      KillSilently(RootOf(index));
      return false;
    }
    ApplyTrack(s, inLoop, loop);
  }

  // Marked before any callback, so a Complete() from inside one finds the tween done.
  const bool justCompleted = complete && !s.complete;
  s.complete = complete;
  // Silent moves set values and state but fire no callbacks and never trigger autoKill.
  if (silent) return true;
  if (s.onUpdate) {
    Fire(s.onUpdate);
    if (moved()) return false;
  }
  if (s.onStepComplete) {
    // A long step can pass several loops: going from 0 completed loops to 2 fires twice. Moving
    // backwards fires nothing.
    for (int i = previousLoops; i < completedLoops && s.onStepComplete; ++i) {
      Fire(s.onStepComplete);
      if (moved()) return false;
    }
  }
  if (!justCompleted) return true;
  if (s.onComplete) {
    Fire(s.onComplete);
    if (moved()) return false;
  }
  // A finished child stays alive because its sequence owns it. A tween with autoKill off also
  // stays, so it can be restarted.
  if (!s.nested() && s.autoKill) {
    Kill(index, false);
    return false;
  }
  return true;
}

// Jumps to the end through an ordinary move, so callbacks and autoKill work as usual. Paused
// tweens are completed too. Endless ones are refused because they have no end position to go to.
void TweenPool::Complete(std::uint32_t index) {
  TweenSlot& s = at(index);
  if (s.state != SlotState::Active || s.nested() || s.loops < 0 || s.complete) return;
  // The remaining delay is written off first, so callbacks fired by the jump see no delay left.
  s.delayComplete = true;
  s.elapsedDelay = s.delay;
  Goto(index, s.FullDuration(), false);
}

void TweenPool::Kill(std::uint32_t index, bool complete) {
  TweenSlot& s = at(index);
  if (s.state != SlotState::Active) return;
  if (complete && s.loops >= 0) {
    const std::uint32_t generation = s.generation;
    Complete(index);
    // With autoKill on, Complete has already killed the tween and fired onKill; going on would do
    // both again. With autoKill off, the kill still has to happen below.
    if (s.generation != generation || s.state != SlotState::Active) return;
  }
  // Marked dead before onKill runs, so handles read as inactive inside the callback and a second
  // Kill from there does nothing.
  MarkDead(index);
  // The slot is cleared only after the update, so the callback's storage outlives the call.
  if (s.onKill) Fire(s.onKill);
}

void TweenPool::KillSilently(std::uint32_t index) {
  if (at(index).state == SlotState::Active) MarkDead(index);
}

void TweenPool::Restart(std::uint32_t index) {
  TweenSlot& s = at(index);
  if (s.state != SlotState::Active || s.nested()) return;
  // A tween that has not started has changed nothing yet, so only its flags and delay need
  // resetting.
  if (s.startupDone) {
    if (s.isSequence()) {
      Rewind(index);
      std::get<SequenceTrack>(s.track).cursorLoop = 0;
      s.fullPosition = s.position = 0.0;
      s.completedLoops = 0;
    } else {
      // Silent, so putting the start value back fires no callbacks.
      Goto(index, 0.0, true);
    }
  }
  // Must follow the move above: for a zero-length tween even a move to 0 marks it complete, and
  // UpdateOne would then never run it again.
  s.complete = false;
  s.playing = true;
  s.elapsedDelay = 0.0;
  s.delayComplete = false;
}

std::uint32_t TweenPool::RootOf(std::uint32_t index) const {
  while (at(index).parent != kNoSlot) index = at(index).parent;
  return index;
}

void TweenPool::MarkDead(std::uint32_t index) {
  TweenSlot& s = at(index);
  s.state = SlotState::Dead;
  // This is what invalidates every existing handle to the tween.
  ++s.generation;
  s.playing = false;
  // Only roots are queued. Recycle reaches the children through their sequence, so queueing them
  // as well would free their slots twice.
  if (!s.nested()) dead_.push_back(index);
  if (auto* seq = std::get_if<SequenceTrack>(&s.track)) {
    for (const SequenceChild& c : seq->children) {
      if (c.slot != kNoSlot && at(c.slot).state == SlotState::Active) MarkDead(c.slot);
    }
  }
}

void TweenPool::Recycle(std::uint32_t index) {
  TweenSlot& s = at(index);
  if (auto* seq = std::get_if<SequenceTrack>(&s.track)) {
    for (const SequenceChild& c : seq->children) {
      // Children go first, because resetting the slot below destroys the list that names them.
      if (c.slot != kNoSlot) Recycle(c.slot);
    }
  }
  // The generation survives the reset. If it started over, an old handle could match a later tween
  // in the same slot.
  const std::uint32_t generation = s.generation;
  s = TweenSlot{};
  s.generation = generation;
  // Freed only after the reset, so a destructor that creates a tween during the reset cannot be
  // given this slot.
  free_.push_back(index);
}

void TweenPool::Compact() {
  // Done before any slot is freed. Otherwise a tween created during recycling could reuse an index
  // still listed here, and that index would be in active_ twice and advance twice per update.
  std::erase_if(active_, [this](std::uint32_t index) {
    const TweenSlot& s = at(index);
    return s.state != SlotState::Active || s.nested();
  });
  // Recycling can run user code (captured objects' destructors), which may kill more.
  for (std::size_t i = 0; i < dead_.size(); ++i) Recycle(dead_[i]);
  dead_.clear();
}

int TweenPool::activeCount() const {
  int count = 0;
  for (std::uint32_t index : active_) {
    const TweenSlot& s = at(index);
    // active_ can still hold dead and newly nested tweens until the next Compact, so its size
    // would be too high.
    if (s.state == SlotState::Active && !s.nested()) ++count;
  }
  return count;
}

}  // namespace detail

// --- handles -------------------------------------------------------------------------

using detail::TweenPool;
using detail::TweenSlot;

namespace {
// Inside a sequence, a tween's timing and controls belong to the sequence.
bool Controllable(const TweenSlot* s) {
  return s != nullptr && !s->nested();
}
bool NotStarted(const TweenSlot* s) {
  return Controllable(s) && !s->startupDone;
}
}  // namespace

// The caller owns `hold` so that the pool, and with it the returned slot, outlives the call even
// if the world drops its manager meanwhile.
TweenSlot* TweenRef::Resolve(std::shared_ptr<TweenPool>& hold) const {
  hold = pool_.lock();
  return hold ? hold->Find(index_, generation_) : nullptr;
}

bool TweenRef::IsActive() const {
  std::shared_ptr<TweenPool> hold;
  return Resolve(hold) != nullptr;
}

bool TweenRef::IsPlaying() const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  if (s == nullptr || s->complete) return false;
  // A child's own playing flag is not what drives it, so its parent's flag is reported.
  return s->nested() ? hold->at(s->parent).playing : s->playing;
}

bool TweenRef::IsComplete() const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  return s != nullptr && s->complete;
}

float TweenRef::Elapsed(bool includeLoops) const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  if (s == nullptr) return 0.0f;
  return static_cast<float>(includeLoops ? s->fullPosition : s->position);
}

float TweenRef::Duration(bool includeLoops) const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  if (s == nullptr) return 0.0f;
  return includeLoops ? static_cast<float>(s->FullDuration()) : s->duration;
}

float TweenRef::ElapsedPercentage(bool includeLoops) const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  if (s == nullptr) return 0.0f;
  if (s->duration <= 0.0f) return s->complete ? 1.0f : 0.0f;
  // Endless tweens use the current loop, since dividing by an infinite length would read as 0
  // throughout.
  if (!includeLoops || s->loops < 0) return static_cast<float>(s->position / s->duration);
  return static_cast<float>(s->fullPosition / s->FullDuration());
}

int TweenRef::CompletedLoops() const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  return s == nullptr ? 0 : s->completedLoops;
}

int TweenRef::Loops() const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  return s == nullptr ? 0 : s->loops;
}

float TweenRef::DelayLeft() const {
  std::shared_ptr<TweenPool> hold;
  const TweenSlot* s = Resolve(hold);
  if (s == nullptr || s->delayComplete) return 0.0f;
  return static_cast<float>(std::max(0.0, s->delay - s->elapsedDelay));
}

void TweenRef::Kill(bool complete) {
  std::shared_ptr<TweenPool> hold;
  if (Controllable(Resolve(hold))) hold->Kill(index_, complete);
}

void TweenRef::Complete() {
  std::shared_ptr<TweenPool> hold;
  if (Controllable(Resolve(hold))) hold->Complete(index_);
}

void TweenRef::Restart() {
  std::shared_ptr<TweenPool> hold;
  if (Controllable(Resolve(hold))) hold->Restart(index_);
}

void TweenRef::SetDelayImpl(float seconds) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* s = Resolve(hold);
  // The delay can be changed while it is still running, and time already waited counts: after 0.3
  // seconds, a new delay of 1.0 leaves 0.7.
  if (!Controllable(s) || s->delayComplete) return;
  s->delay = std::max(0.0f, seconds);
}

void TweenRef::SetUpdateImpl(bool unscaled) {
  std::shared_ptr<TweenPool> hold;
  if (TweenSlot* s = Resolve(hold)) s->unscaled = unscaled;
}

void TweenRef::SetEaseImpl(Ease ease, float overshootOrAmplitude, float period) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* s = Resolve(hold);
  if (s == nullptr) return;
  s->ease = ease;
  s->overshoot = overshootOrAmplitude;
  s->period = period;
  // Dropping an unused custom function also releases whatever it captured.
  if (ease != Ease::INTERNAL_Custom) s->customEase = nullptr;
}

void TweenRef::SetEaseNameImpl(std::string_view name) {
  const std::optional<Ease> ease = EaseFromName(name);
  if (!ease) {
    Debug::LogWarning("Unknown ease \"" + std::string(name) + "\"; the tween keeps its ease");
    return;
  }
  SetEaseImpl(*ease, kDefaultOvershoot, 0.0f);
}

void TweenRef::SetEaseFunctionImpl(EaseFunction function) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* s = Resolve(hold);
  // An empty function is ignored, and the current ease stays.
  if (s == nullptr || !function) return;
  s->ease = Ease::INTERNAL_Custom;
  s->customEase = std::move(function);
}

void TweenRef::SetLoopsImpl(int loops, LoopType type) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* s = Resolve(hold);
  if (!NotStarted(s)) return;
  // Any negative count becomes -1 and 0 becomes 1, so a finite tween always has a last loop for
  // Goto to end on. The count is fixed once the tween has started.
  s->loops = loops < 0 ? -1 : std::max(1, loops);
  s->loopType = type;
}

void TweenRef::SetRelativeImpl(bool relative) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* s = Resolve(hold);
  if (s != nullptr && !s->startupDone) s->relative = relative;
}

void TweenRef::SetAutoKillImpl(bool autoKill) {
  std::shared_ptr<TweenPool> hold;
  if (TweenSlot* s = Resolve(hold)) s->autoKill = autoKill;
}

void TweenRef::SetIdImpl(std::string_view id) {
  std::shared_ptr<TweenPool> hold;
  if (TweenSlot* s = Resolve(hold)) {
    s->stringId.assign(id);
    s->hasStringId = true;
  }
}

void TweenRef::SetIdImpl(int id) {
  std::shared_ptr<TweenPool> hold;
  if (TweenSlot* s = Resolve(hold)) {
    s->intId = id;
    // A separate flag tells an id of 0 from no id at all.
    s->hasIntId = true;
  }
}

void TweenRef::SetTargetImpl(const void* key, std::shared_ptr<Lifetime> life) {
  std::shared_ptr<TweenPool> hold;
  if (TweenSlot* s = Resolve(hold)) {
    s->targetKey = key;
    s->targetLife = std::move(life);
  }
}

void TweenRef::SetTargetImpl(const Object& target) {
  SetTargetImpl(&target, target.lifetime());
}

void TweenRef::SetTargetImpl(const Transform& target) {
  // The tween is found by the transform's own address but lives as long as its game object.
  SetTargetImpl(&target, target.gameObject().lifetime());
}

void TweenRef::SetCallbackImpl(Hook hook, TweenCallback callback) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* s = Resolve(hold);
  if (s == nullptr) return;
  switch (hook) {
    case Hook::Start:
      s->onStart = std::move(callback);
      break;
    case Hook::Update:
      s->onUpdate = std::move(callback);
      break;
    case Hook::StepComplete:
      s->onStepComplete = std::move(callback);
      break;
    case Hook::Complete:
      s->onComplete = std::move(callback);
      break;
    case Hook::Kill:
      s->onKill = std::move(callback);
      break;
  }
}

void TweenRef::SetPausedImpl(bool paused) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* s = Resolve(hold);
  if (Controllable(s)) s->playing = !paused;
}

// --- manager ---------------------------------------------------------------------------

TweenManager::TweenManager() : pool_(std::make_shared<TweenPool>()) {}
// Once the last owner of the pool is gone, handles can no longer lock it, and their calls do
// nothing.
TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
  return World::Current().GetService<TweenManager>();
}

void TweenManager::OnStage(FrameStage stage) {
  if (stage == FrameStage::Tweens) Update(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
  pool_->Update(deltaTime, unscaledDeltaTime);
}

int TweenManager::activeCount() const {
  return pool_->activeCount();
}
std::size_t TweenManager::capacity() const {
  return pool_->capacity();
}

// --- queries and control by target or id --------------------------------------------------

namespace Tweens {
namespace {

TweenPool* CurrentPool() {
  // Without a current world there is nothing to search, so the functions below return 0 or false.
  if (!World::HasCurrent()) return nullptr;
  return &TweenManager::Current().pool();
}

void KillPlain(TweenPool& pool, std::uint32_t index) {
  pool.Kill(index, false);
}
void KillCompleting(TweenPool& pool, std::uint32_t index) {
  pool.Kill(index, true);
}
void CompleteOne(TweenPool& pool, std::uint32_t index) {
  pool.Complete(index);
}
void PauseOne(TweenPool& pool, std::uint32_t index) {
  // Writes the flag directly, leaving position and delay untouched, so Play continues from the
  // same point.
  pool.at(index).playing = false;
}
void PlayOne(TweenPool& pool, std::uint32_t index) {
  pool.at(index).playing = true;
}

// Returns the number of matching tweens. IsTweening passes a null action to count them without
// changing any.
template <class Match>
int Each(Match&& match, void (*action)(TweenPool&, std::uint32_t)) {
  TweenPool* pool = CurrentPool();
  return pool == nullptr ? 0 : pool->ForEachRunning(std::forward<Match>(match), action);
}

auto ByTarget(const void* target) {
  // A null target matches nothing; without that test it would match tweens whose key is null.
  return [target](const TweenSlot& s) { return target != nullptr && s.targetKey == target; };
}

}  // namespace

int Kill(TweenTarget target, bool complete) {
  return Each(ByTarget(target.key()), complete ? &KillCompleting : &KillPlain);
}
int Kill(std::string_view id, bool complete) {
  return Each([id](const TweenSlot& s) { return s.hasStringId && s.stringId == id; },
              complete ? &KillCompleting : &KillPlain);
}
int Kill(const char* id, bool complete) {
  // Building a string_view from a null pointer is undefined, so null is caught first. This
  // overload also keeps a string literal from being ambiguous between a string_view and a
  // TweenTarget.
  return id == nullptr ? 0 : Kill(std::string_view(id), complete);
}
int Kill(int id, bool complete) {
  return Each([id](const TweenSlot& s) { return s.hasIntId && s.intId == id; },
              complete ? &KillCompleting : &KillPlain);
}
int KillAll(bool complete) {
  return Each([](const TweenSlot&) { return true; }, complete ? &KillCompleting : &KillPlain);
}
int Complete(TweenTarget target) {
  return Each(ByTarget(target.key()), &CompleteOne);
}
int Pause(TweenTarget target) {
  return Each(ByTarget(target.key()), &PauseOne);
}
int Play(TweenTarget target) {
  return Each(ByTarget(target.key()), &PlayOne);
}
bool IsTweening(TweenTarget target) {
  return Each(ByTarget(target.key()), nullptr) > 0;
}
int ActiveCount() {
  TweenPool* pool = CurrentPool();
  return pool == nullptr ? 0 : pool->activeCount();
}

}  // namespace Tweens
}  // namespace cw
