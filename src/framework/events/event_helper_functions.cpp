#include "framework/events/event_helper_functions.h"

#include "framework/events/mediator.h"

namespace cw {

void Qel_EventSystem_EventHelperFunctions::Send(const Qel_EventSystem_EventKey& eventType,
                                                Args args) {
  Qel_EventSystem_Mediator::Instance().SendEvent(eventType, std::move(args));
}

void Qel_EventSystem_EventHelperFunctions::Subscribe(const Qel_EventSystem_EventKey& eventType,
                                                     Qel_EventSystem_Delegate handler) {
  Qel_EventSystem_Mediator::Instance().Subscribe(std::move(handler), eventType);
}

void Qel_EventSystem_EventHelperFunctions::Unsubscribe(const Qel_EventSystem_EventKey& eventType,
                                                       const Qel_EventSystem_Delegate& handler) {
  if (Qel_EventSystem_Mediator::IsNull()) return;
  Qel_EventSystem_Mediator::Instance().Unsubscribe(handler, eventType);
}

}  // namespace cw
