#pragma once
// Component base that subscribes its events while it is enabled.

#include "framework/events/event_subscriber.h"
#include "platform/core/object.h"

namespace cw::qel::events {

class EventListener : public Component, public IEventSubscriber {
 public:
  void SubscribeEvents() override {}
  void UnsubscribeEvents() override {}

 protected:
  EventListener() = default;
  EventListener(const EventListener&) = default;

  // Derived classes that override these call the base.
  void OnEnable() override { SubscribeEvents(); }
  void OnDisable() override { UnsubscribeEvents(); }
};

}  // namespace cw::qel::events
