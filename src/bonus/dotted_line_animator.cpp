/*
 * Tweens one colour property of the renderer's material and strings those tweens into a blink
 * sequence. Awake captures the resting colour, and Blink goes to blinkColor and back to it,
 * waiting out each tween before it starts the next.
 */
#include "bonus/dotted_line_animator.h"

#include <algorithm>
#include <utility>

#include "platform/render/material.h"
#include "platform/render/render_tweens.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace cw {

void DottedLineAnimator::Awake() {
  if (!meshRenderer) meshRenderer = Ref<Renderer>(gameObject().GetComponent<Renderer>());
  if (!meshRenderer || !meshRenderer->material()) return;
  _startColor = meshRenderer->material()->GetColor(colorProperty);
  // Alpha is forced to 1, so a blink ends opaque even when the material starts out transparent.
  _startColor.a = 1.0f;
}

void DottedLineAnimator::SetColor(Color color, float duration) {
  if (!meshRenderer || !meshRenderer->material()) return;
  DOColor(meshRenderer->material(), color, duration, colorProperty).SetEase(ease).SetTarget(*this);
}

void DottedLineAnimator::Fade(float target, float duration) {
  if (!meshRenderer || !meshRenderer->material()) return;
  DOFade(meshRenderer->material(), target, duration, colorProperty).SetTarget(*this);
}

void DottedLineAnimator::MakeBlinkAnim(int numOfBlinks, std::function<void()> endAction,
                                       bool fadeAfter) {
  StartRoutine(Blink(numOfBlinks, std::move(endAction), fadeAfter));
}

Routine DottedLineAnimator::Blink(int numOfBlinks, std::function<void()> endAction,
                                  bool fadeAfter) {
  // With the defaults half is 0.5 * 0.5 * 1 = 0.25 s, so one blink with its 0.3 s pause takes 0.8
  // s.
  const float half = blinkDuration * 0.5f * blinkTimeScale;
  for (int i = 0; i < std::max(1, numOfBlinks); ++i) {
    SetColor(blinkColor, half);
    co_await Wait::Seconds(half);
    SetColor(_startColor, half);
    co_await Wait::Seconds(half);
    co_await Wait::Seconds(waitTime * blinkTimeScale);
  }
  // The fade is not awaited: endAction runs as it begins.
  if (fadeAfter) Fade(0.0f, 0.5f);
  if (endAction) endAction();
}

CW_REGISTER_COMPONENT(DottedLineAnimator);

}  // namespace cw
