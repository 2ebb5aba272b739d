/*
 * Forwards sends and subscriptions to the mediator singleton, turning the key-first argument order
 * into the handler-first order that the mediator's subscription methods take.
 */
#include "framework/events/event_helper_functions.h"

#include "framework/events/mediator.h"

namespace cw::qel::events {

void EventHelperFunctions::Send(const EventKey& eventType, Args args) {
  Mediator::Instance().SendEvent(eventType, std::move(args));
}

void EventHelperFunctions::Subscribe(const EventKey& eventType, Delegate handler) {
  Mediator::Instance().Subscribe(std::move(handler), eventType);
}

void EventHelperFunctions::Unsubscribe(const EventKey& eventType, const Delegate& handler) {
  // Without this check, Instance() would build a new mediator just to search its empty handler
  // table.
  if (Mediator::IsNull()) return;
  Mediator::Instance().Unsubscribe(handler, eventType);
}

}  // namespace cw::qel::events
