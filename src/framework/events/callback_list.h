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
#include <memory>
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
    std::erase_if(callbacks_, [](const Entry& c) { return !c->IsAlive(); });
    if (std::find_if(callbacks_.begin(), callbacks_.end(),
                     [&d](const Entry& c) { return *c == d; }) == callbacks_.end()) {
      callbacks_.push_back(std::make_shared<const qel::events::Delegate>(std::move(d)));
    }
  }
  template <class... Binding>
  void Remove(Binding&&... binding) {
    qel::events::Delegate d = MakeDelegate(std::forward<Binding>(binding)...);
    auto it = std::find_if(callbacks_.begin(), callbacks_.end(),
                           [&d](const Entry& c) { return *c == d; });
    if (it != callbacks_.end()) callbacks_.erase(it);
  }
  void Clear() { callbacks_.clear(); }
  std::size_t size() const noexcept { return callbacks_.size(); }
  bool empty() const noexcept { return callbacks_.empty(); }

  void Invoke(Args... args) const {
    // The outermost raise reuses the list's own scratch (a raise every frame allocates
    // nothing); a raise from inside a callback gets its own.
    Scratch nested;
    Scratch& s = depth_ == 0 ? scratch_ : nested;
    struct Depth {
      int& depth;
      Scratch& scratch;
      ~Depth() {
        --depth;
        scratch.snapshot.clear();
      }
    } guard{++depth_, s};
    s.snapshot.assign(callbacks_.begin(), callbacks_.end());
    for (const Entry& callback : s.snapshot) {
      s.packed.clear();
      (s.packed.emplace_back(args), ...);
      callback->Invoke(s.packed);
    }
  }

 private:
  // Shared, so a raise's snapshot keeps a callback removed meanwhile alive until it ends.
  using Entry = std::shared_ptr<const qel::events::Delegate>;
  struct Scratch {
    std::vector<Entry> snapshot;
    qel::events::Delegate::Args packed;
  };
  std::vector<Entry> callbacks_;
  mutable Scratch scratch_;
  mutable int depth_ = 0;
};

}  // namespace cw
