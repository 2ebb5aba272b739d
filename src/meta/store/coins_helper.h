#pragma once
// The player's coin balance: the stored setting "Money". The store spends it, the end screens
// add to it; labels tagged "MoneyText" show it. Every change goes through
// PlayerProgress::AddMoney, the one clamped path.

#include <string_view>

namespace cw {

class CoinsHelper {
 public:
  static constexpr std::string_view kMoneyKey = "Money";
  static constexpr std::string_view kMoneyTextTag = "MoneyText";

  static int GetMoney();
  // Adds `amount` (negative takes coins away); the balance stays within int and never goes
  // below zero. False (logged) when the balance could not be stored.
  static bool AddCoins(int amount);
  static bool AddCoinsOnlyPositive(int amount);
  static bool HasMoney(int amount);
  // Takes `amount` when the balance covers it. False, with nothing changed, when it does not,
  // when the amount is negative or when the new balance could not be stored.
  static bool MakePurchaseIfHasMoney(int amount);
  // Every "MoneyText" label shows the balance: one with a number counter counts to it, a plain
  // label shows it at once.
  static void UpdateMoneyTexts();
};

}  // namespace cw
