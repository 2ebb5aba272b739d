#pragma once
// What the bonus games' automatic players share: started with the scene, each plays its game
// through its pointer, collects on the reward screen and then says it is done.

#include "bonus/bonus_autoplay.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace cw {

class BonusAutoPlayer : public Component {
 public:
  bool done() const noexcept { return done_; }

 protected:
  BonusAutoPlayer() = default;
  BonusAutoPlayer(const BonusAutoPlayer&) = default;

  void Start() override;
  // The game itself, played through pointer_; it ends by collecting and setting done_.
  virtual Routine Play() = 0;

  BonusPointer pointer_;
  bool done_ = false;
};

}  // namespace cw
