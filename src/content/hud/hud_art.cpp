/*
 * Builds HUD pieces by adding components to a RectTransform and handing back a reference, so a
 * caller can go on adjusting what it gets. Placement comes first, through Node and its two
 * shorthands At and Stretch, and then Picture, Rounded, Label or SoftShadow dress the object.
 * PillButton chains these steps into a whole button.
 */
#include "content/hud/hud_art.h"

#include "framework/ui/ui_kit.h"

namespace cw::content::hudart {

RectTransform& Node(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 size, Vec2 position, Vec2 pivot) {
  return uikit::Box(name, *parent, anchorMin, anchorMax, size, position, pivot);
}

RectTransform& At(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                  Vec2 position) {
  return Node(name, parent, anchor, anchor, size, position);
}

RectTransform& Stretch(const std::string& name, Transform* parent, float inset) {
  // With anchors on the parent's corners, size counts as a difference from the parent, so it is
  // negative: an inset of 8 gives -16 on both axes.
  return Node(name, parent, Vec2(0.0f), Vec2(1.0f), Vec2(-2.0f * inset), Vec2(0.0f));
}

Image& Picture(RectTransform& rt, std::shared_ptr<Sprite> sprite, Color color) {
  Image& image = uikit::AddImage(rt, std::move(sprite), color);
  image.preserveAspect = true;
  return image;
}

Image& Rounded(RectTransform& rt, Color color, float radius) {
  Image& image = rt.gameObject().AddComponent<Image>();
  image.sprite = UiSprites::RoundedRect();
  image.type = Image::Type::Sliced;
  // The multiplier works inversely on the corners: radius 2 gives 0.5 and corners twice as large.
  // The radius must be above zero.
  image.pixelsPerUnitMultiplier = 1.0f / radius;
  image.color = color;
  return image;
}

void SoftShadow(GameObject& object, float depth, float alpha) {
  Shadow& shadow = object.AddComponent<Shadow>();
  shadow.effectColor = Color(0.35f, 0.2f, 0.35f, alpha);
  shadow.effectDistance = Vec2(0.0f, -depth);
}

Text& Label(RectTransform& rt, const std::string& text, int size, Color color, bool bold,
            TextAnchor alignment) {
  return uikit::AddLabel(rt, text, size, color, alignment, bold);
}

Button& PillButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                   Vec2 position, Color color, const std::string& text, int textSize) {
  RectTransform& rt = At(name, parent, anchor, size, position);
  // Ties the corners to the height: 112 units give radius 2, which is 48-unit corners on a 56-unit
  // half height.
  Rounded(rt, color, size.y / 56.0f);
  SoftShadow(rt.gameObject(), 10.0f, 0.22f);
  Button& button = rt.gameObject().AddComponent<Button>();
  button.transition = Button::Transition::Scale;
  RectTransform& label = Stretch("Label", &rt.transform(), 8.0f);
  Text& t = Label(label, text, textSize, kWhite);
  Outline& outline = label.gameObject().AddComponent<Outline>();
  outline.effectColor = Color(0.3f, 0.2f, 0.3f, 0.25f);
  outline.effectDistance = Vec2(2.0f, -2.0f);
  (void)t;
  return button;
}

}  // namespace cw::content::hudart
