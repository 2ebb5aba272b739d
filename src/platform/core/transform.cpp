/*
 * Works out world-space poses from local position, rotation and scale by walking up the parent
 * chain on every call. Nothing is cached, so a change to a parent shows in its descendants at
 * once. World setters go the other way and store a local value found through the inverse of the
 * parent's pose; the helpers that aim or move an object build on them. The child and root lists
 * belong to GameObject and Scene, and SetParent moves ownership between those lists.
 */
#include "platform/core/transform.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/world_internal.h"

namespace cw {

Vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(Vec3 degrees) { localRotation_ = EulerToQuat(degrees); }

Transform* Transform::parent() const noexcept {
  GameObject* p = owner_->parent();
  return p != nullptr ? &p->transform() : nullptr;
}

Mat4 Transform::localMatrix() const {
  // Each glm step multiplies on the right, so a point is scaled first, then rotated, then
  // translated. With position (5,0,0), no rotation and scale 2, local (1,0,0) lands at (7,0,0).
  Mat4 m = glm::translate(Mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

Mat4 Transform::localToWorldMatrix() const {
  const Transform* p = parent();
  return p != nullptr ? p->localToWorldMatrix() * localMatrix() : localMatrix();
}

Mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vec3 Transform::position() const {
  const Transform* p = parent();
  // An object's own rotation and scale cannot move its origin, so only the parent's matrix is
  // applied.
  return p != nullptr ? Vec3(p->localToWorldMatrix() * Vec4(localPosition_, 1.0f)) : localPosition_;
}

void Transform::SetPosition(Vec3 pos) {
  const Transform* p = parent();
  // With an unrotated parent at (10,0,0) and scale 2, world (14,0,0) is stored as local (2,0,0).
  localPosition_ = p != nullptr ? Vec3(p->worldToLocalMatrix() * Vec4(pos, 1.0f)) : pos;
}

Quat Transform::rotation() const {
  const Transform* p = parent();
  return p != nullptr ? glm::normalize(p->rotation() * localRotation_) : localRotation_;
}

void Transform::SetRotation(Quat q) {
  const Transform* p = parent();
  // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing keeps
  // rounding errors from building up over repeated turns.
  localRotation_ = glm::normalize(p != nullptr ? glm::inverse(p->rotation()) * q : q);
}

Vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(Vec3 degrees) { SetRotation(EulerToQuat(degrees)); }

Vec3 Transform::lossyScale() const {
  const Transform* p = parent();
  // A per-axis product that ignores rotation, so it is only approximate when a rotated object sits
  // under a non-uniformly scaled parent.
  return p != nullptr ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPositionAndRotation(Vec3 p, Quat q) {
  SetPosition(p);
  SetRotation(q);
}

void Transform::SetForward(Vec3 direction) {
  // The squared length is compared, so directions shorter than about 1e-6 leave the rotation as it
  // was.
  if (glm::dot(direction, direction) < 1e-12f) return;
  SetRotation(LookRotation(direction, Vec3(0, 1, 0)));
}

void Transform::SetUp(Vec3 direction) {
  if (glm::dot(direction, direction) < 1e-12f) return;
  // The current rotation is not read, so the previous heading is lost.
  SetRotation(FromToRotation(Vec3(0, 1, 0), direction));
}

Vec3 Transform::TransformPoint(Vec3 p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1.0f)); }
Vec3 Transform::InverseTransformPoint(Vec3 p) const {
  return Vec3(worldToLocalMatrix() * Vec4(p, 1.0f));
}
Vec3 Transform::TransformDirection(Vec3 d) const { return rotation() * d; }
Vec3 Transform::InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }
// A w of 0 drops the translation, where TransformPoint's w of 1 keeps it.
Vec3 Transform::TransformVector(Vec3 v) const { return Vec3(localToWorldMatrix() * Vec4(v, 0.0f)); }
Vec3 Transform::InverseTransformVector(Vec3 v) const {
  return Vec3(worldToLocalMatrix() * Vec4(v, 0.0f));
}

void Transform::Translate(Vec3 delta, Space relativeTo) {
  // A Self delta is turned by the rotation but not scaled, so its length stays in world units.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vec3 eulerDegrees, Space relativeTo) {
  const Quat q = EulerToQuat(eulerDegrees);
  // Multiplying on the right turns about the object's own axes and needs no parent. The World case
  // multiplies the world rotation on the left, and SetRotation converts the result back to local.
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(Vec3 axis, float degrees, Space relativeTo) {
  const Quat q = AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat q = AngleAxis(degrees, axis);
  // The offset from the point is rotated and added back. Turning 180 degrees about Y around
  // (1,0,0) takes an object at (3,0,0) to (-1,0,0).
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(Vec3 worldPosition, Vec3 worldUp) {
  const Vec3 forward = worldPosition - position();
  if (glm::dot(forward, forward) < 1e-12f) return;
  SetRotation(LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform& target, Vec3 worldUp) { LookAt(target.position(), worldUp); }

bool Transform::IsChildOf(const Transform& ancestor) const {
  // The walk starts at this transform, so it counts as its own child. SetParent relies on that to
  // refuse parenting an object to itself as well as to a descendant.
  for (const Transform* t = this; t != nullptr; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = *owner_;
  GameObject* oldParent = self.parent();
  GameObject* target = newParent != nullptr ? &newParent->gameObject() : nullptr;
  if (target == oldParent) return;
  if (newParent != nullptr && newParent->IsChildOf(*this)) {
    Debug::LogError("Cannot make an object a child of its own descendant", &self);
    return;
  }
  // The world pose is computed through the parent chain, so it has to be read before the object
  // leaves its old parent.
  const Vec3 worldPos = position();
  const Quat worldRot = rotation();
  const Vec3 worldScale = lossyScale();

  std::unique_ptr<GameObject> owned =
      oldParent != nullptr ? oldParent->Release(self) : self.scene()->ReleaseRoot(self);
  if (!owned) return;
  if (target != nullptr) {
    owned->parent_ = target;
    // This has to come before the push_back, which moves the object out of owned.
    if (target->scene() != self.scene()) owned->SetSceneRecursive(target->scene());
    target->children_.push_back(std::move(owned));
  } else {
    self.scene()->AddRoot(std::move(owned));
  }

  // The setters now work through the new parent, so they give local values that restore the old
  // world pose. When the flag is false the local values stay and the object may jump in the world.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vec3 parentScale = target != nullptr ? target->transform().lossyScale() : Vec3(1.0f);
    // World scale 6 under a parent scale of 2 gives local 3. An axis where the parent's scale is
    // almost zero keeps the world value instead of dividing by it.
    auto safeDiv = [](float a, float b) { return std::abs(b) < 1e-12f ? a : a / b; };
    localScale_ = Vec3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z));
  }

  // The lifecycle is told only when the effective active state changes, and only after the object
  // is in its new place, so hooks see the final hierarchy and pose.
  const bool was = self.activeInHierarchy_;
  self.RefreshActive(target == nullptr || target->activeInHierarchy_);
  if (was != self.activeInHierarchy_ && World::HasCurrent()) {
    if (self.activeInHierarchy_) {
      WorldAccess::lifecycle(World::Current()).Activate(self);
    } else {
      WorldAccess::lifecycle(World::Current()).Deactivate(self);
    }
  }
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent() != nullptr) t = t->parent();
  return t;
}

std::size_t Transform::childCount() const noexcept { return owner_->childCount(); }
Transform& Transform::GetChild(std::size_t index) const { return owner_->childAt(index).transform(); }

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    // For "a/b" the first pass matches "a" and leaves "b"; the second finds no slash and leaves an
    // empty path, ending the loop. An empty path returns this transform. The first living child
    // with a matching name is taken, with no return to later siblings of the same name.
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (std::size_t i = 0; i < current->childCount(); ++i) {
      const Transform& child = current->GetChild(i);
      if (child.gameObject().IsAlive() && child.gameObject().name() == part) {
        next = &child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

namespace {
template <class Vector>
std::size_t IndexIn(const Vector& items, const GameObject* object) {
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].get() == object) return i;
  }
  return 0;
}
template <class Vector>
void MoveTo(Vector& items, std::size_t from, std::size_t to) {
  // The index is clamped to the last slot and counts positions after the removal. Moving item 0 of
  // [A,B,C] to 2 gives [B,C] and then [B,C,A].
  to = std::min(to, items.size() - 1);
  auto item = std::move(items[from]);
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(from));
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(to), std::move(item));
}
}  // namespace

std::size_t Transform::GetSiblingIndex() const {
  GameObject* p = owner_->parent();
  return p != nullptr ? IndexIn(p->children_, owner_) : IndexIn(owner_->scene()->roots_, owner_);
}

void Transform::SetSiblingIndex(std::size_t index) {
  GameObject* p = owner_->parent();
  if (p != nullptr) {
    MoveTo(p->children_, IndexIn(p->children_, owner_), index);
  } else {
    // Objects without a parent are ordered among the roots of their scene.
    auto& roots = owner_->scene()->roots_;
    MoveTo(roots, IndexIn(roots, owner_), index);
  }
}

// The cast gives the largest size_t, which MoveTo clamps to the last slot.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

int Transform::FirstActiveChildIndex() const {
  for (std::size_t i = 0; i < childCount(); ++i) {
    const GameObject& child = GetChild(i).gameObject();
    // Tests the child's own flag, so a child can count even while this object is inactive.
    if (child.IsAlive() && child.activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

void Transform::DetachChildren() {
  while (childCount() > 0) GetChild(0).SetParent(nullptr, true);
}

}  // namespace cw
