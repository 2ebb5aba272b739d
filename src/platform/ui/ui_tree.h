#pragma once
// The walk over every canvas that layout, drawing and the pointer share.
//
// Layout() brings every root canvas up to date (its scale and Transform, the
// mirrored positions of its elements, layout groups). Visit() then goes through
// every active element in drawing order: canvases by sorting order, and inside a
// canvas parents before children, earlier siblings before later ones (later
// ones are drawn on top).

#include <functional>
#include <vector>

#include "platform/core/object.h"
#include "platform/base/rect.h"
#include "platform/ui/ui_component.h"

namespace cw {

class RectTransform;

// One element as the walk sees it.
struct UiNode {
  GameObject* object = nullptr;
  UiParts parts;       // parts.rectTransform nullptr: the parent's rect passes through
  Rect rect;           // in the element's own space
  Mat4 matrix{1.0f};   // own space to screen pixels
  float alpha = 1.0f;  // product of the canvas groups above
  bool interactable = true;
  bool blocksRaycasts = true;
  bool hasClip = false;
  Rect clip;  // screen pixels, when hasClip

  // Whether a screen point is inside the rect (rotation and scale honoured).
  bool Contains(Vec2 screenPoint) const;
  // Screen pixels one unit of the element's space covers (horizontally).
  float pixelScale() const;
};

class UiTree {
 public:
  static void Layout();
  static void Visit(const std::function<void(const UiNode&)>& visit);
  // Objects with a raycast-target graphic under a screen point, topmost first
  // (runs the layout first).
  static std::vector<GameObject*> RaycastAll(Vec2 screenPoint);
  static GameObject* RaycastTopmost(Vec2 screenPoint);
};

}  // namespace cw
