#pragma once
// Tween shortcuts for the UI: graphic colour and alpha, canvas groups, image
// fills, rectangle size and position, and text counters. Each belongs to its
// target and dies with it.
//
//   DOFade(image, 0.0f, 0.3f).SetUpdate(true);
//   DOCounter(coinsLabel, 0, 250, 1.0f);

#include "platform/tween/tween.h"

namespace cw {

class Graphic;
class Image;
class Text;
class CanvasGroup;
class RectTransform;

// UI graphics (images, texts) and canvas groups: colour and alpha.
Tween DOColor(Graphic& graphic, Color end, float duration);
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOFillAmount(Image& image, float end, float duration);

// UI rectangles.
Tween DOSizeDelta(RectTransform& rect, Vec2 end, float duration);
Tween DOAnchorPos(RectTransform& rect, Vec2 end, float duration);
Tween DOAnchorPosX(RectTransform& rect, float end, float duration);
Tween DOAnchorPosY(RectTransform& rect, float end, float duration);

// Counts a text label from `from` to `to`; with thousands separators ("12,345")
// when asked.
Tween DOCounter(Text& text, int from, int to, float duration, bool thousands = false);

}  // namespace cw
