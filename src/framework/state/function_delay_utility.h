#pragma once
// Calls a function after a number of seconds of game time. The calls run on
// the delayer object (created when needed), not on the requester, so they still
// happen when the requester has been destroyed meanwhile; they cannot be
// cancelled. An action bound to an engine object that was destroyed by then is
// not called.
//
//   qel::utility::FunctionDelayUtility::CallDelayed([] { Debug::Log("later"); }, 0.5f);
//   qel::utility::FunctionDelayUtility::CallDelayed(MakeDelegate(this, &Foo::Bar), 1.0f, {3});
//   qel::utility::FunctionDelayUtility::CallDelayed([] { return 7; }, 1.0f,
//                                                 [](int result) { ... });
//
// The action is invoked with `args` under the delegate rules; arguments that do
// not fit are logged and the call is dropped. The callback of the callback form
// receives one argument: the action's result (an empty std::any for void).

#include <functional>
#include <type_traits>
#include <utility>

#include "framework/events/delegate.h"

namespace cw::qel::utility {

class FunctionDelayUtility {
 public:
  using Args = qel::events::Delegate::Args;

  static void CallDelayed(const qel::events::Delegate& action, float delay, Args args = {});
  static void CallDelayed(const qel::events::Delegate& action, float delay,
                          const qel::events::Delegate& callBackFunc, Args args = {});
  // Extension forms: the object is not used.
  static void CallDelayed(const void* self, const qel::events::Delegate& action, float delay,
                          Args args = {});
  static void CallDelayed(const void* self, std::function<void()> action, float delay,
                          Args args = {});

  // A plain function object with no parameters.
  template <class F>
  requires std::is_invocable_v<F&> &&
      (!std::is_same_v<std::decay_t<F>, qel::events::Delegate>)static void CallDelayed(
          F&& action, float delay) {
    CallDelayed(Wrap(std::forward<F>(action)), delay, Args{});
  }
  // A function object with no parameters whose result goes to `callBack`.
  template <class F, class C>
  requires std::is_invocable_v<F&> &&(!std::is_same_v<std::decay_t<F>, qel::events::Delegate>)&&(
      !std::is_same_v<std::decay_t<C>, Args>)static void CallDelayed(F&& action, float delay,
                                                                     C&& callBack) {
    CallDelayed(Wrap(std::forward<F>(action)), delay, Wrap(std::forward<C>(callBack)), Args{});
  }

 private:
  template <class F>
  static qel::events::Delegate Wrap(F&& f) {
    if constexpr (std::is_pointer_v<std::decay_t<F>>) {
      return qel::events::Delegate::Bind(std::decay_t<F>(f));
    } else {
      return qel::events::Delegate::Bind(nullptr, std::forward<F>(f));
    }
  }
  static void Start(qel::events::Delegate action, float delay, qel::events::Delegate callBackFunc,
                    Args args);
};

}  // namespace cw::qel::utility
