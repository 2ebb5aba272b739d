#pragma once
// Anything that subscribes to framework events: subscriptions go in
// SubscribeEvents and come out in UnsubscribeEvents.

namespace cw::qel::events {

class IEventSubscriber {
 public:
  virtual ~IEventSubscriber() = default;
  virtual void SubscribeEvents() = 0;
  virtual void UnsubscribeEvents() = 0;
};

}  // namespace cw::qel::events
