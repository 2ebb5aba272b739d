#pragma once
// The framework's coin bank: a balance in its own record, moved only by coin
// events. (The game's economy keeps its coins elsewhere; this bank serves the
// framework's coin displays and reward screens.)

#include "framework/events/event_args.h"
#include "framework/patterns/singleton_mono.h"

namespace cw::qel::coin {

class CoinManager final : public qel::patterns::SingletonMono<CoinManager> {
  CW_COMPONENT(CoinManager, "Qel_Coinsystem_CoinManager")

 public:
  CoinManager() = default;
  CoinManager(const CoinManager&) = delete;

  // The saved balance.
  int TotalCoins = 0;
  // Added or removed, not saved yet.
  int coinsInCache = 0;

  void AddCoins(int amount, bool save);
  // Refused with a warning when the balance is smaller than `amount`.
  void ReduceCoins(int amount, bool save);
  void SaveCoins();
  // True when the balance covers `amount`.
  bool HasCoins(int amount) const;
  void RequestCoins(RequestCoinEventArgs& args) const;

  static void WriteCoins(int coinAmount);
  static int ReadCoins();

  void SubscribeEvents();
  void UnsubscribeEvents();

 protected:
  void UseThisInsteadOfCreate() override;
  void OnDestroy() override;
};

}  // namespace cw::qel::coin
