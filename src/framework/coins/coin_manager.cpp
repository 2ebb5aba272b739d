/*
 * Holds the balance in two parts: TotalCoins, which matches what was last handed to the record,
 * and coinsInCache, the changes since then. Adding and reducing touch only the cache; SaveCoins
 * folds it into the total and writes the record. Checks and balance requests look at the total
 * alone. Other code reaches the bank through the four coin events it subscribes to.
 */
#include "framework/coins/coin_manager.h"

#include <string>

#include "framework/events/coin_events.h"
#include "framework/saving/save_records.h"
#include "framework/saving/user_data_controller.h"
#include "platform/base/log.h"

namespace cw::qel::coin {

CW_REGISTER_COMPONENT(CoinManager);

void CoinManager::UseThisInsteadOfCreate() {
  // The bank outlives scene changes, and so do changes not saved yet. The balance is read before
  // subscribing, so the first request already gets the stored amount.
  dontDestroyOnLoad = true;
  TotalCoins = ReadCoins();
  SubscribeEvents();
}

void CoinManager::OnDestroy() {
  // A second instance must not unsubscribe, as the handlers belong to the instance in use.
  if (IsCurrentInstance()) UnsubscribeEvents();
}

void CoinManager::SubscribeEvents() {
  qel::events::coin::SaveCoinEvent::Subscribe(this, &CoinManager::SaveCoins);
  qel::events::coin::AddCoinEvent::Subscribe(this, &CoinManager::AddCoins);
  qel::events::coin::ReduceCoinEvent::Subscribe(this, &CoinManager::ReduceCoins);
  qel::events::coin::RequestCoinEvent::Subscribe(this, &CoinManager::RequestCoins);
}

void CoinManager::UnsubscribeEvents() {
  qel::events::coin::SaveCoinEvent::Unsubscribe(this, &CoinManager::SaveCoins);
  qel::events::coin::AddCoinEvent::Unsubscribe(this, &CoinManager::AddCoins);
  qel::events::coin::ReduceCoinEvent::Unsubscribe(this, &CoinManager::ReduceCoins);
  qel::events::coin::RequestCoinEvent::Unsubscribe(this, &CoinManager::RequestCoins);
}

void CoinManager::AddCoins(int amount, bool save) {
  coinsInCache += amount;
  if (save) SaveCoins();
}

void CoinManager::ReduceCoins(int amount, bool save) {
  if (!HasCoins(amount)) {
    Debug::LogWarning("Doesnt have enough money! Returning.");
    return;
  }
  coinsInCache -= amount;
  if (save) SaveCoins();
}

void CoinManager::SaveCoins() {
  TotalCoins += coinsInCache;
  coinsInCache = 0;
  WriteCoins(TotalCoins);
}

// With a total of 100, AddCoins(50, false) still leaves HasCoins(120) false; after SaveCoins the
// total is 150 and it is true.
bool CoinManager::HasCoins(int amount) const {
  return amount <= TotalCoins;
}

// The answer travels back in the sender's own argument object, which the sender reads once the
// event returns.
void CoinManager::RequestCoins(RequestCoinEventArgs& args) const {
  args.numberOfCoins = TotalCoins;
}

void CoinManager::WriteCoins(int coinAmount) {
  qel::coin::CoinSaveData data;
  data.coinAmount = coinAmount;
  // On failure the balance stays in memory; the next save tries again.
  if (!qel::data::UserDataController::SaveData(data)) {
    Debug::LogError("CoinManager: the coin record could not be written");
  }
}

int CoinManager::ReadCoins() {
  return qel::data::UserDataController::ReadData<qel::coin::CoinSaveData>().coinAmount;
}

}  // namespace cw::qel::coin
