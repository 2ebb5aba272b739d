// Sequences: a timeline of nested tweens and callbacks, played as one tween.

#include <algorithm>
#include <string>

#include "platform/base/log.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_internal.h"

namespace cw {
namespace detail {
namespace {

// Logs only; the caller still has to leave the sequence unchanged and return its own failure
// value.
void Refuse(std::string_view why) {
  Debug::LogWarning("Sequence: " + std::string(why));
}

// Keeps children ordered by start; equal starts stay in insertion order.
void Place(SequenceTrack& seq, SequenceChild child) {
  // upper_bound finds the first child that starts strictly later. With starts 0, 1, 1, 2, a new
  // child at 1 goes to index 3, behind its equals. RunTimeline relies on this order to stop early.
  auto at = std::upper_bound(seq.children.begin(), seq.children.end(), child.start,
                             [](double start, const SequenceChild& c) { return start < c.start; });
  seq.children.insert(at, std::move(child));
}

// Notes where a sequence stands; called, tells whether it was recycled or moved
// again since. A callback on its timeline may do either, and the walk must then stop.
struct MoveCheck {
  // Must stay the first member: the two initialisers below read through it. It is a reference, so
  // the comparison sees the slot's current values, while the copies keep those from construction.
  const TweenSlot& slot;
  std::uint32_t generation = slot.generation;
  std::uint32_t serial = slot.gotoSerial;
  bool operator()() const { return slot.generation != generation || slot.gotoSerial != serial; }
};

// A sequence that can still be edited, or null (with a warning).
SequenceTrack* Editable(TweenSlot& s) {
  // A slot that is inactive or holds no sequence gives null silently; only a sequence that has
  // already started logs a warning.
  auto* seq = std::get_if<SequenceTrack>(&s.track);
  if (s.state != SlotState::Active || seq == nullptr) return nullptr;
  if (s.startupDone) {
    Refuse("it has already started and can no longer be changed");
    return nullptr;
  }
  return seq;
}

}  // namespace

// Checks everything before changing anything, so a refusal leaves both slots as they were. On
// success the sequence takes over the tween's timing, and its duration grows if the new child ends
// later.
bool TweenPool::Insert(std::uint32_t sequence, double atTime, std::uint32_t tween, bool join) {
  TweenSlot& q = at(sequence);
  SequenceTrack* seq = Editable(q);
  if (seq == nullptr) return false;
  TweenSlot& t = at(tween);
  if (t.state != SlotState::Active) {
    Refuse("the tween to add is no longer alive");
    return false;
  }
  // The root test prevents cycles. If A contains B, adding A to B finds A as B's root and is
  // refused; without it the two would contain each other.
  if (t.nested() || RootOf(sequence) == tween) {
    Refuse("the tween to add already belongs to a sequence");
    return false;
  }
  if (t.startupDone || t.elapsedDelay > 0.0) {
    Refuse("the tween to add is already running");
    return false;
  }
  // lastInsert already includes the earlier tween's delay. A tween placed at 2.0 with delay 0.5
  // starts at 2.5, and one joined to it without delay also starts at 2.5.
  if (join) atTime = seq->lastInsert;
  // A nested tween's delay becomes its place on the timeline.
  const double start = std::max(0.0, atTime) + t.delay;
  // From here the parent drives the tween. Its delay is now part of the start time and must be
  // cleared or it would count twice, and autoKill is off so that the child survives completion for
  // rewinds and further loops.
  t.parent = sequence;
  t.delay = t.elapsedDelay = 0.0;
  t.delayComplete = true;
  t.autoKill = false;
  t.playing = true;
  // An endless child would have no end on the timeline, so it plays once. This must come before
  // FullDuration is read below.
  if (t.loops < 0) t.loops = 1;
  const double end = start + t.FullDuration();
  Place(*seq, SequenceChild{tween, start, end, nullptr});
  seq->lastInsert = start;
  // Only ever grows: a child ending at 4.0 lengthens a 3 second sequence to 4 but leaves a 6
  // second one alone.
  q.duration = std::max(q.duration, static_cast<float>(end));
  return true;
}

bool TweenPool::InsertCallback(std::uint32_t sequence, double atTime, TweenCallback callback) {
  TweenSlot& q = at(sequence);
  SequenceTrack* seq = Editable(q);
  if (seq == nullptr) return false;
  atTime = std::max(0.0, atTime);
  // A callback is a child without a slot and with equal start and end. lastInsert stays untouched,
  // so a later Join still lines up with the last tween.
  Place(*seq, SequenceChild{kNoSlot, atTime, atTime, std::move(callback)});
  q.duration = std::max(q.duration, static_cast<float>(atTime));
  return true;
}

bool TweenPool::PrependInterval(std::uint32_t sequence, double seconds) {
  TweenSlot& q = at(sequence);
  SequenceTrack* seq = Editable(q);
  if (seq == nullptr || seconds <= 0.0) return false;
  // Shifting all children by the same amount keeps them sorted, so no new placement is needed.
  for (SequenceChild& c : seq->children) {
    c.start += seconds;
    c.end += seconds;
  }
  seq->lastInsert += seconds;
  q.duration += static_cast<float>(seconds);
  return true;
}

bool TweenPool::AppendInterval(std::uint32_t sequence, double seconds) {
  TweenSlot& q = at(sequence);
  SequenceTrack* seq = Editable(q);
  if (seq == nullptr || seconds <= 0.0) return false;
  // No child stands for the gap; the longer duration alone makes the next Append start later.
  q.duration += static_cast<float>(seconds);
  return true;
}

double TweenPool::TimelinePosition(const TweenSlot& s, int loop, double position) const {
  // Odd Yoyo loops run the timeline in reverse: with duration 4, position 1 of loop 1 maps to 3.
  // Mirroring comes before easing, so the way back retraces the same curve.
  const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
  const double p = backwards ? s.duration - position : position;
  if (s.ease == Ease::Linear) return p;
  if (s.duration <= 0.0f) return 0.0;
  return static_cast<double>(s.Ease01(p)) * s.duration;
}

// Moves the sequence to a position within a loop, walking from the stored cursor so that callbacks
// in between can fire. Returns false when the sequence was recycled or moved meanwhile; its state
// then belongs to that other move and must not be touched.
bool TweenPool::GotoSequence(std::uint32_t index, int loop, double position, bool silent) {
  TweenSlot& s = at(index);
  auto& seq = std::get<SequenceTrack>(s.track);
  const MoveCheck moved{s};

  if (loop < seq.cursorLoop) {
    Rewind(index);
    seq.cursorLoop = 0;
  }
  // Finish every loop passed over (at most a couple; a longer jump skips the middle ones).
  int replayed = 0;
  while (seq.cursorLoop < loop) {
    const double loopEnd = TimelinePosition(s, seq.cursorLoop, s.duration);
    if (!RunTimeline(index, seq.cursor, loopEnd, silent) || moved()) return false;
    // Going from loop 0 to loop 10 plays loops 0, 1 and 2 to their ends, then jumps straight to
    // 10.
    seq.cursorLoop = ++replayed > 2 ? loop : seq.cursorLoop + 1;
    if (s.loopType == LoopType::Yoyo) {
      // The next Yoyo loop starts where this one ended, so the children need no rewind.
      seq.cursor = TimelinePosition(s, seq.cursorLoop, 0.0);
    } else {
      Rewind(index);
      seq.cursor = -1.0;
    }
  }
  return RunTimeline(index, seq.cursor, TimelinePosition(s, loop, position), silent) && !moved();
}

// Walks the children between two timeline positions. Forward, callbacks fire in (from, to];
// backward, in [to, from). A callback at 2 thus fires on the step 1 to 2 and not again on 2 to 3.
bool TweenPool::RunTimeline(std::uint32_t index, double from, double to, bool silent) {
  TweenSlot& s = at(index);
  auto& seq = std::get<SequenceTrack>(s.track);
  const MoveCheck moved{s};
  // The timeline cannot change once started, so indices into it stay valid.
  auto& children = seq.children;

  if (to >= from) {
    for (std::size_t k = 0; k < children.size(); ++k) {
      SequenceChild& c = children[k];
      if (c.start > to) break;
      if (c.slot == kNoSlot) {
        if (c.start > from && !silent && c.callback) {
          // Set before the call so the sequence already stands at the callback's time if the
          // callback inspects or moves it.
          seq.cursor = c.start;
          c.callback();
          if (moved()) return false;
        }
        continue;
      }
      // Being past the end is not enough to skip: a child that has not completed is still driven
      // to its end. For a child from 1 to 3, moving to 5 asks for local time 2.
      if (from >= c.end && at(c.slot).complete) continue;
      if (!Goto(c.slot, std::min(to - c.start, c.end - c.start), silent) && moved()) return false;
    }
  } else {
    // Reverse order matters when children drive the same property: the earliest one writes last,
    // so its value is what remains.
    for (std::size_t k = children.size(); k-- > 0;) {
      SequenceChild& c = children[k];
      if (c.slot == kNoSlot) {
        if (c.start >= to && c.start < from && !silent && c.callback) {
          seq.cursor = c.start;
          c.callback();
          if (moved()) return false;
        }
        continue;
      }
      // Skips children not yet begun at the old position and those that end before the new one. A
      // child from 1 to 3 gets local time 1 when moving back to 2, and 0 when moving to 0.5.
      if (c.start > from || to > c.end) continue;
      if (!Goto(c.slot, std::max(0.0, to - c.start), silent) && moved()) return false;
    }
  }
  seq.cursor = to;
  return true;
}

// Puts started children back to their beginning, last to first and without callbacks. The
// sequence's own cursorLoop is left to the caller, since GotoSequence also rewinds between loops
// and must keep its count.
void TweenPool::Rewind(std::uint32_t index) {
  TweenSlot& s = at(index);
  auto& seq = std::get<SequenceTrack>(s.track);
  for (std::size_t k = seq.children.size(); k-- > 0;) {
    const std::uint32_t child = seq.children[k].slot;
    if (child == kNoSlot) continue;
    TweenSlot& c = at(child);
    // A child that never started has nothing to undo.
    if (!c.startupDone || c.state != SlotState::Active) continue;
    if (c.isSequence()) {
      Rewind(child);
      std::get<SequenceTrack>(c.track).cursorLoop = 0;
      c.fullPosition = c.position = 0.0;
      c.completedLoops = 0;
      c.complete = false;
    } else {
      Goto(child, 0.0, true);
    }
  }
  // Lies before time 0, so a callback placed at 0 passes the start > from test on the next run.
  seq.cursor = -1.0;
}

}  // namespace detail

// --- handle ----------------------------------------------------------------------------

using detail::TweenPool;
using detail::TweenSlot;

// Shared by Append, Join, Insert and Prepend. Both handles must resolve to the same pool, because
// slot indices mean nothing in another one. A dead sequence handle is ignored without a warning.
Sequence& Sequence::Place(double atTime, const TweenRef& tween, bool asJoin) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* self = Resolve(hold);
  if (self == nullptr) return *this;
  std::shared_ptr<TweenPool> other;
  if (tween.Resolve(other) == nullptr || other != hold) {
    Debug::LogWarning("Sequence: the tween to add is no longer alive");
    return *this;
  }
  hold->Insert(index_, atTime, tween.index_, asJoin);
  return *this;
}

Sequence& Sequence::Append(const TweenRef& tween) {
  // The current length is the insertion point: tweens of 1 and 2 seconds appended in turn start at
  // 0 and 1.
  return Place(Duration(false), tween, false);
}

Sequence& Sequence::Join(const TweenRef& tween) {
  // The 0.0 is a placeholder; TweenPool::Insert replaces it with lastInsert when joining.
  return Place(0.0, tween, true);
}

Sequence& Sequence::Insert(float atTime, const TweenRef& tween) {
  return Place(atTime, tween, false);
}

Sequence& Sequence::Prepend(const TweenRef& tween) {
  std::shared_ptr<TweenPool> hold;
  TweenSlot* self = Resolve(hold);
  std::shared_ptr<TweenPool> other;
  TweenSlot* t = tween.Resolve(other);
  // Tested before the shift below, as a tween refused afterwards would leave an empty gap at the
  // front.
  if (self == nullptr || t == nullptr || other != hold || t->nested() || t->startupDone) {
    return Place(0.0, tween, false);  // refuses with the reason
  }
  // Everything moves later by the tween's length (one loop when infinite) and its delay.
  const double length = t->delay + (t->loops < 0 ? t->duration : t->FullDuration());
  // With delay 0.5 and length 2, existing children move by 2.5 and the new tween fills 0.5 to 2.5.
  // A failed shift returns here to avoid a second warning from Place.
  if (length > 0.0 && !hold->PrependInterval(index_, length)) return *this;
  return Place(0.0, tween, false);
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
  return InsertCallback(Duration(false), std::move(callback));
}

Sequence& Sequence::InsertCallback(float atTime, TweenCallback callback) {
  std::shared_ptr<TweenPool> hold;
  if (Resolve(hold) != nullptr) hold->InsertCallback(index_, atTime, std::move(callback));
  return *this;
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
  // Shifts nothing, and runs after any children already placed at 0.
  return InsertCallback(0.0f, std::move(callback));
}

Sequence& Sequence::AppendInterval(float seconds) {
  std::shared_ptr<TweenPool> hold;
  if (Resolve(hold) != nullptr) hold->AppendInterval(index_, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  std::shared_ptr<TweenPool> hold;
  if (Resolve(hold) != nullptr) hold->PrependInterval(index_, seconds);
  return *this;
}

namespace Tweens {

Sequence NewSequence() {
  TweenPool& pool = TweenManager::Current().pool();
  const std::uint32_t index = pool.Acquire(detail::SequenceTrack{}, 0.0f);
  // Linear makes TimelinePosition return positions unchanged, so children play at the times they
  // were given. The duration starts at 0 and grows with each addition.
  pool.at(index).ease = Ease::Linear;
  return pool.SequenceHandleOf(index);
}

}  // namespace Tweens
}  // namespace cw
