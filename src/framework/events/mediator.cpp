#include "framework/events/mediator.h"

#include <algorithm>

namespace cw {

CW_REGISTER_COMPONENT(Qel_EventSystem_Mediator);

void Qel_EventSystem_Mediator::Subscribe(Qel_EventSystem_Delegate handler,
                                         const Qel_EventSystem_EventKey& eventType) {
  if (eventsDictionary_.find(eventType) == eventsDictionary_.end()) CreateNewEventType(eventType);
  HandlerList& list = eventsDictionary_[eventType];
  // Entries of destroyed objects can never run again; drop them while we are here.
  std::erase_if(list, [](const Qel_EventSystem_Delegate& d) { return !d.IsAlive(); });
  list.push_back(std::move(handler));
}

void Qel_EventSystem_Mediator::Unsubscribe(const Qel_EventSystem_Delegate& handler,
                                           const Qel_EventSystem_EventKey& eventType) {
  auto it = eventsDictionary_.find(eventType);
  if (it == eventsDictionary_.end()) return;
  HandlerList& list = it->second;
  auto found = std::find(list.begin(), list.end(), handler);
  if (found != list.end()) list.erase(found);
}

void Qel_EventSystem_Mediator::SendEvent(const Qel_EventSystem_EventKey& eventType, Args args) {
  auto it = eventsDictionary_.find(eventType);
  if (it == eventsDictionary_.end()) return;
  const HandlerList snapshot = it->second;
  for (const Qel_EventSystem_Delegate& handler : snapshot) {
    // Empty entries, destroyed targets and non-matching parameter lists are skipped.
    handler.Invoke(args);
  }
}

void Qel_EventSystem_Mediator::CreateNewEventType(const Qel_EventSystem_EventKey& eventType) {
  eventsDictionary_.emplace(eventType, HandlerList{});
}

bool Qel_EventSystem_Mediator::HasEventType(const Qel_EventSystem_EventKey& eventType) const {
  return eventsDictionary_.find(eventType) != eventsDictionary_.end();
}

std::size_t Qel_EventSystem_Mediator::HandlerCount(
    const Qel_EventSystem_EventKey& eventType) const {
  auto it = eventsDictionary_.find(eventType);
  return it == eventsDictionary_.end() ? 0 : it->second.size();
}

void Qel_EventSystem_Mediator::OnDisable() {
  if (IsCurrentInstance()) SetInstance(nullptr);
}

}  // namespace cw
