#include "framework/events/game_event_sender.h"

#include <utility>

#include "framework/events/event_helper_functions.h"

namespace cw::qel::events {

// The same door as the typed events', under the free-form name.
void GameEventSender::Send(const EventKey& eventID, Args args) {
  EventHelperFunctions::Send(eventID, std::move(args));
}

void GameEventSender::Subscribe(const EventKey& eventID, Delegate handler) {
  EventHelperFunctions::Subscribe(eventID, std::move(handler));
}

void GameEventSender::Unsubscribe(const EventKey& eventID, const Delegate& handler) {
  EventHelperFunctions::Unsubscribe(eventID, handler);
}

}  // namespace cw::qel::events
