#pragma once
// Component base that subscribes its events while it is enabled.

#include "framework/events/event_subscriber.h"
#include "platform/core/object.h"

namespace cw {

class Qel_EventSystem_EventListener : public Component, public Qel_EventSystem_IEventSubscriber {
 public:
  void SubscribeEvents() override {}
  void UnsubscribeEvents() override {}

 protected:
  Qel_EventSystem_EventListener() = default;
  Qel_EventSystem_EventListener(const Qel_EventSystem_EventListener&) = default;

  // Derived classes that override these call the base.
  void OnEnable() override { SubscribeEvents(); }
  void OnDisable() override { UnsubscribeEvents(); }
};

}  // namespace cw
