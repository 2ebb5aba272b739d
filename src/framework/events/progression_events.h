/*
 * Announces progression and level changes. The status event lends its handlers the sender's record
 * by pointer, while the others carry no payload and need handlers without parameters.
 */
#pragma once
// Progression and level events.

#include "framework/events/event_args.h"
#include "framework/events/game_event.h"

namespace cw {

namespace qel::events::progression {

class ProgressionEvent : public TypedEvent<ProgressionEvent> {
 public:
  static void Send() { SendValues(); }
};

// Handler parameter: ProgressionStatusEventArgs&.
class ProgressionStatusEvent : public TypedEvent<ProgressionStatusEvent> {
 public:
  // The record must live until this returns, which is after the handlers have run. A handler that
  // takes it by value works on a copy, so its writes do not reach the sender.
  static void Send(ProgressionStatusEventArgs& eventArgs) { SendValues(&eventArgs); }
};

}  // namespace qel::events::progression

namespace qel::events::level {

class LoadCurrentProgressionEvent : public TypedEvent<LoadCurrentProgressionEvent> {
 public:
  static void Send() { SendValues(); }
};

class LevelStartedEvent : public TypedEvent<LevelStartedEvent> {
 public:
  static void Send() { SendValues(); }
};

class LevelEndedEvent : public TypedEvent<LevelEndedEvent> {
 public:
  static void Send() { SendValues(); }
};

}  // namespace qel::events::level

}  // namespace cw
