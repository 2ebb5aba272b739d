/*
 * The CallDelayed overloads defined here all end in Start, which moves the action, delay, callback
 * and arguments into a coroutine run by the FunctionDelayerInstance singleton. The coroutine
 * waits, invokes the action and, if that ran and a callback was given, feeds the callback its
 * result.
 */
#include "framework/state/function_delay_utility.h"

#include "framework/state/function_delayer_instance.h"
#include "platform/base/log.h"
#include "platform/core/routine.h"

namespace cw::qel::utility {
namespace {

// Everything is taken by value because the coroutine keeps its parameters in its own frame;
// references would dangle once the caller returns during the wait.
Routine DelayedCallRoutine(qel::events::Delegate action, float delay,
                           qel::events::Delegate callBackFunc, qel::events::Delegate::Args args) {
  co_await Wait::Seconds(delay);
  qel::events::Delegate::Outcome outcome = action.Invoke(args);
  if (outcome.status == qel::events::Delegate::Status::ArgumentMismatch) {
    Debug::LogError("Delayed call dropped: its arguments do not fit the action");
    co_return;
  }
  // An action that was not invoked ends the chain silently, so the callback never runs without a
  // real result.
  if (outcome.status != qel::events::Delegate::Status::Invoked || callBackFunc.empty()) {
    co_return;
  }
  // The result becomes a one-element argument list: an action returning 7 calls the callback with
  // {7}.
  qel::events::Delegate::Args result{std::move(outcome.result)};
  if (callBackFunc.Invoke(result).status == qel::events::Delegate::Status::ArgumentMismatch) {
    Debug::LogError("Delayed call: the callback does not take the action's result");
  }
}

}  // namespace

void FunctionDelayUtility::Start(qel::events::Delegate action, float delay,
                                 qel::events::Delegate callBackFunc, Args args) {
  FunctionDelayerInstance::Instance().StartRoutine(
      DelayedCallRoutine(std::move(action), delay, std::move(callBackFunc), std::move(args)));
}

void FunctionDelayUtility::CallDelayed(const qel::events::Delegate& action, float delay,
                                       Args args) {
  // The empty delegate makes the routine stop after the action.
  Start(action, delay, {}, std::move(args));
}

void FunctionDelayUtility::CallDelayed(const qel::events::Delegate& action, float delay,
                                       const qel::events::Delegate& callBackFunc, Args args) {
  Start(action, delay, callBackFunc, std::move(args));
}

void FunctionDelayUtility::CallDelayed(const void* /*self*/, const qel::events::Delegate& action,
                                       float delay, Args args) {
  Start(action, delay, {}, std::move(args));
}

void FunctionDelayUtility::CallDelayed(const void* /*self*/, std::function<void()> action,
                                       float delay, Args args) {
  Start(qel::events::Delegate::Bind(nullptr, std::move(action)), delay, {}, std::move(args));
}

}  // namespace cw::qel::utility
