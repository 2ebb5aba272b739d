#pragma once
// Free-form front door to the mediator, keyed by any value (a name, a number,
// an address) instead of an event class.

#include "framework/events/delegate.h"
#include "framework/events/event_key.h"

namespace cw {

class Qel_EventSystem_GameEventSender {
 public:
  using Args = Qel_EventSystem_Delegate::Args;

  static void Send(const Qel_EventSystem_EventKey& eventID, Args args = {});
  static void Subscribe(const Qel_EventSystem_EventKey& eventID, Qel_EventSystem_Delegate handler);
  static void Unsubscribe(const Qel_EventSystem_EventKey& eventID,
                          const Qel_EventSystem_Delegate& handler);
};

}  // namespace cw
