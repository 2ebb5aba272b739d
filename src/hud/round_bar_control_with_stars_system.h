#pragma once
// The progress bar that awards up to three stars as its value rises.

#include "hud/round_bar_control.h"
#include "platform/anim/animator.h"

namespace cw {

class RoundBarControlWithStarsSystem final : public RoundBarControl {
  CW_COMPONENT(RoundBarControlWithStarsSystem)

 public:
  RoundBarControlWithStarsSystem() = default;
  RoundBarControlWithStarsSystem(const RoundBarControlWithStarsSystem& other)
      : RoundBarControl(other) {}

  // 0..3, never lowered.
  int stars = 0;
  Ref<Animator> animator;

  // A star past 0, 50 and 95; one jump can award several.
  void SetCurrentTime(float t) override;
  int GetNumberOfStars() const { return stars; }

 protected:
  void Awake() override;

 private:
  void Play(const char* state);
};

}  // namespace cw
