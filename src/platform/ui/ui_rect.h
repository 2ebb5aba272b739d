#pragma once
// The rectangle of a UI element, relative to its parent's rectangle.
//
// The element's anchors are two normalised points in the parent's rect (equal
// anchors pin it to a point, different ones stretch it). Its own rect has the
// size (anchorMax - anchorMin) * parentSize + sizeDelta, and its pivot sits at
// anchoredPosition from the point the pivot interpolates to between the anchors.
// Local scale and rotation of the object's Transform apply about the pivot.
//
// Our Transform has no rect fields, so this is a component beside it. The
// Transform's local position mirrors the anchored position: the UI writes it
// whenever the rect is set or laid out, so transform.position of a UI element is
// its pivot in screen pixels (for elements under a screen canvas). Code that
// moves the Transform directly (a tween, SetPosition) moves the element: the
// next layout takes the new local position as the anchored position.
//
// Units are canvas units (reference pixels); the canvas maps them to the screen.

#include <array>
#include <string>

#include "platform/base/rect.h"
#include "platform/ui/ui_component.h"

namespace cw {

class Canvas;

// Where content sits in a rect (text in its rect, children in a layout group).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as normalised rect coordinates: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vec2 AnchorPoint(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return Vec2(static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f);
}

class RectTransform final : public UiComponent {
  CW_COMPONENT(RectTransform)

 public:
  UiKind uiKind() const noexcept override { return UiKind::RectTransform; }

  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  // The element's RectTransform, added when it has none yet.
  static RectTransform& Of(GameObject& object);
  // A new object with a RectTransform under `parent`.
  static RectTransform& Create(std::string name, Transform* parent = nullptr);

  Vec2 anchorMin() const noexcept { return anchorMin_; }
  Vec2 anchorMax() const noexcept { return anchorMax_; }
  Vec2 pivot() const noexcept { return pivot_; }
  Vec2 sizeDelta() const noexcept { return sizeDelta_; }
  Vec2 anchoredPosition() const;

  void SetAnchorMin(Vec2 value);
  void SetAnchorMax(Vec2 value);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 value);
  void SetSizeDelta(Vec2 value);
  void SetAnchoredPosition(Vec2 value);
  // Makes the rect `size` long on one axis with the anchors as they are.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Fills the parent: anchors at its corners, no size delta, no offset.
  void StretchToParent();
  // Sets anchors, size delta and anchored position at once.
  void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition);

  // The rect in the element's own space (the pivot is the origin).
  Rect rect() const;
  // The rect the parent gives its children (zero at the origin without a UI parent).
  Rect parentRect() const;
  // Own rect / local matrix for a given parent rect (the layout walk knows it already).
  Rect RectFor(const Rect& parentRect) const;
  Mat4 LocalMatrixFor(const Rect& parentRect) const;
  // The point of the parent's rect the pivot hangs from before anchoredPosition.
  Vec2 AnchorReference(const Rect& parentRect) const;

  // Own rect space to screen pixels, through the parent chain up to the canvas.
  Mat4 screenMatrix() const;
  // Corners in screen pixels: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> GetScreenCorners() const;
  // Axis-aligned bounds of the corners, in screen pixels.
  Rect screenRect() const;
  bool ContainsScreenPoint(Vec2 screenPoint) const;
  // Screen pixels to the element's own rect space; false when the element has no area
  // on screen (zero scale).
  bool ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const;

  // The canvas this element is drawn by, or nullptr.
  Canvas* canvas() const;

  // Fast paths for the layout walk, which knows the parent's rect and that this
  // element is not a root canvas.
  Rect RectIn(const Rect& parentRect) const;
  Mat4 LocalMatrixIn(const Rect& parentRect) const;
  // Brings the mirrored local position up to date.
  void SyncIn(const Rect& parentRect);
  void PlaceIn(const Rect& parentRect, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta,
               Vec2 anchoredPosition);

 private:
  Vec2 FoldedAnchored(const Rect& parentRect) const;
  // Takes over external moves, runs `change`, then writes the mirror again.
  template <class F>
  void Change(F&& change);
  template <class F>
  void ChangeIn(const Rect& parentRect, F&& change);
  bool IsRootCanvas() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  Vec2 anchored_{0.0f, 0.0f};
  Vec2 mirror_{0.0f, 0.0f};  // the local position last written to the Transform
  bool mirrorValid_ = false;
};

// Bounds of a rect's corners after a matrix, in the matrix's target space.
Rect TransformedBounds(const Mat4& matrix, const Rect& rect);

}  // namespace cw
