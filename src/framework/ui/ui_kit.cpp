/*
 * Builds UI objects in code by creating an object, adding components and setting their fields.
 * Every rect comes from one placement routine, and the image and label helpers then decorate a
 * rect the caller already has. A button combines them all: a box with a background image, and a
 * stretched child holding the text. The returned references let callers adjust the result further.
 */
#include "framework/ui/ui_kit.h"

#include <utility>

namespace cw::uikit {

GameObject& CanvasRoot(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject& root = GameObject::Create(name, parent);
  Canvas& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  // Only a canvas created under a parent sets this; a root one keeps the default.
  if (parent != nullptr) canvas.overrideSorting = true;
  return root;
}

RectTransform& Box(const std::string& name, Transform& parent, Vec2 anchorMin, Vec2 anchorMax,
                   Vec2 size, Vec2 position, Vec2 pivot) {
  RectTransform& rect = RectTransform::Create(name, &parent);
  rect.SetPivot(pivot);
  rect.Place(anchorMin, anchorMax, size, position);
  return rect;
}

RectTransform& Fill(const std::string& name, Transform& parent) {
  return Box(name, parent, {0, 0}, {1, 1}, {0, 0}, {0, 0});
}

Image& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color) {
  Image& image = rect.gameObject().AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  // Tests image.sprite because the move has emptied the parameter. Slicing keeps the rounded
  // corners from stretching with the rect.
  if (image.sprite == UiSprites::RoundedRect()) image.type = Image::Type::Sliced;
  return image;
}

Text& AddLabel(RectTransform& rect, const std::string& text, int size, Color color,
               TextAnchor alignment, bool bold) {
  Text& label = rect.gameObject().AddComponent<Text>();
  label.text = text;
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  // Text must not catch the pointer, or it would cover the button image beneath it.
  label.raycastTarget = false;
  if (bold) label.fontStyle = FontStyle::Bold;
  return label;
}

Button& AddButton(const std::string& name, Transform& parent, Vec2 size, Vec2 position,
                  const std::string& label, Color color, std::function<void()> onClick,
                  Vec2 anchor) {
  RectTransform& rect = Box(name, parent, anchor, anchor, size, position);
  AddImage(rect, UiSprites::RoundedRect(), color);
  Button& button = rect.gameObject().AddComponent<Button>();
  button.transition = Button::Transition::Scale;
  // An empty std::function throws when called, so it is never registered.
  if (onClick) button.onClick.AddListener(std::move(onClick));
  RectTransform& text = Fill("Label", rect.transform());
  // The font size follows the height, truncated: 60 gives 25.2, so 25.
  AddLabel(text, label, static_cast<int>(size.y * 0.42f), kCream, TextAnchor::MiddleCenter, true);
  text.gameObject().AddComponent<Outline>().effectColor = Color(0, 0, 0, 0.30f);
  return button;
}

Text* ButtonLabel(Button& button) {
  // Relies on the child name AddButton uses; change both together.
  Transform* label = button.transform().Find("Label");
  return label != nullptr ? label->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace cw::uikit
