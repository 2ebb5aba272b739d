/*
 * Turns property changes on materials, UI objects, sprites and lights into tweens. Each function
 * gives Tweens::To a getter and a setter over the live object plus an end value, ties the tween to
 * that object, and returns the handle for further setup. Materials go through MaterialTween, which
 * captures a weak pointer and a copy of the property name; everything else is captured by
 * reference and goes through OnTarget. DOCounter also writes its starting text before it returns.
 */
#include "platform/tween/tween_presentation.h"

#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui.h"

namespace cw {
namespace {

// Ties the tween to the object its lambdas refer to. Those lambdas capture a bare reference and
// check nothing, so the tween must not outlive the target; a new shortcut for a referenced object
// should pass through here too.
template <class T>
Tween OnTarget(Tween tween, T& target) {
  tween.SetTarget(target);
  return tween;
}

// A tween of one property of a material, held weakly: `read` and `write` get
// the live material and the property name.
template <class T, class Read, class Write>
Tween MaterialTween(const std::shared_ptr<Material>& material, std::string_view property, T end,
                    float duration, Read read, Write write) {
  // Both lambdas outlive this call, so they keep a weak pointer, which does not prolong the
  // material's life, and an owned string, since the characters behind the string_view may be gone
  // by the time they run.
  std::weak_ptr<Material> weak = material;
  std::string name(property);
  Tween tween = Tweens::To(
      std::function<T()>([weak, name, read] {
        // Locking keeps the material alive for the length of this read. A released material yields
        // a value-initialised T, such as 0.0f for a float.
        auto m = weak.lock();
        return m ? read(*m, name) : T{};
      }),
      std::function<void(T)>([weak, name, write](T v) {
        if (auto m = weak.lock()) write(*m, name, v);
      }),
      end, duration);
  // The raw pointer serves as the key only; the lambdas never reach the material through it.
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

// Tweens only the alpha component as a float, although the property is stored and written as a
// whole colour.
Tween DOFade(const std::shared_ptr<Material>& material, float alpha, float duration,
             std::string_view property) {
  return MaterialTween<float>(
      material, property, alpha, duration,
      [](const Material& m, const std::string& n) { return m.GetColor(n).a; },
      [](Material& m, const std::string& n, float a) {
        // The colour is read again on every write, so red, green and blue changes made elsewhere
        // during the fade survive; capturing the colour once would undo them.
        Color c = m.GetColor(n);
        c.a = a;
        m.SetColor(n, c);
      });
}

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

// Reads y afresh at each write, so this can run beside DOAnchorPosY on the same rectangle. From
// (10, 40), a step to x = 25 while the other tween has moved y to 60 writes (25, 60).
Tween DOAnchorPosX(RectTransform& rect, float end, float duration) {
  return OnTarget(Tweens::To([&rect] { return rect.anchoredPosition().x; },
                             [&rect](float x) {
                               rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
                             },
                             end, duration),
                  rect);
}

Tween DOAnchorPosY(RectTransform& rect, float end, float duration) {
  return OnTarget(Tweens::To([&rect] { return rect.anchoredPosition().y; },
                             [&rect](float y) {
                               rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
                             },
                             end, duration),
                  rect);
}

Tween DOIntensity(Light& light, float end, float duration) {
  return OnTarget(Tweens::To([&light] { return light.intensity; },
                             [&light](float v) { light.intensity = v; }, end, duration),
                  light);
}

// Tweens an int that lives beside the label, because the text holds only a formatted string and
// cannot serve as the getter's number.
Tween DOCounter(Text& text, int from, int to, float duration, bool thousands) {
  auto show = [&text, thousands](int v) {
    text.text = thousands ? FormatThousands(static_cast<long long>(v)) : std::to_string(v);
  };
  // Shows the starting number now, so the label does not keep its old text while the tween waits
  // for a delay or its place in a sequence.
  show(from);
  // Shared ownership lets the getter and the setter work on the same int, which lives as long as
  // either lambda does.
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
