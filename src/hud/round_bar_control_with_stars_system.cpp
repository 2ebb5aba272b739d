/*
 * Adds star awards to the bar: a value first updates the bar through the base class, then may
 * raise stars and play the matching animator state.
 */
#include "hud/round_bar_control_with_stars_system.h"

namespace cw {

CW_REGISTER_COMPONENT(RoundBarControlWithStarsSystem);

void RoundBarControlWithStarsSystem::Awake() {
  if (!animator) animator = GetComponent<Animator>();
}

void RoundBarControlWithStarsSystem::Play(const char* state) {
  if (animator) animator->Play(state);
}

void RoundBarControlWithStarsSystem::SetCurrentTime(float t) {
  RoundBarControl::SetCurrentTime(t);
  // Each check needs the count left by the one before, so a first value of 96 goes from 0 to 3
  // stars in one call.
  if (t > 0.0f && stars == 0) {
    stars = 1;
    Play("ProgressBar1Star");
  }
  if (t > 50.0f && stars == 1) {
    stars = 2;
    Play("ProgressBar2star");
  }
  if (t > 95.0f && stars == 2) {
    stars = 3;
    Play("ProgressBar3star");
  }
}

}  // namespace cw
