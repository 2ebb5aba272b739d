#include "candles/waxmold/wax_mold_catalogue.h"

#include <vector>

#include "candles/waxmold/wax_levels.h"
#include "hud/color_type.h"
#include "levelflow/game_assets.h"

namespace cw::content {
namespace {

struct WaxLevelEntry {
  MoldType mold;
  int numberOfColors;
  std::vector<ColorType> colors;  // the candidates the request is drawn from
};

PourWaxLevelData DataOf(const WaxLevelEntry& e) {
  PourWaxLevelData data;
  data.numberOfColors = e.numberOfColors;
  for (ColorType c : e.colors) data.colors.push_back(static_cast<int>(c));
  return data;
}

using C = ColorType;

// Easy shapes and one colour first; more colours and the molds freed on later days after.
const std::vector<WaxLevelEntry>& Order() {
  static const std::vector<WaxLevelEntry> order = {
      {MoldType::Dumbbell, 1, {C::Blue, C::Pink, C::Red}},
      {MoldType::Like, 1, {C::Yellow, C::Blue}},
      {MoldType::Fries, 1, {C::Yellow, C::Orange, C::Red}},
      {MoldType::AmongAs, 2, {C::Red, C::Blue, C::Green}},
      {MoldType::Knife, 2, {C::White, C::Blue, C::Red}},
      {MoldType::Covid, 2, {C::Green, C::Purple, C::Red}},
      {MoldType::Coke, 2, {C::Red, C::White}},
      {MoldType::Ok, 2, {C::Orange, C::Yellow, C::Pink}},
      {MoldType::Phone, 3, {C::Blue, C::Purple, C::White}},
      {MoldType::Smoke, 1, {C::White, C::Orange}},
      {MoldType::Wood, 2, {C::Orange, C::Brown, C::Green}},
      {MoldType::Fennix, 3, {C::Red, C::Orange, C::Yellow}},
      {MoldType::Volverine, 2, {C::Blue, C::White, C::Yellow}},
      {MoldType::Quorl, 3, {C::GreenBlue, C::Pink, C::Yellow}},
      {MoldType::Squid, 3, {C::Pink, C::Purple, C::Red}},
      {MoldType::PinePhone, 2, {C::Green, C::Red, C::White}},
  };
  return order;
}

// The VIP levels, in WaxMoldVipLevels() order, and the level numbers they come before. A VIP
// level does not count towards "Level": the first comes once the first twenty levels are done.
const std::vector<WaxLevelEntry>& VipOrder() {
  static const std::vector<WaxLevelEntry> order = {
      {MoldType::Squid, 2, {C::Pink, C::Purple}},
      {MoldType::Fennix, 3, {C::Red, C::Orange, C::Yellow}},
      {MoldType::Coke, 2, {C::Red, C::White}},
  };
  return order;
}
const std::vector<int> kVipLevelNumbers = {21, 26, 32};

}  // namespace

void AuthorWaxMoldLevels(GameAssets& assets) {
  assets.sandManager = &SandManager();
  assets.waxMoldLevels.clear();
  assets.waxMoldData.clear();
  for (const WaxLevelEntry& e : Order()) {
    assets.waxMoldLevels.push_back(&WaxMoldLevel(e.mold));
    assets.waxMoldData.push_back(DataOf(e));
  }
  LevelDataContainer vip;
  vip.rvlevels = WaxMoldVipLevels();
  for (const WaxLevelEntry& e : VipOrder()) vip.rvWaxMoldData.push_back(DataOf(e));
  vip.rvLevelIndexs = kVipLevelNumbers;
  assets.LevelDataContainers = {vip};
}

}  // namespace cw::content
