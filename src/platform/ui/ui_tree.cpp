/*
 * Walks the objects under each canvas, first to place them, then to hand them to a visitor as
 * screen-space nodes in drawing order. MakeNode derives each node from its parent's, so matrix,
 * alpha, raycast flags and clip accumulate on the way down. Visit places nothing itself, so a
 * caller that needs current positions runs Layout first, as RaycastAll does. Both passes borrow
 * one static set of canvas lists without locking, which ties them to a single thread.
 */
#include "platform/ui/ui_tree.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"

namespace cw {
namespace {

// Canvas lists reused between frames. A walk inside a walk (a visitor that lays out or
// visits again) gets lists of its own.
struct CanvasLists {
  std::vector<Canvas*> found, roots;
  bool busy = false;
};

template <class F>
void WithCanvasLists(F&& f) {
  static CanvasLists shared;
  if (shared.busy) {
    CanvasLists own;
    f(own);
    return;
  }
  // Clears the flag even if f throws; left set, it would send every later walk down the branch
  // that builds new lists.
  struct Release {
    bool& busy;
    ~Release() { busy = false; }
  } release{shared.busy};
  shared.busy = true;
  f(shared);
}

bool IsRoot(const UiParts& parts) {
  return parts.canvas != nullptr && parts.canvas->isRootCanvas();
}

UiNode MakeNode(GameObject& go, UiParts parts, const UiNode* parent) {
  UiNode n;
  n.object = &go;
  n.parts = std::move(parts);
  const RectTransform* rt = n.parts.rectTransform;
  // A root canvas starts afresh even below a parent: it takes its own rect and screen matrix and
  // inherits no alpha, flags or clip.
  if (parent == nullptr || IsRoot(n.parts)) {
    if (IsRoot(n.parts)) {
      n.rect = n.parts.canvas->rect();
      n.matrix = n.parts.canvas->screenMatrix();
    } else if (rt != nullptr) {
      n.rect = rt->RectIn(Rect());
      n.matrix = rt->LocalMatrixIn(Rect());
    }
  } else {
    n.alpha = parent->alpha;
    n.interactable = parent->interactable;
    n.blocksRaycasts = parent->blocksRaycasts;
    n.hasClip = parent->hasClip;
    n.clip = parent->clip;
    if (rt != nullptr) {
      n.rect = rt->RectIn(parent->rect);
      n.matrix = parent->matrix * rt->LocalMatrixIn(parent->rect);
    } else {
      n.rect = parent->rect;
      n.matrix = parent->matrix * go.transform().localMatrix();
    }
  }
  if (n.parts.button != nullptr) {
    const float s = n.parts.button->visualScale();
    // Scales around the element's own origin and leaves the rect alone: at 0.9 the local point
    // (10, 0) lands where (9, 0) was. Children inherit the scale through the matrix.
    if (s != 1.0f) n.matrix = glm::scale(n.matrix, Vec3(s, s, 1.0f));
  }
  if (n.parts.hasGroup) {
    // Ignoring parents resets alpha and both flags but not the clip. Under a parent alpha of 0.5,
    // a group alpha of 0.5 gives 0.25, or 0.5 when parents are ignored.
    if (n.parts.groupIgnoresParents) {
      n.alpha = 1.0f;
      n.interactable = true;
      n.blocksRaycasts = true;
    }
    n.alpha *= n.parts.groupAlpha;
    n.interactable = n.interactable && n.parts.groupInteractable;
    n.blocksRaycasts = n.blocksRaycasts && n.parts.groupBlocksRaycasts;
  }
  if (n.parts.mask) {
    const Rect bounds = TransformedBounds(n.matrix, n.rect);
    n.clip = n.hasClip ? n.clip.Intersect(bounds) : bounds;
    n.hasClip = true;
  }
  return n;
}

// The node of an object whose walk does not start at a root canvas (a nested
// canvas with its own sorting): built down from the root canvas above it.
UiNode NodeFromAncestors(GameObject& go) {
  // Kept between calls: every frame walks the nested canvases again, without allocating.
  static std::vector<GameObject*> chain;
  chain.clear();
  for (GameObject* g = &go; g != nullptr; g = g->parent()) {
    chain.push_back(g);
    if (const Canvas* c = g->GetComponent<Canvas>(); c != nullptr && c->isRootCanvas()) break;
  }
  UiNode node = MakeNode(*chain.back(), UiParts::Of(*chain.back()), nullptr);
  // The chain runs from go at index 0 up to the topmost object at the end. With three objects the
  // top node is made above, then i takes 1 and 0; a chain of one skips the loop.
  for (std::size_t i = chain.size() - 1; i-- > 0;) {
    node = MakeNode(*chain[i], UiParts::Of(*chain[i]), &node);
  }
  return node;
}

void VisitNode(const UiNode& node, const std::function<void(const UiNode&)>& visit) {
  visit(node);
  GameObject& go = *node.object;
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    GameObject& child = go.childAt(i);
    if (!child.IsAlive() || !child.activeInHierarchy()) continue;
    UiParts parts = UiParts::Of(child);
    // Disabled canvases hide their tree; overriding ones are walked on their own.
    if (parts.canvas != nullptr && (!parts.canvas->enabled() || parts.canvas->overrideSorting)) {
      continue;
    }
    VisitNode(MakeNode(child, std::move(parts), &node), visit);
  }
}

// SyncIn and SetLayout run before the recursion because the children are placed within their
// result. The root keeps the rect passed in, which is already its own. Unlike VisitNode this
// descends into overriding canvases too, so Layout starts from root canvases only.
void LayoutNode(GameObject& go, const Rect& parentRect, bool root) {
  const UiParts parts = UiParts::Of(go);
  Rect rect = parentRect;
  if (!root && parts.rectTransform != nullptr) {
    parts.rectTransform->SyncIn(parentRect);
    rect = parts.rectTransform->RectIn(parentRect);
  }
  if (parts.layoutGroup != nullptr) parts.layoutGroup->SetLayout(rect);
  for (std::size_t i = 0; i < go.childCount(); ++i) {
    GameObject& child = go.childAt(i);
    if (child.IsAlive() && child.activeInHierarchy()) LayoutNode(child, rect, false);
  }
}

}  // namespace

bool UiNode::Contains(Vec2 p) const {
  const float det = matrix[0][0] * matrix[1][1] - matrix[0][1] * matrix[1][0];
  // An element scaled to zero on one axis has no inverse and covers no area, so no point hits it.
  if (std::abs(det) < 1e-12f) return false;
  const Vec4 local = glm::inverse(matrix) * Vec4(p.x, p.y, 0.0f, 1.0f);
  return rect.Contains(Vec2(local.x, local.y));
}

// Length of the first matrix column, which rotation leaves alone: (0, 2), a quarter turn at scale
// 2, gives 2.
float UiNode::pixelScale() const {
  return glm::length(Vec2(matrix[0][0], matrix[0][1]));
}

void UiTree::Layout() {
  if (!World::HasCurrent()) return;
  WithCanvasLists([](CanvasLists& lists) {
    FindObjectsOfType(lists.found);
    for (Canvas* c : lists.found) {
      if (!c->enabled() || !c->isRootCanvas()) continue;
      c->ApplyToTransform();
      LayoutNode(c->gameObject(), c->rect(), true);
    }
  });
}

void UiTree::Visit(const std::function<void(const UiNode&)>& visit) {
  if (!World::HasCurrent()) return;
  WithCanvasLists([&](CanvasLists& lists) {
    FindObjectsOfType(lists.found);
    std::vector<Canvas*>& roots = lists.roots;
    roots.clear();
    for (Canvas* c : lists.found) {
      if (c->enabled() && (c->isRootCanvas() || c->overrideSorting)) roots.push_back(c);
    }
    // Insertion sort: stable, and unlike std::stable_sort it needs no buffer.
    for (std::size_t i = 1; i < roots.size(); ++i) {
      // The strict comparison keeps canvases of equal order as found: orders 2, 1, 1 become 1, 1,
      // 2 without swapping the two 1s.
      for (std::size_t j = i; j > 0 && roots[j - 1]->sortingOrder > roots[j]->sortingOrder; --j) {
        std::swap(roots[j - 1], roots[j]);
      }
    }
    for (Canvas* c : roots) {
      GameObject& go = c->gameObject();
      VisitNode(c->isRootCanvas() ? MakeNode(go, UiParts::Of(go), nullptr) : NodeFromAncestors(go),
                visit);
    }
  });
}

std::vector<GameObject*> UiTree::RaycastAll(Vec2 p) {
  std::vector<GameObject*> hits;
  Layout();
  // Alpha and interactable are not tested, so a fully faded or non-interactable element still
  // takes the hit.
  Visit([&](const UiNode& n) {
    if (!n.blocksRaycasts || (n.hasClip && !n.clip.Contains(p))) return;
    if (n.parts.graphic == nullptr || !n.parts.graphic->raycastTarget) return;
    if (n.Contains(p)) hits.push_back(n.object);
  });
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* UiTree::RaycastTopmost(Vec2 p) {
  const auto hits = RaycastAll(p);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace cw
