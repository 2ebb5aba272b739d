#include "framework/events/game_event_sender.h"

#include "framework/events/mediator.h"

namespace cw {

void Qel_EventSystem_GameEventSender::Send(const Qel_EventSystem_EventKey& eventID, Args args) {
  Qel_EventSystem_Mediator::Instance().SendEvent(eventID, std::move(args));
}

void Qel_EventSystem_GameEventSender::Subscribe(const Qel_EventSystem_EventKey& eventID,
                                                Qel_EventSystem_Delegate handler) {
  Qel_EventSystem_Mediator::Instance().Subscribe(std::move(handler), eventID);
}

void Qel_EventSystem_GameEventSender::Unsubscribe(const Qel_EventSystem_EventKey& eventID,
                                                  const Qel_EventSystem_Delegate& handler) {
  if (Qel_EventSystem_Mediator::IsNull()) return;
  Qel_EventSystem_Mediator::Instance().Unsubscribe(handler, eventID);
}

}  // namespace cw
