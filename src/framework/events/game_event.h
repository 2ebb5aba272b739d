#pragma once
// Base of the typed framework events. An event class is never instantiated: it
// is a key (its own type) plus static Send / Subscribe / Unsubscribe.
//
//   Qel_Events_Coin_AddCoinEvent::Subscribe(this, &CoinManager::OnAddCoin);
//   Qel_Events_Coin_AddCoinEvent::Send(50, true);
//   Qel_Events_Coin_AddCoinEvent::Unsubscribe(this, &CoinManager::OnAddCoin);
//
// Subscribe and Unsubscribe take any binding MakeDelegate accepts. A handler's
// parameters must equal the payload of the form that is sent; handlers of other
// forms are skipped for that send.

#include <any>
#include <utility>

#include "framework/events/delegate.h"
#include "framework/events/event_helper_functions.h"
#include "framework/events/event_key.h"

namespace cw {

// Marker base of every event class.
class Qel_Events_GameEvent {
 public:
  Qel_Events_GameEvent() = delete;
};

template <class Self>
class Qel_Events_TypedEvent : public Qel_Events_GameEvent {
 public:
  static Qel_EventSystem_EventKey Key() { return Qel_EventSystem_EventKey::Of<Self>(); }

  template <class... Binding>
  static void Subscribe(Binding&&... binding) {
    Qel_EventSystem_EventHelperFunctions::Subscribe(
        Key(), MakeDelegate(std::forward<Binding>(binding)...));
  }
  template <class... Binding>
  static void Unsubscribe(Binding&&... binding) {
    Qel_EventSystem_EventHelperFunctions::Unsubscribe(
        Key(), MakeDelegate(std::forward<Binding>(binding)...));
  }

 protected:
  template <class... V>
  static void SendValues(V... values) {
    Qel_EventSystem_EventHelperFunctions::Send(Key(), {std::any(std::move(values))...});
  }
};

}  // namespace cw
