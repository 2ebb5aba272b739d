#pragma once
// Colliders: the shapes ray casts, overlap queries and triggers see. Each follows its object's
// transform (position, rotation and scale) at the moment of every query. Only colliders on
// active objects that are enabled take part.
//
// Scale: boxes and meshes take the full (also non-uniform) scale; a sphere's radius takes the
// largest axis scale; a capsule's height takes the scale along its axis and its radius the
// larger of the other two.
//
// Ray casts starting inside a box, sphere or capsule do not hit it; mesh colliders are
// one-sided: triangles seen from behind (from inside a closed mesh) are not hit.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/bounds.h"
#include "platform/base/geometry.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/physics/physics_shapes.h"
#include "platform/physics/triangle_bvh.h"

namespace cw {

class Mesh;
class Rigidbody;
class Collider;

struct RaycastHit {
  Collider* collider = nullptr;  // valid for the frame the hit was made in
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  int triangleIndex = -1;  // mesh colliders: the triangle hit (index into triangles() / 3)

  Rigidbody* rigidbody() const;
  Transform* transform() const;
};

enum class ColliderKind { Box, Sphere, Capsule, Mesh };

class Collider : public Component {
 public:
  virtual ColliderKind kind() const noexcept = 0;

  // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) instead of being solid. Queries see
  // triggers too. May change at any time; the next physics pass uses the new value.
  bool isTrigger = false;

  // The object's layer.
  int layer() const noexcept;
  // Axis-aligned world box around the collider as its transform stands now.
  virtual Bounds bounds() const = 0;
  // The Rigidbody on this object or the nearest parent that has one (nullptr when none).
  Rigidbody* attachedRigidbody() const;

  // Ray against this collider alone (whether or not it is enabled).
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity) const;
  // The point of the collider nearest to `point`; the point itself when it is inside.
  virtual Vec3 ClosestPoint(Vec3 point) const = 0;
  // True when a world sphere touches the collider.
  virtual bool OverlapsSphere(Vec3 center, float radius) const;
  // The world shape the trigger pass tests (mesh colliders: their bounds as an oriented box).
  virtual shapes::WorldShape worldShape() const = 0;

 protected:
  Collider() = default;
  // A copy is a new collider: not yet known to the physics world.
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger) {}

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // `dir` is unit length; a hit needs distance <= maxDistance.
  virtual bool RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const = 0;

 private:
  friend class PhysicsWorld;
  std::size_t slot_ = static_cast<std::size_t>(-1);  // index in the physics world's list
  // Index in the trigger pass's scratch list, valid while pass_ is the world's current pass.
  std::uint32_t entry_ = 0;
  std::uint64_t pass_ = 0;
};

class BoxCollider final : public Collider {
  CW_COMPONENT(BoxCollider)
 public:
  ColliderKind kind() const noexcept override { return ColliderKind::Box; }
  Vec3 size{1.0f};
  Vec3 center{0.0f};

  Bounds bounds() const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  shapes::WorldShape worldShape() const override;

 protected:
  bool RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const override;
};

class SphereCollider final : public Collider {
  CW_COMPONENT(SphereCollider)
 public:
  ColliderKind kind() const noexcept override { return ColliderKind::Sphere; }
  float radius = 0.5f;
  Vec3 center{0.0f};

  Vec3 worldCenter() const;
  float worldRadius() const;
  Bounds bounds() const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  shapes::WorldShape worldShape() const override;

 protected:
  bool RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const override;
};

class CapsuleCollider final : public Collider {
  CW_COMPONENT(CapsuleCollider)
 public:
  ColliderKind kind() const noexcept override { return ColliderKind::Capsule; }
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // axis of the height: 0 X, 1 Y, 2 Z
  Vec3 center{0.0f};

  Bounds bounds() const override;
  Vec3 ClosestPoint(Vec3 point) const override;
  shapes::WorldShape worldShape() const override;

 protected:
  bool RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const override;
};

// A triangle mesh. The collider keeps its own copy of the mesh's positions and triangles from
// the last SetMesh/Refresh, so editing the mesh afterwards changes nothing until Refresh (a
// deforming mesh calls Refresh, or SetMesh with the same mesh, each frame it changes).
class MeshCollider final : public Collider {
  CW_COMPONENT(MeshCollider)
 public:
  ColliderKind kind() const noexcept override { return ColliderKind::Mesh; }
  const std::shared_ptr<Mesh>& sharedMesh() const noexcept { return mesh_; }
  // A different mesh rebuilds the triangle tree; the same mesh refreshes it (see Refresh).
  void SetMesh(std::shared_ptr<Mesh> mesh);
  // Takes the mesh's current positions. With the same triangles as before the tree is refit
  // (cheap); otherwise it is rebuilt.
  void Refresh();
  // Rebuilds the tree from scratch (after a deformation so large that a refit tree got slow).
  void Rebuild();

  // Mesh-space box of the collider's copy of the positions.
  const Bounds& localBounds() const noexcept { return localBounds_; }
  std::size_t triangleCount() const noexcept { return indices_.size() / 3; }

  Bounds bounds() const override;
  // The point of the collider's oriented bounds nearest to `point` (an approximation: exact
  // for box-shaped meshes, and the lowest point below the mesh is on its bottom face).
  Vec3 ClosestPoint(Vec3 point) const override;
  // Exact against the triangles.
  bool OverlapsSphere(Vec3 center, float radius) const override;
  shapes::WorldShape worldShape() const override;

 protected:
  bool RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const override;

 private:
  void TakeMesh(bool allowRefit);

  std::shared_ptr<Mesh> mesh_;
  std::vector<Vec3> vertices_;
  std::vector<std::uint32_t> indices_;
  TriangleBvh bvh_;
  Bounds localBounds_;
};

}  // namespace cw
