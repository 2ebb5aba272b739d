/*
 * Measures and places the children of row and column groups. Measuring runs bottom up: a group
 * asks LayoutUtility for each child's sizes, and a nested group answers by measuring its own
 * children. SetLayout then shares out the room along the row, sizes each child across it and
 * writes the result with RectTransform::PlaceIn. One implementation serves both directions by
 * indexing vectors with a main and a cross axis. The child and size lists are members reused
 * between calls, so a reference to one holds good only until the group's next measurement or
 * layout.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>

#include "platform/ui/ui_graphic.h"

namespace cw {

CW_REGISTER_COMPONENT(LayoutElement);
CW_REGISTER_COMPONENT(HorizontalLayoutGroup);
CW_REGISTER_COMPONENT(VerticalLayoutGroup);

// Makes sure the group has a RectTransform, adding one if the object lacks it.
void LayoutGroup::Awake() {
  RectTransform::Of(gameObject());
}

// Refills the list from scratch at each call. Inactive or dead children, those without a
// RectTransform and those that ignore layout take no slot and no spacing.
std::vector<LayoutGroup::Item>& LayoutGroup::CollectChildren() const {
  std::vector<Item>& out = children_;
  out.clear();
  const GameObject& go = gameObject();
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    GameObject& child = go.childAt(i);
    if (!child.IsAlive() || !child.activeInHierarchy()) continue;
    UiParts parts = UiParts::Of(child);
    if (parts.rectTransform == nullptr) continue;
    if (parts.layoutElement != nullptr && parts.layoutElement->ignoreLayout) continue;
    RectTransform* rt = parts.rectTransform;
    out.push_back({rt, std::move(parts)});
  }
  return out;
}

HorizontalOrVerticalLayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(
    const Item& child, const Rect& rect, int axis) const {
  Sizes s{};
  if (Controls(axis)) {
    s.min = LayoutUtility::GetMinSize(child.parts, axis);
    // Raising preferred to at least min is relied on in SetLayout, both to interpolate between the
    // two and as the bounds of std::clamp.
    s.preferred = std::max(s.min, LayoutUtility::GetPreferredSize(child.parts, axis));
    s.flexible = LayoutUtility::GetFlexibleSize(child.parts, axis);
  } else {
    // An uncontrolled child reports its current size as both minimum and preferred, so lack of
    // room never shrinks it.
    s.min = s.preferred = child.rectTransform->RectIn(rect).size()[axis];
    s.flexible = 0.0f;
  }
  // Force expand gives a weight of at least 1. An uncontrolled child then gets a wider slot but
  // keeps its own size inside it.
  if (Expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(const Rect& rect) {
  // The group's own list, reordered in place: nothing else reads it meanwhile.
  std::vector<Item>& children = CollectChildren();
  // Past this point n is at least 1, so n - 1 below cannot wrap around.
  if (children.empty()) return;
  if (reverseArrangement) std::reverse(children.begin(), children.end());
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Vec2 anchor = AnchorPoint(childAlignment);
  // Alignment along each axis, measured from the leading edge (left, or top).
  const float alignX = anchor.x;
  const float alignY = 1.0f - anchor.y;
  const float alignMain = main == 0 ? alignX : alignY;
  const float alignCross = cross == 0 ? alignX : alignY;
  const float leadMain = main == 0 ? padding.left : padding.top;
  const float leadCross = cross == 0 ? padding.left : padding.top;

  const std::size_t n = children.size();
  std::vector<Sizes>& sizes = sizes_;
  sizes.clear();
  float totalMin = spacing * static_cast<float>(n - 1);
  float totalPref = totalMin;
  float totalFlex = 0.0f;
  for (const Item& child : children) {
    sizes.push_back(ChildSizes(child, rect, main));
    totalMin += sizes.back().min;
    totalPref += sizes.back().preferred;
    totalFlex += sizes.back().flexible;
  }
  const float inner = rect.size()[main] - Padding(main);
  float t = 1.0f;
  float surplus = 0.0f;
  // With too little room every child moves the same fraction from preferred towards minimum. Two
  // children of minimum 50 and preferred 100 with spacing 10 need 110 to 210; an inner size of 160
  // gives t = 0.5 and 75 each. Below 110 t stays 0 and the row overflows.
  if (inner < totalPref) {
    t = totalPref > totalMin ? Clamp01((inner - totalMin) / (totalPref - totalMin)) : 0.0f;
  } else {
    surplus = inner - totalPref;
  }
  float used = spacing * static_cast<float>(n - 1);
  std::vector<float>& base = base_;
  base.assign(n, 0.0f);
  for (std::size_t i = 0; i < n; ++i) {
    base[i] = sizes[i].min + (sizes[i].preferred - sizes[i].min) * t;
    used += base[i];
  }
  float pos = leadMain;
  // Without flexible children the row is aligned as a block. With them the surplus goes into the
  // slots, so the row starts at the padding. A row that is too long makes this shift negative, so
  // centred rows overflow on both sides.
  if (totalFlex <= 0.0f) pos += (inner - used) * alignMain;

  const float innerCross = rect.size()[cross] - Padding(cross);
  for (std::size_t i = 0; i < n; ++i) {
    RectTransform& child = *children[i].rectTransform;
    // Spare room is split by weight: a surplus of 90 with weights 1 and 2 adds 30 and 60.
    const float slot =
        base[i] + (totalFlex > 0.0f ? surplus * sizes[i].flexible / totalFlex : 0.0f);
    const float mainSize = Controls(main) ? slot : base[i];
    const float mainOffset = pos + (slot - mainSize) * alignMain;

    const Sizes c = ChildSizes(children[i], rect, cross);
    float crossSize = c.preferred;
    // With minimum 20 and preferred 50, an inner size of 80 gives 80 to a flexible child and 50 to
    // any other. An inner size of 10 gives both their minimum of 20.
    if (Controls(cross)) {
      crossSize = c.flexible > 0.0f ? std::max(c.min, innerCross)
                                    : std::clamp(innerCross, c.min, c.preferred);
    }
    const float crossOffset = leadCross + (innerCross - crossSize) * alignCross;

    Vec2 size, lead;  // lead: from the left and from the top edge
    size[main] = mainSize;
    size[cross] = crossSize;
    lead[main] = mainOffset;
    lead[cross] = crossOffset;
    const Vec2 pivot = child.pivot();
    // Converts offsets measured down from the top left corner into a pivot position with y up.
    // Offsets (10, 20), size (100, 40) and a central pivot give (60, -40). Both anchors sit on
    // that corner, so the size delta passed below is the size itself.
    const Vec2 anchored(lead.x + pivot.x * size.x, -(lead.y + (1.0f - pivot.y) * size.y));
    child.PlaceIn(rect, Vec2(0.0f, 1.0f), Vec2(0.0f, 1.0f), size, anchored);
    pos += slot + spacing;
  }
}

float HorizontalOrVerticalLayoutGroup::Combine(int axis, float Sizes::*field,
                                               bool addSpacing) const {
  // This refills the group's shared child list, so it must not run while SetLayout of the same
  // group is walking it. Measuring a nested group is fine, as that one has a list of its own.
  const auto& children = LayoutChildren();
  const Rect rect = RectTransform::Of(gameObject()).rect();
  const bool along = axis == (vertical_ ? 1 : 0);
  float total = 0.0f;
  for (const Item& child : children) {
    const float v = ChildSizes(child, rect, axis).*field;
    total = along ? total + v : std::max(total, v);
  }
  // The empty check also keeps size() - 1 from wrapping around to a huge spacing.
  if (addSpacing && along && !children.empty()) {
    total += spacing * static_cast<float>(children.size() - 1);
  }
  return total;
}

float HorizontalOrVerticalLayoutGroup::MinSize(int axis) const {
  return Combine(axis, &Sizes::min, true) + Padding(axis);
}

float HorizontalOrVerticalLayoutGroup::PreferredSize(int axis) const {
  return Combine(axis, &Sizes::preferred, true) + Padding(axis);
}

// Flexible sizes are weights, not lengths, so neither spacing nor padding is added.
float HorizontalOrVerticalLayoutGroup::FlexibleSize(int axis) const {
  return Combine(axis, &Sizes::flexible, false);
}

namespace LayoutUtility {

// A LayoutElement value of zero or more wins, and 0 is a real answer, not unset. Next comes a
// group's own measurement; a graphic alone has no minimum.
float GetMinSize(const UiParts& e, int axis) {
  if (e.layoutElement != nullptr) {
    const float v = axis == 0 ? e.layoutElement->minWidth : e.layoutElement->minHeight;
    if (v >= 0.0f) return v;
  }
  if (e.layoutGroup != nullptr) return e.layoutGroup->MinSize(axis);
  return 0.0f;
}

// The result is never below the minimum: a minimum of 80 with a preferred size of 50 gives 80.
float GetPreferredSize(const UiParts& e, int axis) {
  const float min = GetMinSize(e, axis);
  if (e.layoutElement != nullptr) {
    const float v = axis == 0 ? e.layoutElement->preferredWidth : e.layoutElement->preferredHeight;
    if (v >= 0.0f) return std::max(min, v);
  }
  float preferred = 0.0f;
  // A group takes precedence over a graphic, so a panel with a background image is sized by its
  // children and not by the sprite.
  if (e.layoutGroup != nullptr) {
    preferred = e.layoutGroup->PreferredSize(axis);
  } else if (e.graphic != nullptr) {
    preferred = e.graphic->PreferredSize(axis);
  }
  return std::max(min, preferred);
}

float GetFlexibleSize(const UiParts& e, int axis) {
  if (e.layoutElement != nullptr) {
    const float v = axis == 0 ? e.layoutElement->flexibleWidth : e.layoutElement->flexibleHeight;
    if (v >= 0.0f) return v;
  }
  if (e.layoutGroup != nullptr) return e.layoutGroup->FlexibleSize(axis);
  return 0.0f;
}

// These overloads look the parts up for each call; the layout itself passes the parts gathered by
// CollectChildren.
float GetMinSize(const RectTransform& element, int axis) {
  return GetMinSize(UiParts::Of(element.gameObject()), axis);
}
float GetPreferredSize(const RectTransform& element, int axis) {
  return GetPreferredSize(UiParts::Of(element.gameObject()), axis);
}
float GetFlexibleSize(const RectTransform& element, int axis) {
  return GetFlexibleSize(UiParts::Of(element.gameObject()), axis);
}

}  // namespace LayoutUtility

}  // namespace cw
