#pragma once
// The automatic players of the bonus games: each plays its game through the
// pointer only, as a person with a mouse would, then collects on the reward
// screen. They play when the level cycle is played automatically, or when a
// bonus scene is opened on its own with CW_BONUS_AUTOPLAY=1.

#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace cw {

class Button;
class RVGameManagerBase;

struct BonusAutoplay {
  // Set by the app when the automatic player runs the level cycle.
  static inline bool enabled = false;
  static bool WantedHere();
};

// The pointer of a bonus automatic player, one event per call, into this frame's input.
class BonusPointer {
 public:
  void Down(Vec2 p);
  void MoveTo(Vec2 p);
  void Up();
  bool down() const noexcept { return down_; }
  Vec2 position() const noexcept { return position_; }

 private:
  bool down_ = false;
  Vec2 position_{0.0f};
};

// The screen point of a world point in the main camera (the screen centre without one).
Vec2 ScreenPointOf(Vec3 world);
// Waits for the manager's reward screen and takes it: the tripled reward on odd offers,
// the plain one on even ones (both ways are played over a run).
Routine CollectReward(BonusPointer& pointer, Ref<RVGameManagerBase> manager);

}  // namespace cw
