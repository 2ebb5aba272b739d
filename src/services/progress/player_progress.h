#pragma once
// The player's progress as it is stored: the level counter, the coin balance
// and the per-type counters, each read within its range (a damaged or edited
// store is logged and clamped), and every change of the balance through one
// clamped path that can carry other writes in the same transaction.

#include <limits>
#include <string_view>
#include <vector>

#include "platform/io/settings.h"

namespace cw {

class PlayerProgress {
 public:
  static constexpr const char* kLevelKey = "Level";
  static constexpr const char* kMoneyKey = "Money";
  // Past this a level number or a counter is not a player's.
  static constexpr int kMaxLevel = 1'000'000;
  static constexpr int kMaxMoney = std::numeric_limits<int>::max();

  static int Level();
  static int Money();
  // A per-type level counter or a list position (0..kMaxLevel).
  static int Counter(std::string_view key);

  // The balance `amount` away from `balance`, kept within 0..kMaxMoney.
  static int Clamped(long long balance, long long amount);
  // Adds `amount` (negative takes coins away) to the stored balance, clamped,
  // and stores `alongWith` in the same transaction: after a crash both or
  // neither are on disk. False (logged) when it is kept in memory instead.
  static bool AddMoney(int amount, std::vector<PlayerPrefs::IntWrite> alongWith = {});
};

}  // namespace cw
