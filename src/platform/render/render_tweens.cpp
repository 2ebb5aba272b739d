/*
 * Builds each shortcut as a getter and setter pair handed to Tweens::To with an end value and a
 * duration. Material shortcuts go through MaterialTween, which reaches the material through a weak
 * pointer and its property by name on each call. Sprite and light shortcuts capture the component
 * by reference and go through OnTarget, which ties the tween to that component.
 */
#include "platform/render/render_tweens.h"

#include <functional>

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"

namespace cw {
namespace {

// Binds the tween to its target, so it dies with it.
template <class T>
Tween OnTarget(Tween tween, T& target) {
  // The getter and setter hold a bare reference to the target, so a tween left unbound could touch
  // it after its destruction.
  tween.SetTarget(target);
  return tween;
}

// A tween of one property of a material, held weakly: `read` and `write` get
// the live material and the property name.
template <class T, class Read, class Write>
Tween MaterialTween(const std::shared_ptr<Material>& material, std::string_view property, T end,
                    float duration, Read read, Write write) {
  // A shared pointer captured by the closures would keep the material alive for as long as the
  // tween exists.
  std::weak_ptr<Material> weak = material;
  // Copied because the closures outlive this call, while the text behind a string_view may not.
  std::string name(property);
  Tween tween = Tweens::To(
      std::function<T()>([weak, name, read] {
        auto m = weak.lock();
        // A released material reads as T{}, which is 0 for a float.
        return m ? read(*m, name) : T{};
      }),
      std::function<void(T)>([weak, name, write](T v) {
        if (auto m = weak.lock()) write(*m, name, v);
      }),
      end, duration);
  // The raw address serves only as a key; reads and writes go through the weak pointer.
  tween.SetTargetKey(material.get());
  return tween;
}

}  // namespace

Tween DOFloat(const std::shared_ptr<Material>& material, std::string_view property, float end,
              float duration) {
  return MaterialTween<float>(
      material, property, end, duration,
      [](const Material& m, const std::string& n) { return m.GetFloat(n); },
      [](Material& m, const std::string& n, float v) { m.SetFloat(n, v); });
}

Tween DOColor(const std::shared_ptr<Material>& material, Color end, float duration,
              std::string_view property) {
  return MaterialTween<Color>(
      material, property, end, duration,
      [](const Material& m, const std::string& n) { return m.GetColor(n); },
      [](Material& m, const std::string& n, Color c) { m.SetColor(n, c); });
}

Tween DOFade(const std::shared_ptr<Material>& material, float alpha, float duration,
             std::string_view property) {
  return MaterialTween<float>(
      material, property, alpha, duration,
      [](const Material& m, const std::string& n) { return m.GetColor(n).a; },
      [](Material& m, const std::string& n, float a) {
        // Reads the colour afresh on each write and replaces only alpha, so red, green and blue
        // set elsewhere during the fade are kept.
        Color c = m.GetColor(n);
        c.a = a;
        m.SetColor(n, c);
      });
}

Tween DOColor(SpriteRenderer& sprite, Color end, float duration) {
  return OnTarget(Tweens::To([&sprite] { return sprite.color; },
                             [&sprite](Color c) { sprite.color = c; }, end, duration),
                  sprite);
}

Tween DOFade(SpriteRenderer& sprite, float alpha, float duration) {
  return OnTarget(Tweens::To([&sprite] { return sprite.color.a; },
                             [&sprite](float a) { sprite.color.a = a; }, alpha, duration),
                  sprite);
}

Tween DOIntensity(Light& light, float end, float duration) {
  return OnTarget(Tweens::To([&light] { return light.intensity; },
                             [&light](float v) { light.intensity = v; }, end, duration),
                  light);
}

}  // namespace cw
