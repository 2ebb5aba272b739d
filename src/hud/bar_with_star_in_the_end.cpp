/*
 * Adds a star to the fill bar that pops once, on the first update that fills it, until InitTheBar
 * arms it again.
 */
#include "hud/bar_with_star_in_the_end.h"

#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(BarWithStarInTheEnd);

void BarWithStarInTheEnd::Awake() {
  if (star) star->transform().SetLocalScale(Vec3(0.0f));
}

void BarWithStarInTheEnd::InitTheBar(float MaxValue, bool flip) {
  Bar::InitTheBar(MaxValue, flip);
  starShown_ = false;
  if (star) {
    Tweens::Kill(star->transform());
    star->transform().SetLocalScale(Vec3(0.0f));
  }
}

void BarWithStarInTheEnd::SetCurrentTime(float t) {
  Bar::SetCurrentTime(t);
  // The base class clamps the fraction, so a full bar equals 1 exactly.
  if (data.CurrentValue != 1.0f || starShown_ || !star) return;
  starShown_ = true;
  DOScale(star->transform(), 1.0f, 0.5f).SetEase(Ease::OutBack);
}

}  // namespace cw
