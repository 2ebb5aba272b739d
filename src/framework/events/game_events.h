/*
 * Signals session and player outcomes with empty payloads, so the key alone carries the meaning. A
 * handler with any parameter fails the argument count check and is skipped. Sends are not stored,
 * so a handler subscribed afterwards misses them.
 */
#pragma once
// Game-session and player outcome events.

#include "framework/events/game_event.h"

namespace cw {

namespace qel::events::game {

class GameStartedEvent : public TypedEvent<GameStartedEvent> {
 public:
  static void Send() { SendValues(); }
};

class GameStartedPlayingEvent : public TypedEvent<GameStartedPlayingEvent> {
 public:
  static void Send() { SendValues(); }
};

class GamePlayingEndedEvent : public TypedEvent<GamePlayingEndedEvent> {
 public:
  static void Send() { SendValues(); }
};

}  // namespace qel::events::game

namespace qel::events::player {

class PlayerWinEvent : public TypedEvent<PlayerWinEvent> {
 public:
  static void Send() { SendValues(); }
};

class PlayerLoseEvent : public TypedEvent<PlayerLoseEvent> {
 public:
  static void Send() { SendValues(); }
};

}  // namespace qel::events::player

}  // namespace cw
