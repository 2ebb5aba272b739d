/*
 * Answers ray, nearest-point and overlap queries for box, sphere, capsule and mesh colliders in
 * world space. The transform is read inside each query, so a moved object needs no update here; a
 * mesh collider also keeps a copy of its mesh and a triangle tree, which must change together. A
 * ray goes through Collider::Raycast to the shape's own RaycastShape, and the caller's hit is
 * written only on success. The world shape is the common form that the trigger pass and several
 * nearest-point methods work from. Enabling, disabling and destroying a collider keep the physics
 * world's list in step.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/mesh/mesh.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace cw {

namespace {

// Column lengths give the stretch of each local axis. The sign is lost: a mirroring scale of -2
// reads as 2.
Vec3 ColumnScale(const Mat4& m) {
  return Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
}

// Scale changes the normal's length as well as its direction, hence the final normalise: with x
// scaled by 2, (1, 1, 0) becomes (0.5, 1, 0) first.
Vec3 NormalFromLocal(const Mat4& worldToLocal, Vec3 localNormal) {
  // Normals go through the inverse transpose of the local-to-world matrix.
  return Normalize(glm::transpose(glm::mat3(worldToLocal)) * localNormal);
}

// World oriented box of a local box under m.
shapes::WorldShape BoxShape(const Mat4& m, Vec3 localCenter, Vec3 localHalf) {
  shapes::WorldShape s;
  s.kind = shapes::WorldShape::Kind::Box;
  s.center = Vec3(m * Vec4(localCenter, 1.0f));
  for (int i = 0; i < 3; ++i) {
    const Vec3 col(m[i]);
    const float len = glm::length(col);
    // An axis scaled to nothing has no direction to normalise, so the matching unit axis stands
    // in. Its half size still shrinks with len, which leaves a flat box instead of a division by
    // zero.
    s.axis[i] = len > 1e-12f ? col / len : Vec3(i == 0, i == 1, i == 2);
    s.half[i] = localHalf[i] * len;
  }
  return s;
}

Vec3 Abs(Vec3 v) {
  return glm::abs(v);
}

// Local slab test of a ray (origin inside gives no hit). t is shared by both spaces.
bool RayLocalBox(Vec3 o, Vec3 d, Vec3 lo, Vec3 hi, float maxT, float& t, Vec3& localNormal) {
  // The comparisons are inclusive, so an origin exactly on a face counts as inside and gives no
  // hit.
  if (o.x >= lo.x && o.x <= hi.x && o.y >= lo.y && o.y <= hi.y && o.z >= lo.z && o.z <= hi.z) {
    return false;
  }
  // [enter, exit] is the stretch of the ray inside all slabs handled so far. Starting it at [0,
  // maxT] rejects boxes behind the origin or beyond the range through the same enter > exit test.
  float enter = 0.0f, exit = maxT;
  int axis = -1;
  float sign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab never crosses its faces: it misses if it starts outside,
    // otherwise the slab sets no limit. This also keeps the division below away from zero.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    const float inv = 1.0f / d[i];
    float t0 = (lo[i] - o[i]) * inv;
    float t1 = (hi[i] - o[i]) * inv;
    // A ray moving in the positive direction enters through the low face, whose normal is -1; the
    // swap marks the opposite case. With o.x = -3, d.x = 1 and a slab from -1 to 1, t0 = 2, t1 = 4
    // and the normal is -X.
    float s = -1.0f;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1.0f;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      sign = s;
    }
    exit = std::min(exit, t1);
    if (enter > exit) return false;
  }
  // No slab moved enter past 0, so there is no entry face; axis would also be an invalid index
  // below.
  if (axis < 0) return false;
  t = enter;
  localNormal = Vec3(0.0f);
  localNormal[axis] = sign;
  return true;
}

}  // namespace

// --- RaycastHit ---------------------------------------------------------------------------
Rigidbody* RaycastHit::rigidbody() const {
  return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
  return collider != nullptr ? &collider->transform() : nullptr;
}

// --- Collider -----------------------------------------------------------------------------
int Collider::layer() const noexcept {
  return gameObject().layer();
}

// Climbs from the collider's own object to the root and takes the first body that is active and
// enabled. A disabled body is passed over, so one further up can be the answer. The search runs on
// each call; nothing is cached.
Rigidbody* Collider::attachedRigidbody() const {
  for (const GameObject* go = &gameObject(); go != nullptr; go = go->parent()) {
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
      Component& c = go->componentAt(i);
      if (!c.isActiveAndEnabled()) continue;
      if (auto* body = dynamic_cast<Rigidbody*>(&c)) return body;
    }
  }
  return nullptr;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!IsAlive() || maxDistance < 0.0f) return false;
  RaycastHit h;
  if (!RaycastShape(ray.origin(), ray.direction(), maxDistance, h)) return false;
  // The shape tests fill in only geometry; the owner is added here. The cast is needed because the
  // query is const while the hit hands out a mutable pointer.
  h.collider = const_cast<Collider*>(this);
  hit = h;
  return true;
}

// Default test by nearest point, compared in squares to avoid a root. A centre inside the collider
// gives distance 0, and exact touching counts as overlap.
bool Collider::OverlapsSphere(Vec3 c, float radius) const {
  const Vec3 d = ClosestPoint(c) - c;
  return glm::dot(d, d) <= radius * radius;
}

void Collider::OnEnable() {
  World::Current().GetService<PhysicsWorld>().Register(*this);
}
// Leaves the collider's recorded trigger pairs alone; the next trigger pass no longer finds them
// and sends their exits. OnDestroy cannot wait for that, so Forget ends them at once.
void Collider::OnDisable() {
  World::Current().GetService<PhysicsWorld>().Unregister(*this);
}
void Collider::OnDestroy() {
  World::Current().GetService<PhysicsWorld>().Forget(*this);
}

// --- BoxCollider --------------------------------------------------------------------------
Bounds BoxCollider::bounds() const {
  // A negative size is treated as its absolute value here and in the other box methods, which
  // keeps min below max.
  Bounds local(center, Abs(size));
  return local.Transformed(transform().localToWorldMatrix());
}

shapes::WorldShape BoxCollider::worldShape() const {
  return BoxShape(transform().localToWorldMatrix(), center, Abs(size) * 0.5f);
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
  return shapes::ClosestOnBox(worldShape(), point);
}

bool BoxCollider::RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const {
  const Mat4 toLocal = transform().worldToLocalMatrix();
  const Vec3 o = Vec3(toLocal * Vec4(origin, 1.0f));
  // The direction keeps its transformed length. That makes t the same number in both spaces: under
  // a scale of 2, d is half as long, so a local distance of 1 is reached at t = 2, the world
  // distance.
  const Vec3 d = glm::mat3(toLocal) * dir;
  const Vec3 half = Abs(size) * 0.5f;
  float t = 0.0f;
  Vec3 n;
  if (!RayLocalBox(o, d, center - half, center + half, maxDistance, t, n)) return false;
  hit.distance = t;
  hit.point = origin + dir * t;
  hit.normal = NormalFromLocal(toLocal, n);
  return true;
}

// --- SphereCollider -----------------------------------------------------------------------
Vec3 SphereCollider::worldCenter() const {
  return transform().TransformPoint(center);
}

// Stays a true sphere under non-uniform scale: radius 0.5 with scale (1, 3, 2) gives 1.5.
float SphereCollider::worldRadius() const {
  const Vec3 s = ColumnScale(transform().localToWorldMatrix());
  return std::fabs(radius) * std::max(s.x, std::max(s.y, s.z));
}

Bounds SphereCollider::bounds() const {
  return Bounds(worldCenter(), Vec3(2.0f * worldRadius()));
}

shapes::WorldShape SphereCollider::worldShape() const {
  shapes::WorldShape s;
  // Equal end points make the sphere a capsule of zero length; the exact mesh test in the trigger
  // pass reads a as the centre.
  s.a = s.b = worldCenter();
  s.radius = worldRadius();
  return s;
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
  const Vec3 c = worldCenter();
  const float r = worldRadius();
  const Vec3 d = point - c;
  const float len = glm::length(d);
  // Besides answering for inside points, this guarantees len > 0 for the division below.
  if (len <= r) return point;
  return c + d * (r / len);
}

bool SphereCollider::RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const {
  const Vec3 c = worldCenter();
  float t = 0.0f;
  if (!shapes::RaySphere(origin, dir, c, worldRadius(), t) || t > maxDistance) return false;
  hit.distance = t;
  hit.point = origin + dir * t;
  hit.normal = Normalize(hit.point - c);
  return true;
}

// --- CapsuleCollider ----------------------------------------------------------------------
shapes::WorldShape CapsuleCollider::worldShape() const {
  const Mat4 m = transform().localToWorldMatrix();
  const Vec3 s = ColumnScale(m);
  // Out-of-range directions are clamped to a valid column: 5 acts as Z, -1 as X.
  const int axis = std::clamp(direction, 0, 2);
  float side = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) side = std::max(side, s[i]);
  }
  shapes::WorldShape shape;
  shape.radius = std::fabs(radius) * side;
  // The height includes the caps, so the half height cannot fall below the radius. At unit scale,
  // height 2 and radius 0.5 give a segment of 0.5 to each side of the centre; height 0.5 gives 0,
  // a sphere.
  const float halfHeight = std::max(std::fabs(height) * 0.5f * s[axis], shape.radius);
  const float segment = halfHeight - shape.radius;
  const Vec3 c = Vec3(m * Vec4(center, 1.0f));
  const Vec3 up = s[axis] > 1e-12f ? Vec3(m[axis]) / s[axis] : Vec3(0.0f);
  shape.a = c - up * segment;
  shape.b = c + up * segment;
  return shape;
}

Bounds CapsuleCollider::bounds() const {
  const shapes::WorldShape s = worldShape();
  Bounds b = Bounds::FromMinMax(glm::min(s.a, s.b), glm::max(s.a, s.b));
  b.Expand(2.0f * s.radius);
  return b;
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const {
  const shapes::WorldShape s = worldShape();
  const Vec3 onAxis = shapes::ClosestOnSegment(s.a, s.b, point);
  const Vec3 d = point - onAxis;
  const float len = glm::length(d);
  if (len <= s.radius) return point;
  return onAxis + d * (s.radius / len);
}

bool CapsuleCollider::RaycastShape(Vec3 origin, Vec3 dir, float maxDistance,
                                   RaycastHit& hit) const {
  const shapes::WorldShape s = worldShape();
  float t = 0.0f;
  Vec3 n;
  if (!shapes::RayCapsule(origin, dir, s.a, s.b, s.radius, t, n) || t > maxDistance) return false;
  hit.distance = t;
  hit.point = origin + dir * t;
  hit.normal = n;
  return true;
}

// --- MeshCollider -------------------------------------------------------------------------
void MeshCollider::SetMesh(std::shared_ptr<Mesh> mesh) {
  // Compared before the move replaces mesh_. Only the identical mesh object may be refit; another
  // one is rebuilt even when its triangles match.
  const bool same = mesh == mesh_;
  mesh_ = std::move(mesh);
  TakeMesh(same);
}

void MeshCollider::Refresh() {
  TakeMesh(true);
}
void MeshCollider::Rebuild() {
  TakeMesh(false);
}

// Brings the vertex copy, index copy, tree and local bounds up to date as one step. Queries use
// the copied arrays together with the tree, so none of them may be changed alone.
void MeshCollider::TakeMesh(bool allowRefit) {
  if (mesh_ == nullptr) {
    vertices_.clear();
    indices_.clear();
    bvh_.Clear();
    localBounds_ = Bounds();
    return;
  }
  const auto& v = mesh_->vertices();
  const auto& idx = mesh_->triangles();
  // A refit keeps the tree's grouping of triangles, so it needs identical indices. The size checks
  // come first so that memcmp stays within both arrays, and an equal vertex count keeps the
  // indices already checked in range.
  const bool sameTopology =
      allowRefit && !bvh_.empty() && v.size() == vertices_.size() &&
      idx.size() == indices_.size() &&
      std::memcmp(idx.data(), indices_.data(), idx.size() * sizeof(std::uint32_t)) == 0;
  vertices_.assign(v.begin(), v.end());
  if (sameTopology) {
    bvh_.Refit(vertices_, indices_);
  } else {
    indices_.assign(idx.begin(), idx.end());
    // The mesh checks its indices against its vertex count; drop anything that still fails.
    const std::size_t whole = indices_.size() - indices_.size() % 3;
    indices_.resize(whole);
    const bool valid = std::all_of(indices_.begin(), indices_.end(),
                                   [&](std::uint32_t i) { return i < vertices_.size(); });
    // One index out of range empties the whole list, leaving a collider without triangles.
    if (!valid) indices_.clear();
    bvh_.Build(vertices_, indices_);
  }
  if (bvh_.empty()) {
    localBounds_ = Bounds();
  } else {
    localBounds_ = Bounds::FromMinMax(bvh_.root().min, bvh_.root().max);
  }
}

Bounds MeshCollider::bounds() const {
  return localBounds_.Transformed(transform().localToWorldMatrix());
}

shapes::WorldShape MeshCollider::worldShape() const {
  return BoxShape(transform().localToWorldMatrix(), localBounds_.center, localBounds_.extents);
}

Vec3 MeshCollider::ClosestPoint(Vec3 point) const {
  return shapes::ClosestOnBox(worldShape(), point);
}

bool MeshCollider::OverlapsSphere(Vec3 c, float radius) const {
  if (bvh_.empty()) return false;
  const Mat4 m = transform().localToWorldMatrix();
  // The sphere's world box, taken into mesh space, only selects candidate triangles from the tree.
  // The distance is then measured in world space, because under non-uniform scale the sphere would
  // be an ellipsoid in mesh space.
  const Bounds local = Bounds(c, Vec3(2.0f * radius)).Transformed(glm::inverse(m));
  const float r2 = radius * radius;
  return bvh_.VisitOverlapping(local.min(), local.max(), [&](std::uint32_t tri) {
    const Vec3 a = Vec3(m * Vec4(vertices_[indices_[tri * 3]], 1.0f));
    const Vec3 b = Vec3(m * Vec4(vertices_[indices_[tri * 3 + 1]], 1.0f));
    const Vec3 cc = Vec3(m * Vec4(vertices_[indices_[tri * 3 + 2]], 1.0f));
    const Vec3 d = shapes::ClosestOnTriangle(c, a, b, cc) - c;
    return glm::dot(d, d) <= r2;
  });
}

bool MeshCollider::RaycastShape(Vec3 origin, Vec3 dir, float maxDistance, RaycastHit& hit) const {
  if (bvh_.empty()) return false;
  const Mat4 m = transform().localToWorldMatrix();
  const Mat4 toLocal = glm::inverse(m);
  const Vec3 o = Vec3(toLocal * Vec4(origin, 1.0f));
  // Not normalised, so h.t is already the world distance, as in the box test.
  const Vec3 d = glm::mat3(toLocal) * dir;
  // Facing is judged in mesh space, where the outside is known even under a mirroring scale.
  TriangleBvh::RayHit h;
  if (!bvh_.Raycast(vertices_, indices_, o, d, maxDistance, true, false, h)) return false;
  hit.distance = h.t;
  hit.point = origin + dir * h.t;
  hit.normal = NormalFromLocal(toLocal, h.faceNormal);
  hit.triangleIndex = static_cast<int>(h.triangle);
  return true;
}

CW_REGISTER_COMPONENT(BoxCollider);
CW_REGISTER_COMPONENT(SphereCollider);
CW_REGISTER_COMPONENT(CapsuleCollider);
CW_REGISTER_COMPONENT(MeshCollider);

}  // namespace cw
