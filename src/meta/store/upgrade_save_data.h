#pragma once

#include <map>
#include <string_view>

#include "framework/saving/save_records.h"
#include "meta/store/upgrade_type.h"

namespace cw {

// The bought level of every shop-room upgrade line.
struct UpgradeSaveData : qel::saving::SaveData {
  static constexpr std::string_view kQualifiedName = "_Scripts.Store.Upgrade.Data.UpgradeSaveData";
  std::map<UpgradeType, int> upgradeLevels;
  template <class A>
  void Fields(A& a) {
    a("upgradeLevels", upgradeLevels);
  }
};

}  // namespace cw
