#include "framework/events/game_event_sender.h"

#include <utility>

#include "framework/events/event_helper_functions.h"

namespace cw {

// The same door as the typed events', under the free-form name.
void Qel_EventSystem_GameEventSender::Send(const Qel_EventSystem_EventKey& eventID, Args args) {
  Qel_EventSystem_EventHelperFunctions::Send(eventID, std::move(args));
}

void Qel_EventSystem_GameEventSender::Subscribe(const Qel_EventSystem_EventKey& eventID,
                                                Qel_EventSystem_Delegate handler) {
  Qel_EventSystem_EventHelperFunctions::Subscribe(eventID, std::move(handler));
}

void Qel_EventSystem_GameEventSender::Unsubscribe(const Qel_EventSystem_EventKey& eventID,
                                                  const Qel_EventSystem_Delegate& handler) {
  Qel_EventSystem_EventHelperFunctions::Unsubscribe(eventID, handler);
}

}  // namespace cw
