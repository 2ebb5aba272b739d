#pragma once
// The hand that shows when to hold on a roll course: it comes up as the candle reaches the
// start of a sheet area (an object tagged "pool" whose children run along the course) and goes
// once the candle is past the area's last child.

#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class RollCandleHandGuideHandler : public Component {
  CW_COMPONENT(RollCandleHandGuideHandler)

 public:
  RollCandleHandGuideHandler() = default;
  RollCandleHandGuideHandler(const RollCandleHandGuideHandler&) = default;

  Ref<GameObject> player;
  std::vector<Ref<GameObject>> pools;
  float distanceToShowHand = 1.0f;
  bool handIsOn = false;
  Ref<GameObject> currPool;

  // Every object tagged "pool" in the loaded scenes, in course order.
  void CollectPools();
  // One frame of the level: shows or hides the hand for where the player is now.
  void Step();
  // The hand goes (the course is over).
  void HideHand();

 private:
  void ShowHand(bool on);
};

}  // namespace cw
