/*
 * Computes UI rects from anchors, pivot and size delta, and keeps the object's Transform in step
 * with them. Rects and matrices are worked out on demand by climbing the parents until a root
 * canvas supplies its own. The setters go through Change and ChangeIn, which write the resulting
 * position to the Transform and remember it in mirror_. If other code has moved the Transform
 * since, FoldedAnchored notices the difference and turns it into an anchored position, so such
 * moves are kept.
 */
#include "platform/ui/ui_rect.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "platform/ui/ui_canvas.h"

namespace cw {

CW_REGISTER_COMPONENT(RectTransform);

namespace {
// Rect of an object's space as its children see it: its own rect, or, without a
// RectTransform, the rect of the nearest space above (pass-through).
Rect SpaceRect(const GameObject* object) {
  if (object == nullptr) return {};
  if (const auto* rt = object->GetComponent<RectTransform>()) return rt->rect();
  return SpaceRect(object->parent());
}

Mat4 SpaceMatrix(const GameObject* object) {
  if (object == nullptr) return Mat4(1.0f);
  if (const auto* rt = object->GetComponent<RectTransform>()) return rt->screenMatrix();
  // An object without a RectTransform still contributes its own local transform, although its
  // children see the rect of the space above.
  return SpaceMatrix(object->parent()) * object->transform().localMatrix();
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
  return object.AddComponent<RectTransform>();
}

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
  GameObject& go = GameObject::Create(std::move(name), parent);
  return go.AddComponent<RectTransform>();
}

bool RectTransform::IsRootCanvas() const {
  const Canvas* c = gameObject().GetComponent<Canvas>();
  return c != nullptr && c->isRootCanvas();
}

Rect RectTransform::parentRect() const {
  return SpaceRect(gameObject().parent());
}

Vec2 RectTransform::AnchorReference(const Rect& parent) const {
  // With split anchors the reference lies between them at the pivot's share: anchors 0 and 1 with
  // pivot 0.5 give the parent's middle.
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.PointAt(anchor);
}

Rect RectTransform::RectIn(const Rect& parent) const {
  // The size is the anchored share of the parent plus the delta: anchors 0.25 and 0.75 in a parent
  // 400 wide with a delta of -20 give 180. The origin of the local space is the pivot, so with
  // pivot 0.5 the rect starts at x = -90.
  const Vec2 size = (anchorMax_ - anchorMin_) * parent.size() + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// For callers that already hold the parent's rect, which saves the climb that rect() makes.
Rect RectTransform::RectFor(const Rect& parent) const {
  if (IsRootCanvas()) return gameObject().GetComponent<Canvas>()->rect();
  return RectIn(parent);
}

Rect RectTransform::rect() const {
  if (IsRootCanvas()) return gameObject().GetComponent<Canvas>()->rect();
  return RectIn(parentRect());
}

Vec2 RectTransform::FoldedAnchored(const Rect& parent) const {
  if (mirrorValid_) {
    const Vec3 local = transform().localPosition();
    // The comparison is exact because mirror_ holds the very values last written. With the
    // reference at x = 100 and an anchored x of 10, the Transform was given 110; if it now reads
    // 130, the anchored x becomes 30. Until the first write there is no mirror and anchored_
    // stands.
    if (local.x != mirror_.x || local.y != mirror_.y) {
      return Vec2(local.x, local.y) - AnchorReference(parent);
    }
  }
  return anchored_;
}

Vec2 RectTransform::anchoredPosition() const {
  if (IsRootCanvas()) return anchored_;
  return FoldedAnchored(parentRect());
}

template <class F>
void RectTransform::ChangeIn(const Rect& parent, F&& change) {
  // Outside moves must be folded in before the change, while the anchors and pivot that the old
  // position was based on are still in place.
  anchored_ = FoldedAnchored(parent);
  change();
  const Vec2 p = AnchorReference(parent) + anchored_;
  const Vec3 local = transform().localPosition();
  // Only x and y are driven by the layout; z stays as set on the Transform.
  transform().SetLocalPosition(Vec3(p.x, p.y, local.z));
  mirror_ = p;
  mirrorValid_ = true;
}

template <class F>
void RectTransform::Change(F&& change) {
  if (IsRootCanvas()) {
    change();  // the canvas drives its own Transform
    return;
  }
  ChangeIn(parentRect(), std::forward<F>(change));
}

void RectTransform::SyncIn(const Rect& parent) {
  // An empty change still folds in outside moves and rewrites the position, which is what is
  // needed after the parent's rect has changed.
  ChangeIn(parent, [] {});
}

// Works from the given parent rect and, unlike Place, neither looks it up nor checks for a root
// canvas.
void RectTransform::PlaceIn(const Rect& parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta,
                            Vec2 anchoredPosition) {
  ChangeIn(parent, [&] {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchored_ = anchoredPosition;
  });
}

void RectTransform::SetAnchorMin(Vec2 value) {
  // Each single setter keeps the other stored values, the anchored position included, so changing
  // an anchor or the pivot can move or resize the element.
  Change([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vec2 value) {
  Change([&] { anchorMax_ = value; });
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vec2 value) {
  Change([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(Vec2 value) {
  Change([&] { sizeDelta_ = value; });
}
void RectTransform::SetAnchoredPosition(Vec2 value) {
  Change([&] { anchored_ = value; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vec2 parentSize = parentRect().size();
  // Solves the size formula of RectIn for the delta. For a size of 300 in a parent of 400, anchors
  // 0 and 1 give -100, while anchors that coincide give 300.
  Change([&] { sizeDelta_[i] = size - (anchorMax_[i] - anchorMin_[i]) * parentSize[i]; });
}

void RectTransform::StretchToParent() {
  Change([&] {
    anchorMin_ = Vec2(0.0f);
    anchorMax_ = Vec2(1.0f);
    sizeDelta_ = Vec2(0.0f);
    // A zero offset covers the parent exactly for any pivot, because the anchor reference is then
    // the parent's point at that same pivot.
    anchored_ = Vec2(0.0f);
  });
}

void RectTransform::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 sizeDelta, Vec2 anchoredPosition) {
  Change([&] {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    sizeDelta_ = sizeDelta;
    anchored_ = anchoredPosition;
  });
}

Mat4 RectTransform::LocalMatrixFor(const Rect& parent) const {
  if (IsRootCanvas()) return gameObject().GetComponent<Canvas>()->screenMatrix();
  return LocalMatrixIn(parent);
}

Mat4 RectTransform::LocalMatrixIn(const Rect& parent) const {
  // The position comes from the anchors and not straight from the Transform, so it is right even
  // if the parent was resized and this element has not been synced yet.
  const Vec2 p = AnchorReference(parent) + FoldedAnchored(parent);
  Mat4 m = glm::translate(Mat4(1.0f), Vec3(p.x, p.y, 0.0f));
  m *= glm::mat4_cast(transform().localRotation());
  return glm::scale(m, transform().localScale());
}

Mat4 RectTransform::screenMatrix() const {
  if (const Canvas* c = gameObject().GetComponent<Canvas>(); c != nullptr && c->isRootCanvas()) {
    return c->screenMatrix();
  }
  const GameObject* parent = gameObject().parent();
  return SpaceMatrix(parent) * LocalMatrixIn(SpaceRect(parent));
}

std::array<Vec2, 4> RectTransform::GetScreenCorners() const {
  const Mat4 m = screenMatrix();
  const Rect r = rect();
  // The order is bottom left, top left, top right, bottom right in local space with y up; a
  // rotated element keeps that order whatever its corners look like on screen.
  const Vec2 local[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  std::array<Vec2, 4> out{};
  for (int i = 0; i < 4; ++i) {
    const Vec4 p = m * Vec4(local[i].x, local[i].y, 0.0f, 1.0f);
    out[i] = Vec2(p.x, p.y);
  }
  return out;
}

Rect RectTransform::screenRect() const {
  return TransformedBounds(screenMatrix(), rect());
}

bool RectTransform::ScreenPointToLocal(Vec2 screenPoint, Vec2& local) const {
  const Mat4 m = screenMatrix();
  // A zero scale anywhere above leaves nothing on screen to hit.
  const float det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
  // A collapsed matrix has no inverse, so `local` is left untouched and callers must check the
  // result first.
  if (std::abs(det) < 1e-12f) return false;
  const Vec4 p = glm::inverse(m) * Vec4(screenPoint.x, screenPoint.y, 0.0f, 1.0f);
  local = Vec2(p.x, p.y);
  return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
  Vec2 local;
  // The short circuit keeps `local` from being read when the conversion failed.
  return ScreenPointToLocal(screenPoint, local) && rect().Contains(local);
}

Canvas* RectTransform::canvas() const {
  return gameObject().GetComponentInParent<Canvas>(true);
}

// Returns the upright box around the four transformed corners, which is larger than a rotated
// rect: a 1x1 square turned by 45 degrees gives a box about 1.41 wide.
Rect TransformedBounds(const Mat4& m, const Rect& r) {
  Vec2 lo(kInfinity), hi(-kInfinity);
  const Vec2 corners[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (const Vec2& c : corners) {
    const Vec4 p = m * Vec4(c.x, c.y, 0.0f, 1.0f);
    lo = glm::min(lo, Vec2(p.x, p.y));
    hi = glm::max(hi, Vec2(p.x, p.y));
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace cw
