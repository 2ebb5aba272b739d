/*
 * Keeps an ordered handler list per event key and runs the handlers on the sender's call stack.
 * Subscribing also prunes dead entries, while sending skips them and leaves them in the list. A
 * key stays known after its last handler is removed.
 */
#include "framework/events/mediator.h"

#include <algorithm>

namespace cw::qel::events {

CW_REGISTER_COMPONENT(Mediator);

void Mediator::Subscribe(Delegate handler, const EventKey& eventType) {
  if (eventsDictionary_.find(eventType) == eventsDictionary_.end()) CreateNewEventType(eventType);
  HandlerList& list = eventsDictionary_[eventType];
  // Entries of destroyed objects can never run again; drop them while we are here.
  std::erase_if(list, [](const Delegate& d) { return !d.IsAlive(); });
  list.push_back(std::move(handler));
}

void Mediator::Unsubscribe(const Delegate& handler, const EventKey& eventType) {
  auto it = eventsDictionary_.find(eventType);
  if (it == eventsDictionary_.end()) return;
  HandlerList& list = it->second;
  // A handler subscribed twice needs two calls to go away, since one match is erased per call,
  // oldest first.
  auto found = std::find(list.begin(), list.end(), handler);
  if (found != list.end()) list.erase(found);
}

void Mediator::SendEvent(const EventKey& eventType, Args args) {
  auto it = eventsDictionary_.find(eventType);
  if (it == eventsDictionary_.end()) return;
  // Handlers may subscribe or unsubscribe while running, which can reallocate the list or rehash
  // the map; iterating the copy stays valid. All handlers share one args, so a write through a
  // reference parameter is seen by later ones.
  const HandlerList snapshot = it->second;
  for (const Delegate& handler : snapshot) {
    // Empty entries, destroyed targets and non-matching parameter lists are skipped.
    handler.Invoke(args);
  }
}

void Mediator::CreateNewEventType(const EventKey& eventType) {
  // An existing key keeps its handlers, because emplace does not overwrite.
  eventsDictionary_.emplace(eventType, HandlerList{});
}

bool Mediator::HasEventType(const EventKey& eventType) const {
  return eventsDictionary_.find(eventType) != eventsDictionary_.end();
}

std::size_t Mediator::HandlerCount(const EventKey& eventType) const {
  auto it = eventsDictionary_.find(eventType);
  return it == eventsDictionary_.end() ? 0 : it->second.size();
}

void Mediator::OnDisable() {
  if (IsCurrentInstance()) SetInstance(nullptr);
}

}  // namespace cw::qel::events
