/*
 * Each shortcut hands Tweens::To a getter, a setter, an end value and a duration, then passes the
 * tween through OnTarget(). The getters and setters work on the live object, except in
 * DOCounter(), which counts in an integer of its own and only writes the label.
 */
#include "platform/ui/ui_tweens.h"

#include "platform/ui/ui.h"

namespace cw {
namespace {

// Binds the tween to its target, so it dies with it.
template <class T>
Tween OnTarget(Tween tween, T& target) {
  // The lambdas hold the target by plain reference, so a tween that outlived it would write to
  // freed memory.
  tween.SetTarget(target);
  return tween;
}

}  // namespace

Tween DOColor(Graphic& graphic, Color end, float duration) {
  return OnTarget(Tweens::To([&graphic] { return graphic.color; },
                             [&graphic](Color c) { graphic.color = c; }, end, duration),
                  graphic);
}

Tween DOFade(Graphic& graphic, float alpha, float duration) {
  return OnTarget(Tweens::To([&graphic] { return graphic.color.a; },
                             [&graphic](float a) { graphic.color.a = a; }, alpha, duration),
                  graphic);
}

Tween DOFade(CanvasGroup& group, float alpha, float duration) {
  return OnTarget(Tweens::To([&group] { return group.alpha; },
                             [&group](float a) { group.alpha = a; }, alpha, duration),
                  group);
}

Tween DOFillAmount(Image& image, float end, float duration) {
  return OnTarget(Tweens::To([&image] { return image.fillAmount; },
                             [&image](float v) { image.fillAmount = v; }, end, duration),
                  image);
}

Tween DOSizeDelta(RectTransform& rect, Vec2 end, float duration) {
  return OnTarget(Tweens::To([&rect] { return rect.sizeDelta(); },
                             [&rect](Vec2 v) { rect.SetSizeDelta(v); }, end, duration),
                  rect);
}

Tween DOAnchorPos(RectTransform& rect, Vec2 end, float duration) {
  return OnTarget(Tweens::To([&rect] { return rect.anchoredPosition(); },
                             [&rect](Vec2 v) { rect.SetAnchoredPosition(v); }, end, duration),
                  rect);
}

Tween DOAnchorPosX(RectTransform& rect, float end, float duration) {
  return OnTarget(Tweens::To([&rect] { return rect.anchoredPosition().x; },
                             [&rect](float x) {
                               // y is read afresh at each step, not captured at the start, so an X
                               // tween and a Y tween can run on one rect together.
                               rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
                             },
                             end, duration),
                  rect);
}

Tween DOAnchorPosY(RectTransform& rect, float end, float duration) {
  return OnTarget(Tweens::To([&rect] { return rect.anchoredPosition().y; },
                             [&rect](float y) {
                               // The mirror case: x keeps whatever value it has at this step.
                               rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
                             },
                             end, duration),
                  rect);
}

Tween DOCounter(Text& text, int from, int to, float duration, bool thousands) {
  auto show = [&text, thousands](int v) {
    text.text = thousands ? FormatThousands(static_cast<long long>(v)) : std::to_string(v);
  };
  // Shows the start value at once, so the label does not keep its old text until the first step.
  show(from);
  // The getter and the setter are separate closures that need the same counter, so both share
  // ownership of it. The label cannot serve as the store, since its text may be formatted, such as
  // "12,345".
  auto value = std::make_shared<int>(from);
  return OnTarget(Tweens::To([value] { return *value; },
                             [value, show](int v) {
                               *value = v;
                               show(v);
                             },
                             to, duration),
                  text);
}

}  // namespace cw
