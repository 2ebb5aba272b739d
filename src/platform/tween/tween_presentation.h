#pragma once
// Tween shortcuts for the presentation kinds: materials, UI graphics, sprites,
// canvas groups, image fills, UI rectangles, lights and text counters. Each is
// a getter/setter tween (see tween.h) that belongs to its target and dies with
// it; material tweens hold the material weakly and write nothing once it is
// released.
//
//   DOFade(image, 0.0f, 0.3f).SetUpdate(true);
//   DOCounter(coinsLabel, 0, 250, 1.0f);
//   DOFloat(waxMaterial, "_Fill", 1.0f, 2.0f).SetEase(Ease::Linear);

#include <memory>
#include <string>
#include <string_view>

#include "platform/tween/tween.h"

namespace cw {

class Material;
class Graphic;
class Image;
class Text;
class SpriteRenderer;
class CanvasGroup;
class RectTransform;
class Light;

// Materials: a named float or colour property, or the alpha of a colour.
Tween DOFloat(const std::shared_ptr<Material>& material, std::string_view property, float end,
              float duration);
Tween DOColor(const std::shared_ptr<Material>& material, Color end, float duration,
              std::string_view property = "_Color");
Tween DOFade(const std::shared_ptr<Material>& material, float alpha, float duration,
             std::string_view property = "_Color");

// UI graphics (images, texts) and sprites: colour and alpha.
Tween DOColor(Graphic& graphic, Color end, float duration);
Tween DOFade(Graphic& graphic, float alpha, float duration);
Tween DOColor(SpriteRenderer& sprite, Color end, float duration);
Tween DOFade(SpriteRenderer& sprite, float alpha, float duration);
Tween DOFade(CanvasGroup& group, float alpha, float duration);
Tween DOFillAmount(Image& image, float end, float duration);

// UI rectangles.
Tween DOSizeDelta(RectTransform& rect, Vec2 end, float duration);
Tween DOAnchorPos(RectTransform& rect, Vec2 end, float duration);
Tween DOAnchorPosX(RectTransform& rect, float end, float duration);
Tween DOAnchorPosY(RectTransform& rect, float end, float duration);

Tween DOIntensity(Light& light, float end, float duration);

// Counts a text label from `from` to `to`; with thousands separators ("12,345")
// when asked.
Tween DOCounter(Text& text, int from, int to, float duration, bool thousands = false);

}  // namespace cw
