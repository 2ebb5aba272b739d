#pragma once
// Game-session and player outcome events.

#include "framework/events/game_event.h"

namespace cw {

class Qel_Events_Game_GameStartedEvent
    : public Qel_Events_TypedEvent<Qel_Events_Game_GameStartedEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Game_GameStartedPlayingEvent
    : public Qel_Events_TypedEvent<Qel_Events_Game_GameStartedPlayingEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Game_GamePlayingEndedEvent
    : public Qel_Events_TypedEvent<Qel_Events_Game_GamePlayingEndedEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Player_PlayerWinEvent
    : public Qel_Events_TypedEvent<Qel_Events_Player_PlayerWinEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Player_PlayerLoseEvent
    : public Qel_Events_TypedEvent<Qel_Events_Player_PlayerLoseEvent> {
 public:
  static void Send() { SendValues(); }
};

}  // namespace cw
