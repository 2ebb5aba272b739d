#pragma once
// The reward screen of the bonus scenes: 100 coins, or 300 after the rewarded
// video; leaving it returns to the regular game.

#include "meta/endscreens/ui_end_level_per_type.h"

namespace cw {

class RVEndLevelScreen : public UIEndLevelPerType {
  CW_COMPONENT(RVEndLevelScreen)

 public:
  RVEndLevelScreen() = default;
  RVEndLevelScreen(const RVEndLevelScreen&) = default;

  static constexpr int kReward = 100;

  using UIEndLevelPerType::Init;
  void Init(int NumberOfCoins);

 protected:
  void Awake() override;

 private:
  bool placementNamed_ = false;
};

}  // namespace cw
