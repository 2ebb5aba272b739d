#pragma once
// Internal to the object model: the world's running routines. Each belongs to the component
// that started it and ends with it; the world resumes the waiting ones in its Routines stage
// (time, frame and condition waits) and its EndOfFrame stage (end-of-frame waits). A routine
// that throws is logged with its component's names and ends; the component's other routines
// carry on.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/routine.h"
#include "platform/core/world_services.h"

namespace cw {

class Component;
struct Lifetime;
struct TimeState;

class RoutineScheduler {
 public:
  // Reads the world's time and current stage.
  RoutineScheduler(const TimeState& time, const FrameStage& stage) : time_(time), stage_(stage) {}

  // Runs the routine up to its first wait; keeps it when it has more to run.
  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(const RoutineHandle& handle);
  void StopAllOf(const Component& owner);
  // Resumes the routines whose waits are over (endOfFrame: the end-of-frame waits).
  void Resume(bool endOfFrame);
  // Drops every routine without running it (world shutdown).
  void Clear() { routines_.clear(); }
  std::size_t count() const noexcept { return routines_.size(); }

 private:
  struct Slot {
    Routine routine;
    const Component* owner;
    std::shared_ptr<Lifetime> ownerLife;
    std::shared_ptr<RoutineState> state;
    double deadline = 0.0;
    int framesLeft = 0;
    std::uint64_t startedFrame = 0;
    bool armedAtEnd = false;
  };

  bool Step(Slot& slot);
  void Arm(Slot& slot);
  void ResumeWaitersOf(const RoutineState& finished);
  bool WaitOver(Slot& slot, bool endOfFrame);

  const TimeState& time_;
  const FrameStage& stage_;
  std::vector<std::unique_ptr<Slot>> routines_;
};

}  // namespace cw
