#pragma once
// Base of the typed framework events. An event class is never instantiated: it
// is a key (its own type) plus static Send / Subscribe / Unsubscribe.
//
//   qel::events::coin::AddCoinEvent::Subscribe(this, &CoinManager::OnAddCoin);
//   qel::events::coin::AddCoinEvent::Send(50, true);
//   qel::events::coin::AddCoinEvent::Unsubscribe(this, &CoinManager::OnAddCoin);
//
// Subscribe and Unsubscribe take any binding MakeDelegate accepts. A handler's
// parameters must equal the payload of the form that is sent; handlers of other
// forms are skipped for that send.

#include <any>
#include <utility>

#include "framework/events/delegate.h"
#include "framework/events/event_helper_functions.h"
#include "framework/events/event_key.h"

namespace cw::qel::events {

// Marker base of every event class.
class GameEvent {
 public:
  GameEvent() = delete;
};

template <class Self>
class TypedEvent : public GameEvent {
 public:
  static EventKey Key() { return EventKey::Of<Self>(); }

  template <class... Binding>
  static void Subscribe(Binding&&... binding) {
    EventHelperFunctions::Subscribe(Key(), MakeDelegate(std::forward<Binding>(binding)...));
  }
  template <class... Binding>
  static void Unsubscribe(Binding&&... binding) {
    EventHelperFunctions::Unsubscribe(Key(), MakeDelegate(std::forward<Binding>(binding)...));
  }

 protected:
  template <class... V>
  static void SendValues(V... values) {
    EventHelperFunctions::Send(Key(), {std::any(std::move(values))...});
  }
};

}  // namespace cw::qel::events
