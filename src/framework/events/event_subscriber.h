#pragma once
// Anything that subscribes to framework events: subscriptions go in
// SubscribeEvents and come out in UnsubscribeEvents.

namespace cw {

class Qel_EventSystem_IEventSubscriber {
 public:
  virtual ~Qel_EventSystem_IEventSubscriber() = default;
  virtual void SubscribeEvents() = 0;
  virtual void UnsubscribeEvents() = 0;
};

}  // namespace cw
