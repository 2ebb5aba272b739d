/*
 * Answers balance questions and routes every change through AddCoins; changing the balance does
 * not refresh the labels, which UpdateMoneyTexts does on its own.
 */
#include "meta/store/coins_helper.h"

#include <cstdint>
#include <string>

#include "framework/coins/number_counter.h"
#include "platform/core/object.h"
#include "platform/ui/ui_text.h"
#include "services/progress/player_progress.h"

namespace cw {

int CoinsHelper::GetMoney() {
  return PlayerProgress::Money();
}

bool CoinsHelper::AddCoins(int amount) {
  return PlayerProgress::AddMoney(amount);
}

bool CoinsHelper::AddCoinsOnlyPositive(int amount) {
  return amount > 0 && AddCoins(amount);
}

bool CoinsHelper::HasMoney(int amount) {
  // Widened to 64 bits so that subtracting a large negative amount cannot overflow. A balance of
  // 100 covers a price of 100.
  return static_cast<std::int64_t>(GetMoney()) - amount >= 0;
}

bool CoinsHelper::MakePurchaseIfHasMoney(int amount) {
  // A negative price would pass HasMoney and then add coins.
  if (amount < 0 || !HasMoney(amount)) return false;
  return AddCoins(-amount);
}

void CoinsHelper::UpdateMoneyTexts() {
  const int money = GetMoney();
  for (GameObject* object : FindGameObjectsWithTag(kMoneyTextTag)) {
    if (auto* counter = object->GetComponent<qel::coin::NumberCounter>()) {
      counter->targetValue = money;  // it counts there
    } else if (Text* text = object->GetComponent<Text>()) {
      text->text = std::to_string(money);
    }
  }
}

}  // namespace cw
