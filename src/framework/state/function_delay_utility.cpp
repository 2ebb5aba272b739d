#include "framework/state/function_delay_utility.h"

#include "framework/state/function_delayer_instance.h"
#include "platform/base/log.h"
#include "platform/core/routine.h"

namespace cw {
namespace {

Routine DelayedCallRoutine(Qel_EventSystem_Delegate action, float delay,
                           Qel_EventSystem_Delegate callBackFunc,
                           Qel_EventSystem_Delegate::Args args) {
  co_await Wait::Seconds(delay);
  Qel_EventSystem_Delegate::Outcome outcome = action.Invoke(args);
  if (outcome.status == Qel_EventSystem_Delegate::Status::ArgumentMismatch) {
    Debug::LogError("Delayed call dropped: its arguments do not fit the action");
    co_return;
  }
  if (outcome.status != Qel_EventSystem_Delegate::Status::Invoked || callBackFunc.empty()) {
    co_return;
  }
  Qel_EventSystem_Delegate::Args result{std::move(outcome.result)};
  if (callBackFunc.Invoke(result).status == Qel_EventSystem_Delegate::Status::ArgumentMismatch) {
    Debug::LogError("Delayed call: the callback does not take the action's result");
  }
}

}  // namespace

void Qel_Utility_FunctionDelayUtility::Start(Qel_EventSystem_Delegate action, float delay,
                                             Qel_EventSystem_Delegate callBackFunc, Args args) {
  Qel_Utility_FunctionDelayerInstance::Instance().StartRoutine(
      DelayedCallRoutine(std::move(action), delay, std::move(callBackFunc), std::move(args)));
}

void Qel_Utility_FunctionDelayUtility::CallDelayed(const Qel_EventSystem_Delegate& action,
                                                   float delay, Args args) {
  Start(action, delay, {}, std::move(args));
}

void Qel_Utility_FunctionDelayUtility::CallDelayed(const Qel_EventSystem_Delegate& action,
                                                   float delay,
                                                   const Qel_EventSystem_Delegate& callBackFunc,
                                                   Args args) {
  Start(action, delay, callBackFunc, std::move(args));
}

void Qel_Utility_FunctionDelayUtility::CallDelayed(const void* /*self*/,
                                                   const Qel_EventSystem_Delegate& action,
                                                   float delay, Args args) {
  Start(action, delay, {}, std::move(args));
}

void Qel_Utility_FunctionDelayUtility::CallDelayed(const void* /*self*/,
                                                   std::function<void()> action, float delay,
                                                   Args args) {
  Start(Qel_EventSystem_Delegate::Bind(nullptr, std::move(action)), delay, {}, std::move(args));
}

}  // namespace cw
