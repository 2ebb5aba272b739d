/*
 * Declares the messages that ask for coin changes, saves and counter updates without naming a
 * receiver. Sends copy plain values into the payload, except the balance request, which passes a
 * pointer to the caller's record. Delivery is synchronous, so matching handlers have run by the
 * time a Send returns.
 */
#pragma once
// Coin events: the coin bank, its counters and the coin-collect effect.

#include "framework/events/event_args.h"
#include "framework/events/game_event.h"
#include "platform/base/mathf.h"

namespace cw::qel::events::coin {

class AddCoinEvent : public TypedEvent<AddCoinEvent> {
 public:
  static void Send(int coinsToAdd, bool save) { SendValues(coinsToAdd, save); }
};

class ReduceCoinEvent : public TypedEvent<ReduceCoinEvent> {
 public:
  static void Send(int coinsToReduce, bool save) { SendValues(coinsToReduce, save); }
};

// The handler writes the balance into e.numberOfCoins (handler parameter:
// RequestCoinEventArgs&).
class RequestCoinEvent : public TypedEvent<RequestCoinEvent> {
 public:
  // The caller reads numberOfCoins right after this returns. If no handler answers, the field
  // keeps what the caller put there, 0 by default.
  static void Send(RequestCoinEventArgs& e) { SendValues(&e); }
};

class SaveCoinEvent : public TypedEvent<SaveCoinEvent> {
 public:
  static void Send() { SendValues(); }
};

class UpdateCoinEvent : public TypedEvent<UpdateCoinEvent> {
 public:
  static void Send(int newCoinsAmount) { SendValues(newCoinsAmount); }
};

class UpdateCoinCountersEvent : public TypedEvent<UpdateCoinCountersEvent> {
 public:
  static void Send() { SendValues(); }
};

class AddCoinToTheCounterEvent : public TypedEvent<AddCoinToTheCounterEvent> {
 public:
  static void Send(int coinNumber) { SendValues(coinNumber); }
};

class CoinCollectEvent : public TypedEvent<CoinCollectEvent> {
 public:
  static void Send(Vec3 worldPos) { SendValues(worldPos); }
};

}  // namespace cw::qel::events::coin
