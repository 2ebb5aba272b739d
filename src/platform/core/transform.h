#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy.
// Coordinates: +X right, +Y up, +Z forward; rotations are degrees when given as
// Euler angles, applied Z, then X, then Y.

#include <cstddef>
#include <string_view>

#include "platform/base/mathf.h"

namespace cw {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const noexcept { return *owner_; }

  // Local pose (relative to the parent).
  Vec3 localPosition() const noexcept { return localPosition_; }
  void SetLocalPosition(Vec3 p) noexcept { localPosition_ = p; }
  Quat localRotation() const noexcept { return localRotation_; }
  void SetLocalRotation(Quat q) noexcept { localRotation_ = glm::normalize(q); }
  Vec3 localScale() const noexcept { return localScale_; }
  void SetLocalScale(Vec3 s) noexcept { localScale_ = s; }
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(Vec3 degrees);

  // World pose.
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  void SetRotation(Quat q);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 degrees);
  Vec3 lossyScale() const;
  void SetPositionAndRotation(Vec3 p, Quat q);

  Mat4 localToWorldMatrix() const;
  Mat4 worldToLocalMatrix() const;
  Mat4 localMatrix() const;

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  void SetForward(Vec3 direction);
  void SetUp(Vec3 direction);

  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  Vec3 TransformDirection(Vec3 d) const;  // rotation only
  Vec3 InverseTransformDirection(Vec3 d) const;
  Vec3 TransformVector(Vec3 v) const;  // rotation and scale
  Vec3 InverseTransformVector(Vec3 v) const;

  void Translate(Vec3 delta, Space relativeTo = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(Vec3 axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  void LookAt(Vec3 worldPosition, Vec3 worldUp = Vec3(0, 1, 0));
  void LookAt(const Transform& target, Vec3 worldUp = Vec3(0, 1, 0));

  // Hierarchy.
  Transform* parent() const noexcept;
  // Moves this object under `parent` (nullptr: to the root of its scene).
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  std::size_t childCount() const noexcept;
  Transform& GetChild(std::size_t index) const;
  Transform* Find(std::string_view path) const;  // "a/b/c" relative path of names
  bool IsChildOf(const Transform& ancestor) const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Index of the first active child, or -1 when none is active.
  int FirstActiveChildIndex() const;
  void DetachChildren();

  class ChildIterator {
   public:
    ChildIterator(const Transform* t, std::size_t i) : t_(t), i_(i) {}
    Transform& operator*() const { return t_->GetChild(i_); }
    ChildIterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const ChildIterator& o) const { return i_ != o.i_; }

   private:
    const Transform* t_;
    std::size_t i_;
  };
  ChildIterator begin() const { return ChildIterator(this, 0); }
  ChildIterator end() const { return ChildIterator(this, childCount()); }

 private:
  GameObject* owner_;
  Vec3 localPosition_{0.0f};
  Quat localRotation_ = glm::identity<Quat>();
  Vec3 localScale_{1.0f};
};

}  // namespace cw
