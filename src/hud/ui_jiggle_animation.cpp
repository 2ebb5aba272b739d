/*
 * Repeats a scale and rotation punch from one routine for as long as isPlaying holds.
 */
#include "hud/ui_jiggle_animation.h"

#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(UIJiggleAnimation);

void UIJiggleAnimation::Play() {
  // A second Play during a running loop would stack another routine's punches on the same
  // transform.
  if (isPlaying) return;
  isPlaying = true;
  StartRoutine(Loop());
}

Routine UIJiggleAnimation::Loop() {
  // Stop takes effect at this check, so punches already started are not cut short. With the
  // defaults a pass lasts 0.4 + 0.1 = 0.5 s, or 0.9 s with secondJiggle.
  while (isPlaying) {
    Transform& t = transform();
    DOPunchScale(t, Vec3(strength), animDuration, vibrato, 1.0f).SetEase(ease);
    DOPunchRotation(t, rotation, animDuration, vibrato, 1.0f).SetEase(ease);
    if (secondJiggle) {
      co_await Wait::Seconds(animDuration);
      DOPunchScale(t, Vec3(strength), animDuration, vibrato, 1.0f).SetEase(ease);
    }
    co_await Wait::Seconds(animDuration + waitTime);
  }
}

}  // namespace cw
