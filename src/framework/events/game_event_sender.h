#pragma once
// Free-form front door to the mediator, keyed by any value (a name, a number,
// an address) instead of an event class.

#include "framework/events/delegate.h"
#include "framework/events/event_key.h"

namespace cw::qel::events {

class GameEventSender {
 public:
  using Args = Delegate::Args;

  static void Send(const EventKey& eventID, Args args = {});
  static void Subscribe(const EventKey& eventID, Delegate handler);
  static void Unsubscribe(const EventKey& eventID, const Delegate& handler);
};

}  // namespace cw::qel::events
