#pragma once
// A list of callbacks raised directly (not through the mediator).
//
//   CallbackList<int> Changed;
//   Changed.Add(this, &Bar::OnChanged);   // a second Add of the same binding does nothing
//   Changed.Invoke(3);
//   Changed.Remove(this, &Bar::OnChanged);
//
// Callbacks run in the order they were added, over a copy of the list, so
// callbacks added or removed while it runs take effect from the next raise.
// Callbacks bound to destroyed engine objects are skipped and dropped. Parameters
// follow the delegate rules (exact types); a callback whose parameters do not
// fit is skipped.

#include <algorithm>
#include <any>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/events/delegate.h"

namespace cw {

template <class... Args>
class CallbackList {
 public:
  template <class... Binding>
  void Add(Binding&&... binding) {
    qel::events::Delegate d = MakeDelegate(std::forward<Binding>(binding)...);
    std::erase_if(callbacks_, [](const qel::events::Delegate& c) { return !c.IsAlive(); });
    if (std::find(callbacks_.begin(), callbacks_.end(), d) == callbacks_.end()) {
      callbacks_.push_back(std::move(d));
    }
  }
  template <class... Binding>
  void Remove(Binding&&... binding) {
    qel::events::Delegate d = MakeDelegate(std::forward<Binding>(binding)...);
    auto it = std::find(callbacks_.begin(), callbacks_.end(), d);
    if (it != callbacks_.end()) callbacks_.erase(it);
  }
  void Clear() { callbacks_.clear(); }
  std::size_t size() const noexcept { return callbacks_.size(); }
  bool empty() const noexcept { return callbacks_.empty(); }

  void Invoke(Args... args) const {
    const std::vector<qel::events::Delegate> snapshot = callbacks_;
    for (const qel::events::Delegate& callback : snapshot) {
      qel::events::Delegate::Args packed{std::any(args)...};
      callback.Invoke(packed);
    }
  }

 private:
  std::vector<qel::events::Delegate> callbacks_;
};

}  // namespace cw
