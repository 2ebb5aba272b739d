#pragma once
// The event mediator: handlers filed under event keys, delivered in subscription
// order. Each send works on a copy of the key's list, so handlers added or
// removed during a send take effect from the next one. A handler whose
// parameters do not fit the payload is skipped without a word; any other
// exception thrown by a handler ends the send and reaches its caller.
//
// Created on first use. When it is disabled (its scene unloads) it stops being
// the instance: later unsubscriptions do nothing, and the next subscription or
// send builds a fresh mediator with no handlers.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "framework/events/delegate.h"
#include "framework/events/event_key.h"
#include "framework/patterns/singleton_mono.h"

namespace cw::qel::events {

class Mediator : public qel::patterns::SingletonMono<Mediator> {
  CW_COMPONENT(Mediator, "Qel_EventSystem_Mediator")

 public:
  using Args = Delegate::Args;

  // Appends the handler (duplicates allowed), creating the key's list if needed.
  void Subscribe(Delegate handler, const EventKey& eventType);
  // Removes the first equal handler (same target and method); otherwise nothing.
  void Unsubscribe(const Delegate& handler, const EventKey& eventType);
  // Delivers the arguments to the key's handlers. An unknown key does nothing.
  void SendEvent(const EventKey& eventType, Args args);
  void CreateNewEventType(const EventKey& eventType);

  bool HasEventType(const EventKey& eventType) const;
  // Entries under the key, duplicates and destroyed targets included.
  std::size_t HandlerCount(const EventKey& eventType) const;

 protected:
  void OnDisable() override;

 private:
  using HandlerList = std::vector<Delegate>;
  std::unordered_map<EventKey, HandlerList, EventKey::Hash> eventsDictionary_;
};

}  // namespace cw::qel::events
