#pragma once
// Tween shortcuts for render kinds: material properties, sprites and lights.
// Each is a getter/setter tween (see tween.h) that belongs to its target and
// dies with it; material tweens hold the material weakly and write nothing once
// it is released.
//
//   DOFloat(waxMaterial, "_Fill", 1.0f, 2.0f).SetEase(Ease::Linear);

#include <memory>
#include <string_view>

#include "platform/tween/tween.h"

namespace cw {

class Material;
class SpriteRenderer;
class Light;

// Materials: a named float or colour property, or the alpha of a colour.
Tween DOFloat(const std::shared_ptr<Material>& material, std::string_view property, float end,
              float duration);
Tween DOColor(const std::shared_ptr<Material>& material, Color end, float duration,
              std::string_view property = "_Color");
Tween DOFade(const std::shared_ptr<Material>& material, float alpha, float duration,
             std::string_view property = "_Color");

// Sprites: colour and alpha.
Tween DOColor(SpriteRenderer& sprite, Color end, float duration);
Tween DOFade(SpriteRenderer& sprite, float alpha, float duration);

Tween DOIntensity(Light& light, float end, float duration);

}  // namespace cw
