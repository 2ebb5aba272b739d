/*
 * Advances a coroutine by one leg and reports whether a started routine is still running.
 */
#include "platform/core/routine.h"

namespace cw {

bool RoutineHandle::running() const noexcept {
  return state_ && !state_->finished && !state_->stopped;
}

bool Routine::Step() {
  if (done()) return false;
  // Drops the wait already served, so it cannot be read again.
  handle_.promise().wait = {};
  handle_.resume();
  if (auto error = handle_.promise().error) {
    handle_.promise().error = nullptr;
    std::rethrow_exception(error);
  }
  return !handle_.done();
}

}  // namespace cw
