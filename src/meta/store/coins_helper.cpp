/*
 * Keeps the coin balance in one integer setting that is read again on each call, so there is no
 * cached copy to keep in step. Changes end in StoreMoney, which clamps and writes. Labels do not
 * follow by themselves: a caller runs UpdateMoneyTexts after a change.
 */
#include "meta/store/coins_helper.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/io/settings.h"
#include "platform/ui/ui_format.h"
#include "platform/ui/ui_text.h"

namespace cw {

namespace {

bool StoreMoney(std::int64_t value) {
  // The sum arrives in 64 bits, so 2147483647 + 10 is cut to 2147483647 instead of overflowing,
  // and 5 - 8 becomes 0.
  const std::int64_t clamped = std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max());
  if (PlayerPrefs::SetInt(CoinsHelper::kMoneyKey, static_cast<int>(clamped))) return true;
  Debug::LogError("The coin balance could not be stored");
  return false;
}

}  // namespace

int CoinsHelper::GetMoney() {
  return PlayerPrefs::GetInt(kMoneyKey, 0);
}

bool CoinsHelper::AddCoins(int amount) {
  return StoreMoney(static_cast<std::int64_t>(GetMoney()) + amount);
}

bool CoinsHelper::AddCoinsOnlyPositive(int amount) {
  return amount > 0 && AddCoins(amount);
}

bool CoinsHelper::HasMoney(int amount) {
  return static_cast<std::int64_t>(GetMoney()) - amount >= 0;
}

bool CoinsHelper::MakePurchaseIfHasMoney(int amount) {
  // A negative amount must be refused here, since negating it below would add coins.
  if (amount < 0 || !HasMoney(amount)) return false;
  return AddCoins(-amount);
}

void CoinsHelper::UpdateMoneyTexts() {
  const std::string shown = FormatThousands(static_cast<long long>(GetMoney()));
  for (GameObject* object : FindGameObjectsWithTag(kMoneyTextTag)) {
    if (Text* text = object->GetComponent<Text>()) text->text = shown;
  }
}

}  // namespace cw
