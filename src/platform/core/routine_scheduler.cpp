/*
 * Runs each routine from one wait to the next. Start steps a new routine at once, and Step then
 * either ends it or has Arm record when its wait began and when it is due. Resume asks WaitOver
 * about each stored slot and steps those that are due. Ending is only a flag on the shared state,
 * which handles can see; slots leave the list at the close of Resume, so code run by a routine can
 * start or stop others while the list is being walked.
 */
#include "platform/core/routine_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace cw {

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
    Debug::LogWarning("Routine couldn't be started because the object is inactive", &owner);
    return {};
  }
  // The slot lives on the heap, so a reference to it survives when a routine starts another one
  // and the list grows.
  auto slot = std::make_unique<Slot>();
  slot->routine = std::move(routine);
  slot->owner = &owner;
  slot->ownerLife = owner.lifetime();
  slot->state = std::make_shared<RoutineState>();
  RoutineHandle handle(slot->state);
  // A routine that ends in its first step is never stored, but its handle still shares the
  // finished state.
  if (!Step(*slot)) return handle;
  routines_.push_back(std::move(slot));
  return handle;
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (handle.state()) handle.state()->stopped = true;
}

void RoutineScheduler::StopAllOf(const Component& owner) {
  for (auto& slot : routines_) {
    if (slot->owner == &owner) slot->state->stopped = true;
  }
}

bool RoutineScheduler::Step(Slot& slot) {
  bool more = false;
  try {
    more = slot.routine.Step();
  } catch (const std::exception& e) {
    // The routine may have destroyed its own component before throwing, so the pointer is used
    // only while the lifetime says alive.
    const Component* owner = slot.ownerLife->alive ? slot.owner : nullptr;
    const std::string who = owner != nullptr ? " of " + owner->DebugName() : std::string();
    Debug::LogError("Routine" + who + " failed: " + e.what(), owner);
    more = false;
  }
  if (!more || slot.state->stopped || !slot.ownerLife->alive) {
    slot.state->finished = true;
    ResumeWaitersOf(*slot.state);
    return false;
  }
  Arm(slot);
  return true;
}

void RoutineScheduler::ResumeWaitersOf(const RoutineState& finished) {
  // A routine waiting for another one carries on in the same frame it ends.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    Slot& waiter = *routines_[i];
    if (waiter.state->finished || waiter.state->stopped || !waiter.ownerLife->alive) continue;
    const RoutineWait& wait = waiter.routine.currentWait();
    if (wait.kind == WaitKind::Routine && wait.other.state().get() == &finished) Step(waiter);
  }
}

void RoutineScheduler::Arm(Slot& slot) {
  const RoutineWait& wait = slot.routine.currentWait();
  slot.startedFrame = time_.frameCount;
  // An end-of-frame wait armed earlier in frame 10 ends at the close of frame 10; one armed in
  // that closing stage holds until frame 11, or it would loop within one frame.
  slot.armedAtEnd = stage_ == FrameStage::EndOfFrame;
  switch (wait.kind) {
    case WaitKind::Seconds:
      slot.deadline = time_.time + wait.seconds;
      break;
    case WaitKind::UnscaledSeconds:
      slot.deadline = time_.unscaledTime + wait.seconds;
      break;
    case WaitKind::Frames:
      slot.framesLeft = std::max(1, wait.frames);
      break;
    default:
      break;
  }
}

bool RoutineScheduler::WaitOver(Slot& slot, bool endOfFrame) {
  const RoutineWait& wait = slot.routine.currentWait();
  if (wait.kind == WaitKind::EndOfFrame) {
    return endOfFrame && (slot.startedFrame < time_.frameCount || !slot.armedAtEnd);
  }
  if (endOfFrame) return false;
  // Everything else resumes in a later frame than the one that armed it.
  if (slot.startedFrame >= time_.frameCount) return false;
  switch (wait.kind) {
    case WaitKind::None:
      return true;
    case WaitKind::Seconds:
      return time_.time + kTimeEpsilon >= slot.deadline;
    case WaitKind::UnscaledSeconds:
      return time_.unscaledTime + kTimeEpsilon >= slot.deadline;
    case WaitKind::Frames:
      // The countdown changes the slot, so this may run only once per frame: 3 frames armed in
      // frame 10 gives 2, 1, 0 and resumes in frame 13.
      return --slot.framesLeft <= 0;
    case WaitKind::Until:
      return !wait.until || wait.until();
    case WaitKind::Routine:
      return !wait.other.running();
    case WaitKind::EndOfFrame:
      return false;
  }
  return true;
}

void RoutineScheduler::Resume(bool endOfFrame) {
  // The count is taken first, so routines started during this pass are not visited by it.
  const std::size_t n = routines_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Slot& slot = *routines_[i];
    if (slot.state->finished) continue;
    if (slot.state->stopped || !slot.ownerLife->alive) {
      slot.state->finished = true;
      continue;
    }
    if (!WaitOver(slot, endOfFrame)) continue;
    Step(slot);
  }
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const auto& s) { return s->state->finished; }),
                  routines_.end());
}

}  // namespace cw
