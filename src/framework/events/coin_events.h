#pragma once
// Coin events: the coin bank, its counters and the coin-collect effect.

#include "framework/events/event_args.h"
#include "framework/events/game_event.h"
#include "platform/base/mathf.h"

namespace cw {

class Qel_Events_Coin_AddCoinEvent : public Qel_Events_TypedEvent<Qel_Events_Coin_AddCoinEvent> {
 public:
  static void Send(int coinsToAdd, bool save) { SendValues(coinsToAdd, save); }
};

class Qel_Events_Coin_ReduceCoinEvent
    : public Qel_Events_TypedEvent<Qel_Events_Coin_ReduceCoinEvent> {
 public:
  static void Send(int coinsToReduce, bool save) { SendValues(coinsToReduce, save); }
};

// The handler writes the balance into e.numberOfCoins (handler parameter:
// RequestCoinEventArgs&).
class Qel_Events_Coin_RequestCoinEvent
    : public Qel_Events_TypedEvent<Qel_Events_Coin_RequestCoinEvent> {
 public:
  static void Send(RequestCoinEventArgs& e) { SendValues(&e); }
};

class Qel_Events_Coin_SaveCoinEvent : public Qel_Events_TypedEvent<Qel_Events_Coin_SaveCoinEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Coin_UpdateCoinEvent
    : public Qel_Events_TypedEvent<Qel_Events_Coin_UpdateCoinEvent> {
 public:
  static void Send(int newCoinsAmount) { SendValues(newCoinsAmount); }
};

class Qel_Events_Coin_UpdateCoinCountersEvent
    : public Qel_Events_TypedEvent<Qel_Events_Coin_UpdateCoinCountersEvent> {
 public:
  static void Send() { SendValues(); }
};

class Qel_Events_Coin_AddCoinToTheCounterEvent
    : public Qel_Events_TypedEvent<Qel_Events_Coin_AddCoinToTheCounterEvent> {
 public:
  static void Send(int coinNumber) { SendValues(coinNumber); }
};

class Qel_Events_Coin_CoinCollectEvent
    : public Qel_Events_TypedEvent<Qel_Events_Coin_CoinCollectEvent> {
 public:
  static void Send(Vec3 worldPos) { SendValues(worldPos); }
};

}  // namespace cw
