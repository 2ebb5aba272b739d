#pragma once
// Progression and level events.

#include "framework/events/event_args.h"
#include "framework/events/game_event.h"

namespace cw {

class Qel_Events_Progression_ProgressionEvent
    : public Qel_Events_TypedEvent<Qel_Events_Progression_ProgressionEvent> {
 public:
  static void Send() { SendValues(); }
};

// Handler parameter: ProgressionStatusEventArgs&.
class Qel_Events_Progression_ProgressionStatusEvent
    : public Qel_Events_TypedEvent<Qel_Events_Progression_ProgressionStatusEvent> {
 public:
  static void Send(ProgressionStatusEventArgs& eventArgs) { SendValues(&eventArgs); }
};

class Qel_Events_Level_LoadCurrentProgressionEvent
    : public Qel_Events_TypedEvent<Qel_Events_Level_LoadCurrentProgressionEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Level_LevelStartedEvent
    : public Qel_Events_TypedEvent<Qel_Events_Level_LevelStartedEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Level_LevelEndedEvent
    : public Qel_Events_TypedEvent<Qel_Events_Level_LevelEndedEvent> {
 public:
  static void Send() { SendValues(); }
};

}  // namespace cw
