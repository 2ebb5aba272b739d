#pragma once
// Static front door to the mediator for typed events. Sending or subscribing
// creates the mediator when there is none; unsubscribing never does.

#include "framework/events/delegate.h"
#include "framework/events/event_key.h"

namespace cw::qel::events {

class EventHelperFunctions {
 public:
  using Args = Delegate::Args;

  static void Send(const EventKey& eventType, Args args);
  static void Subscribe(const EventKey& eventType, Delegate handler);
  static void Unsubscribe(const EventKey& eventType, const Delegate& handler);
};

}  // namespace cw::qel::events
