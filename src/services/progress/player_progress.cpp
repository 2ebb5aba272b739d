/*
 * Reads stored progress through range-limited lookups and sends balance changes through Clamped
 * before they are written.
 */
#include "services/progress/player_progress.h"

#include <algorithm>
#include <string>

#include "platform/base/log.h"

namespace cw {

int PlayerProgress::Level() {
  return PlayerPrefs::GetIntInRange(kLevelKey, 0, 0, kMaxLevel);
}

int PlayerProgress::Money() {
  return PlayerPrefs::GetIntInRange(kMoneyKey, 0, 0, kMaxMoney);
}

int PlayerProgress::Counter(std::string_view key) {
  return PlayerPrefs::GetIntInRange(key, 0, 0, kMaxLevel);
}

int PlayerProgress::Clamped(long long balance, long long amount) {
  // Adding in long long keeps the sum from overflowing before the clamp: 2147483647 + 1 comes back
  // as 2147483647, and 30 - 50 gives 0.
  return static_cast<int>(std::clamp<long long>(balance + amount, 0, kMaxMoney));
}

bool PlayerProgress::AddMoney(int amount, std::vector<PlayerPrefs::IntWrite> alongWith) {
  alongWith.emplace_back(kMoneyKey, Clamped(Money(), amount));
  if (PlayerPrefs::SetIntsTogether(alongWith)) return true;
  Debug::LogError("The coin balance could not be stored; the game goes on with it");
  return false;
}

}  // namespace cw
