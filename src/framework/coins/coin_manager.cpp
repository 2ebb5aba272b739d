#include "framework/coins/coin_manager.h"

#include <exception>
#include <string>

#include "framework/events/coin_events.h"
#include "framework/saving/save_records.h"
#include "framework/saving/user_data_controller.h"
#include "platform/base/log.h"

namespace cw::qel::coins {

CW_REGISTER_COMPONENT(CoinManager);

void CoinManager::UseThisInsteadOfCreate() {
  dontDestroyOnLoad = true;
  TotalCoins = ReadCoins();
  SubscribeEvents();
}

void CoinManager::OnDestroy() {
  if (IsCurrentInstance()) UnsubscribeEvents();
}

void CoinManager::SubscribeEvents() {
  Qel_Events_Coin_SaveCoinEvent::Subscribe(this, &CoinManager::SaveCoins);
  Qel_Events_Coin_AddCoinEvent::Subscribe(this, &CoinManager::AddCoins);
  Qel_Events_Coin_ReduceCoinEvent::Subscribe(this, &CoinManager::ReduceCoins);
  Qel_Events_Coin_RequestCoinEvent::Subscribe(this, &CoinManager::RequestCoins);
}

void CoinManager::UnsubscribeEvents() {
  Qel_Events_Coin_SaveCoinEvent::Unsubscribe(this, &CoinManager::SaveCoins);
  Qel_Events_Coin_AddCoinEvent::Unsubscribe(this, &CoinManager::AddCoins);
  Qel_Events_Coin_ReduceCoinEvent::Unsubscribe(this, &CoinManager::ReduceCoins);
  Qel_Events_Coin_RequestCoinEvent::Unsubscribe(this, &CoinManager::RequestCoins);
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

bool CoinManager::HasCoins(int amount) const {
  return amount <= TotalCoins;
}

void CoinManager::RequestCoins(RequestCoinEventArgs& args) const {
  args.numberOfCoins = TotalCoins;
}

void CoinManager::WriteCoins(int coinAmount) {
  Qel_Coinsystem_CoinSaveData data;
  data.coinAmount = coinAmount;
  try {
    Qel_DataControl_UserDataController::SaveData(data);
  } catch (const std::exception& e) {
    // The balance stays in memory; the next save tries again.
    Debug::LogError(std::string("CoinManager: the coin record could not be written: ") + e.what());
  }
}

int CoinManager::ReadCoins() {
  return Qel_DataControl_UserDataController::ReadData<Qel_Coinsystem_CoinSaveData>().coinAmount;
}

}  // namespace cw::qel::coins
