#pragma once
// A bound handler as the event mediator stores it: who it is bound to (the
// target), which function it calls (the method), and an invoker that calls it
// with an argument array whose values are checked against the parameters.
//
// Two delegates are equal when they have the same target and the same method, so
// a handler built again from the same object and member function removes the
// earlier one. Handlers bound to engine objects hold the object weakly: once the
// object is destroyed the delegate reads as gone and is never called.
//
// Argument rules (exact types, no conversions): a parameter of type P (by value,
// by reference or const reference) takes an argument holding exactly
// std::remove_cvref_t<P>, or a pointer to one (record payloads are passed by
// pointer so that handlers can write answers into them). A std::any parameter
// takes the argument as it is. Anything else is an argument mismatch.

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

namespace detail {

template <class F>
struct CallableTraits;

#define CW_METHOD_TRAITS(QUALIFIERS)                 \
  template <class C, class R, class... P>            \
  struct CallableTraits<R (C::*)(P...) QUALIFIERS> { \
    using Class = C;                                 \
    using Return = R;                                \
    using Params = std::tuple<P...>;                 \
  };
CW_METHOD_TRAITS()
CW_METHOD_TRAITS(const)
CW_METHOD_TRAITS(noexcept)
CW_METHOD_TRAITS(const noexcept)
#undef CW_METHOD_TRAITS

template <class R, class... P>
struct CallableTraits<R (*)(P...)> {
  using Return = R;
  using Params = std::tuple<P...>;
};
template <class R, class... P>
struct CallableTraits<R (*)(P...) noexcept> {
  using Return = R;
  using Params = std::tuple<P...>;
};

// Lambdas and other function objects with one call operator.
template <class F>
requires requires {
  &F::operator();
}
struct CallableTraits<F> {
  using Return = typename CallableTraits<decltype(&F::operator())>::Return;
  using Params = typename CallableTraits<decltype(&F::operator())>::Params;
};

template <class Tuple>
struct HasStringViewParam;
template <class... P>
struct HasStringViewParam<std::tuple<P...>>
    : std::bool_constant<(std::is_same_v<std::remove_cvref_t<P>, std::string_view> || ...)> {};

}  // namespace detail

namespace qel::events {

class Delegate {
 public:
  using Args = std::vector<std::any>;

  enum class Status {
    Invoked,
    ArgumentMismatch,  // wrong number of arguments or an argument of the wrong type
    Gone,              // empty delegate, or its target object was destroyed
  };
  struct Outcome {
    Status status = Status::Gone;
    std::any result;  // the handler's return value (empty for void handlers)
  };

  Delegate() = default;

  // A member function bound to an object.
  template <class C, class M>
  requires std::is_member_function_pointer_v<M>
  static Delegate Bind(C* target, M method) {
    using Traits = detail::CallableTraits<M>;
    using Owner = std::conditional_t<std::is_const_v<C>, const typename Traits::Class,
                                     typename Traits::Class>;
    CheckParams<typename Traits::Params>();
    Owner* self = static_cast<Owner*>(target);
    Delegate d;
    d.target_ = self;
    d.SetMethod(method);
    if constexpr (std::is_base_of_v<Object, std::remove_const_t<Owner>>) {
      if (self != nullptr) d.targetLife_ = self->lifetime();
    }
    d.invoke_ = [self, method](Args& args) {
      return Call<typename Traits::Return>(
          args, std::type_identity<typename Traits::Params>{},
          [self, method](auto&&... a) -> decltype(auto) {
            return (self->*method)(std::forward<decltype(a)>(a)...);
          });
    };
    return d;
  }

  // A free function (no target).
  template <class F>
  requires std::is_function_v<std::remove_pointer_t<F>> && std::is_pointer_v<F>
  static Delegate Bind(F function) {
    using Traits = detail::CallableTraits<F>;
    CheckParams<typename Traits::Params>();
    Delegate d;
    d.SetMethod(function);
    d.invoke_ = [function](Args& args) {
      return Call<typename Traits::Return>(args, std::type_identity<typename Traits::Params>{},
                                           function);
    };
    return d;
  }

  // A function object (usually a lambda) under an owner key. Its identity is the
  // owner plus the function object's type, so the same lambda expression built
  // again for the same owner compares equal. An engine-object owner is held
  // weakly like a target.
  template <class O, class F>
  requires(!std::is_member_function_pointer_v<std::decay_t<F>>) && requires {
    &std::decay_t<F>::operator();
  }
  static Delegate Bind(const O* owner, F&& function) {
    using Fn = std::decay_t<F>;
    using Traits = detail::CallableTraits<Fn>;
    CheckParams<typename Traits::Params>();
    Delegate d;
    d.target_ = owner;
    d.methodType_ = &typeid(Fn);
    if constexpr (std::is_base_of_v<Object, O>) {
      if (owner != nullptr) d.targetLife_ = owner->lifetime();
    }
    d.invoke_ = [fn = Fn(std::forward<F>(function))](Args& args) mutable {
      return Call<typename Traits::Return>(args, std::type_identity<typename Traits::Params>{}, fn);
    };
    return d;
  }
  template <class F>
  static Delegate Bind(std::nullptr_t, F&& function) {
    return Bind(static_cast<const void*>(nullptr), std::forward<F>(function));
  }

  bool empty() const noexcept { return !invoke_; }
  // False once the target engine object was destroyed.
  bool IsAlive() const noexcept { return invoke_ && (!targetLife_ || targetLife_->alive); }
  const void* target() const noexcept { return target_; }

  // Calls the handler when the arguments fit its parameters; never calls a gone one.
  // Exceptions thrown by the handler itself pass through.
  Outcome Invoke(Args& args) const {
    if (!IsAlive()) return {};
    return invoke_(args);
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.target_ == b.target_ && a.targetLife_ == b.targetLife_ && a.SameMethodType(b) &&
           a.methodSize_ == b.methodSize_ && a.method_ == b.method_;
  }

 private:
  // Room for a member-function pointer of any class on the platforms we build for.
  static constexpr std::size_t kMethodBytes = 32;

  template <class Params>
  static constexpr void CheckParams() {
    static_assert(!detail::HasStringViewParam<Params>::value,
                  "event payload strings arrive as std::string: take const std::string&");
  }

  template <class M>
  void SetMethod(M method) {
    static_assert(sizeof(M) <= kMethodBytes);
    std::memcpy(method_.data(), &method, sizeof(M));
    methodSize_ = sizeof(M);
    methodType_ = &typeid(M);
  }
  bool SameMethodType(const Delegate& o) const noexcept {
    if (methodType_ == nullptr || o.methodType_ == nullptr) return methodType_ == o.methodType_;
    return *methodType_ == *o.methodType_;
  }

  // The storage a parameter of type P reads from, or nullptr when the argument does not fit.
  template <class P>
  static std::remove_cvref_t<P>* ArgFor(std::any& arg) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, std::any>) {
      return &arg;
    } else {
      if (D* value = std::any_cast<D>(&arg)) return value;
      if constexpr (!std::is_pointer_v<D>) {
        if (D** pointer = std::any_cast<D*>(&arg)) return *pointer;
      }
      return nullptr;
    }
  }

  // By-value and rvalue-reference parameters get their own copy, so one handler
  // cannot empty an argument before the next handler sees it.
  template <class P, class D>
  static decltype(auto) Pass(D* value) {
    if constexpr (std::is_rvalue_reference_v<P>) {
      return D(*value);
    } else {
      return (*value);
    }
  }

  template <class R, class... P, class Fn>
  static Outcome Call(Args& args, std::type_identity<std::tuple<P...>>, Fn&& fn) {
    if (args.size() != sizeof...(P)) return {Status::ArgumentMismatch, {}};
    return CallWith<R, P...>(args, std::index_sequence_for<P...>{}, std::forward<Fn>(fn));
  }

  template <class R, class... P, std::size_t... I, class Fn>
  static Outcome CallWith(Args& args, std::index_sequence<I...>, Fn&& fn) {
    std::tuple<std::remove_cvref_t<P>*...> values{ArgFor<P>(args[I])...};
    if (((std::get<I>(values) == nullptr) || ...)) return {Status::ArgumentMismatch, {}};
    if constexpr (std::is_void_v<R>) {
      fn(Pass<P>(std::get<I>(values))...);
      return {Status::Invoked, {}};
    } else if constexpr (std::is_copy_constructible_v<std::decay_t<R>>) {
      return {Status::Invoked, std::any(std::decay_t<R>(fn(Pass<P>(std::get<I>(values))...)))};
    } else {
      fn(Pass<P>(std::get<I>(values))...);
      return {Status::Invoked, {}};
    }
  }

  const void* target_ = nullptr;
  std::shared_ptr<Lifetime> targetLife_;
  std::array<unsigned char, kMethodBytes> method_{};
  std::size_t methodSize_ = 0;
  const std::type_info* methodType_ = nullptr;
  std::function<Outcome(Args&)> invoke_;
};

}  // namespace qel::events

// Builds a delegate from any of the binding forms (or passes one through), for the
// event front doors: MakeDelegate(this, &Class::Method), MakeDelegate(&Function),
// MakeDelegate(owner, [](int v) { ... }).
inline qel::events::Delegate MakeDelegate(qel::events::Delegate d) {
  return d;
}
template <class... B>
requires(sizeof...(B) >= 1) qel::events::Delegate MakeDelegate(B&&... binding) {
  return qel::events::Delegate::Bind(std::forward<B>(binding)...);
}

}  // namespace cw
