#pragma once
// Static front door to the mediator for typed events. Sending or subscribing
// creates the mediator when there is none; unsubscribing never does.

#include "framework/events/delegate.h"
#include "framework/events/event_key.h"

namespace cw {

class Qel_EventSystem_EventHelperFunctions {
 public:
  using Args = Qel_EventSystem_Delegate::Args;

  static void Send(const Qel_EventSystem_EventKey& eventType, Args args);
  static void Subscribe(const Qel_EventSystem_EventKey& eventType,
                        Qel_EventSystem_Delegate handler);
  static void Unsubscribe(const Qel_EventSystem_EventKey& eventType,
                          const Qel_EventSystem_Delegate& handler);
};

}  // namespace cw
