#pragma once
// Automatic layout of children in a row or a column.
//
// A layout group places its active children (in sibling order, skipping those
// whose LayoutElement sets ignoreLayout) inside its rect less the padding, with
// `spacing` between them. It drives the children's anchors (their top-left
// corner), position and size; the layout runs every frame before the UI is drawn
// or hit, so set the group's fields and the children follow.
//
// Sizes along the row:
//   childControlWidth false  each child keeps its width; the row sits in the rect
//                            by childAlignment (childForceExpandWidth spreads the
//                            spare room between the children instead)
//   childControlWidth true   children get their preferred width (LayoutElement,
//                            or what a Text / Image / nested group asks for), plus
//                            a share of spare room by flexible width
//                            (childForceExpandWidth gives every child a share);
//                            with too little room they shrink towards their
//                            minimum widths
// Across the row, childControlHeight sets each child to the inner height when it
// expands (childForceExpandHeight or a flexible height) or to its preferred
// height, else it keeps its own; childAlignment places it vertically.
// The vertical group is the same with the axes swapped.

#include <vector>

#include "platform/ui/ui_component.h"
#include "platform/ui/ui_rect.h"

namespace cw {

struct RectOffset {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  float horizontal() const noexcept { return left + right; }
  float vertical() const noexcept { return top + bottom; }
};

// Overrides the sizes a layout group reads for this element; negative values are unset.
class LayoutElement final : public UiComponent {
  CW_COMPONENT(LayoutElement)

 public:
  UiKind uiKind() const noexcept override { return UiKind::LayoutElement; }

  bool ignoreLayout = false;
  float minWidth = -1.0f;
  float minHeight = -1.0f;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
  float flexibleWidth = -1.0f;
  float flexibleHeight = -1.0f;
};

class LayoutGroup : public UiComponent {
 public:
  UiKind uiKind() const noexcept override { return UiKind::LayoutGroup; }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children inside `rect` (this element's rect).
  virtual void SetLayout(const Rect& rect) = 0;
  // What the group needs on an axis, from its children and padding.
  virtual float MinSize(int axis) const = 0;
  virtual float PreferredSize(int axis) const = 0;
  virtual float FlexibleSize(int axis) const = 0;

  // A child the group lays out, with what the layout reads from it.
  struct Item {
    RectTransform* rectTransform;
    UiParts parts;
  };
  // Children the group lays out, in sibling order. The list is the group's own and is reused
  // by its next call (a group is never laid out inside its own layout).
  const std::vector<Item>& LayoutChildren() const { return CollectChildren(); }

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;
  void Awake() override;
  std::vector<Item>& CollectChildren() const;

 private:
  mutable std::vector<Item> children_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void SetLayout(const Rect& rect) override;
  float MinSize(int axis) const override;
  float PreferredSize(int axis) const override;
  float FlexibleSize(int axis) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

 private:
  struct Sizes {
    float min;
    float preferred;
    float flexible;
  };
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const {
    return axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  }
  // `rect` is this group's rect (for children whose size the group does not control).
  Sizes ChildSizes(const Item& child, const Rect& rect, int axis) const;
  // Sum along the row, largest across it, of one of the sizes of the children.
  float Combine(int axis, float Sizes::*field, bool addSpacing) const;
  float Padding(int axis) const { return axis == 0 ? padding.horizontal() : padding.vertical(); }

  bool vertical_;
  // Reused by every layout.
  std::vector<Sizes> sizes_;
  std::vector<float> base_;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  CW_COMPONENT(HorizontalLayoutGroup)

 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  HorizontalLayoutGroup(const HorizontalLayoutGroup&) = default;
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
  CW_COMPONENT(VerticalLayoutGroup)

 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  VerticalLayoutGroup(const VerticalLayoutGroup&) = default;
};

// Sizes an element asks a layout group for, on axis 0 (width) or 1 (height).
namespace LayoutUtility {
float GetMinSize(const RectTransform& element, int axis);
float GetPreferredSize(const RectTransform& element, int axis);
float GetFlexibleSize(const RectTransform& element, int axis);
// The same from an element's parts.
float GetMinSize(const UiParts& element, int axis);
float GetPreferredSize(const UiParts& element, int axis);
float GetFlexibleSize(const UiParts& element, int axis);
}  // namespace LayoutUtility

}  // namespace cw
