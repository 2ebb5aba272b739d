#pragma once
// Screen-space canvases and the components that shape what is under them.
//
// Canvas        the root of a UI tree, drawn over the 3D cameras. With
//               ScaleWithScreenSize (the default) one canvas unit is one pixel
//               of the 1080 x 1920 portrait reference; the scale blends between
//               fitting the width (match 0) and fitting the height (match 1)
//               geometrically, so 0.5 keeps the area roughly constant. Canvases
//               draw in ascending sortingOrder (equal orders in creation order);
//               a nested canvas belongs to its parent's tree unless it sets
//               overrideSorting, which draws it as a tree of its own order.
// CanvasGroup   multiplies the alpha of everything below it and can make it
//               non-interactable or transparent to the pointer.
// RectMask2D    clips everything below it to its rect (axis-aligned on screen).

#include "platform/base/rect.h"
#include "platform/ui/ui_component.h"

namespace cw {

class Canvas final : public UiComponent {
  CW_COMPONENT(Canvas)

 public:
  UiKind uiKind() const noexcept override { return UiKind::Canvas; }

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080.0f, 1920.0f};
  // 0 fits the reference width, 1 the reference height.
  float matchWidthOrHeight = 0.5f;
  // Canvas units to pixels with ConstantPixelSize.
  float scaleFactor = 1.0f;
  int sortingOrder = 0;
  // Nested canvases only: draw this tree by its own sortingOrder.
  bool overrideSorting = false;
  // Root canvases only: lay the tree out inside the safe area (above a banner),
  // as a phone game keeps its controls clear of it. Off for what must cover the
  // whole screen (the banner itself, a full-screen ad).
  bool fitSafeArea = true;

  // Screen kept clear along the bottom edge, in units of a canvas of the
  // reference resolution (a banner's height); 0 when nothing is reserved.
  static void SetBottomReserve(float referenceUnits) noexcept;
  static float bottomReserve() noexcept;

  // True when no canvas is above this one.
  bool isRootCanvas() const;
  // The canvas at the top of this one's tree (itself for a root).
  const Canvas& rootCanvas() const;
  // The order this canvas's tree is drawn in.
  int effectiveSortingOrder() const;

  // Screen pixels per canvas unit right now.
  float scale() const;
  // Size of the screen in canvas units.
  Vec2 size() const;
  // The canvas's own rect (centred on its pivot, which is the screen centre),
  // less the bottom reserve when it fits the safe area.
  Rect rect() const;
  // Canvas units to screen pixels.
  Mat4 screenMatrix() const;
  // Puts a root canvas's Transform at the screen centre with the canvas scale, so
  // transform.position of the elements below reads in screen pixels.
  void ApplyToTransform();

 protected:
  void Awake() override;
};

// Reserves the bottom of the screen for as long as it is enabled: its object's
// height (a strip anchored to the bottom edge of a reference canvas) is kept
// clear by every canvas that fits the safe area.
class BottomReserve final : public Component {
  CW_COMPONENT(BottomReserve)

 public:
  // Reference canvas units; applies at once while enabled.
  void SetHeight(float height);
  float height() const noexcept { return height_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float height_ = 0.0f;
};

class CanvasGroup final : public UiComponent {
  CW_COMPONENT(CanvasGroup)

 public:
  UiKind uiKind() const noexcept override { return UiKind::CanvasGroup; }

  float alpha = 1.0f;
  // False: buttons below do not react.
  bool interactable = true;
  // False: nothing below is hit by the pointer.
  bool blocksRaycasts = true;
  // True: groups above this one are not applied.
  bool ignoreParentGroups = false;
};

// Whether every enabled CanvasGroup from `object` up (to the first one that
// ignores its parents) lets its controls be used.
bool GroupsAllowInteraction(const GameObject& object);

class RectMask2D final : public UiComponent {
  CW_COMPONENT(RectMask2D)

 public:
  UiKind uiKind() const noexcept override { return UiKind::RectMask2D; }

 protected:
  void Awake() override;
};

}  // namespace cw
