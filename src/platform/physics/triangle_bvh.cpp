/*
 * Builds a box tree over triangles, refits it to moved vertices and casts rays through it.
 * BuildRange partitions order_ in place and appends nodes depth first, so a left child directly
 * follows its parent and only the right child's index is stored; Refit and Raycast both depend on
 * that layout. The tree keeps triangle numbers but no vertices, so callers must pass matching
 * vertex and index arrays to each call.
 */
#include "platform/physics/triangle_bvh.h"

#include <algorithm>
#include <cmath>

namespace cw {

namespace {
constexpr std::uint32_t kLeafSize = 4;

void TriangleBox(std::span<const Vec3> v, std::span<const std::uint32_t> idx, std::uint32_t tri,
                 Vec3& lo, Vec3& hi) {
  const Vec3& a = v[idx[tri * 3]];
  const Vec3& b = v[idx[tri * 3 + 1]];
  const Vec3& c = v[idx[tri * 3 + 2]];
  lo = glm::min(a, glm::min(b, c));
  hi = glm::max(a, glm::max(b, c));
}

// Slab test; true when the box is entered before `best`. tNear gets the entry parameter.
inline bool HitsBox(const TriangleBvh::Node& n, Vec3 origin, Vec3 invDir, float best,
                    float& tNear) {
  const Vec3 t0 = (n.min - origin) * invDir;
  const Vec3 t1 = (n.max - origin) * invDir;
  const Vec3 lo = glm::min(t0, t1);
  const Vec3 hi = glm::max(t0, t1);
  // The floor of 0 makes a ray that starts inside the box enter at 0, and rejects boxes wholly
  // behind the origin.
  const float enter = std::max(std::max(lo.x, lo.y), std::max(lo.z, 0.0f));
  // Capping at best prunes boxes beyond the nearest hit: a box spanning 2 to 4 with best at 1.5
  // gives 2 <= 1.5, a miss.
  const float exit = std::min(std::min(hi.x, hi.y), std::min(hi.z, best));
  tNear = enter;
  return enter <= exit;
}
}  // namespace

void TriangleBvh::Clear() {
  nodes_.clear();
  order_.clear();
}

void TriangleBvh::Build(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
  Clear();
  // One or two leftover indices are ignored; without a full triangle the tree stays empty.
  const auto triCount = static_cast<std::uint32_t>(indices.size() / 3);
  if (triCount == 0) return;
  order_.resize(triCount);
  centroids_.resize(triCount);
  triMin_.resize(triCount);
  triMax_.resize(triCount);
  for (std::uint32_t t = 0; t < triCount; ++t) {
    order_[t] = t;
    TriangleBox(vertices, indices, t, triMin_[t], triMax_[t]);
    centroids_[t] = (triMin_[t] + triMax_[t]) * 0.5f;
    // Sorting needs ordered keys: a triangle with a non-finite corner sorts as if at the origin.
    for (int i = 0; i < 3; ++i) {
      if (!std::isfinite(centroids_[t][i])) centroids_[t][i] = 0.0f;
    }
  }
  // An estimate, not a bound: 100 triangles reserve 52 nodes but split into 32 leaves, 63 nodes in
  // all.
  nodes_.reserve(2 * triCount / kLeafSize + 2);
  BuildRange(0, triCount, 0);
}

// Nodes are reached through index rather than a held reference, because the recursive calls append
// to nodes_ and may reallocate it.
std::uint32_t TriangleBvh::BuildRange(std::uint32_t begin, std::uint32_t end, int depth) {
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.emplace_back();
  Vec3 lo(kInfinity), hi(-kInfinity), cLo(kInfinity), cHi(-kInfinity);
  for (std::uint32_t i = begin; i < end; ++i) {
    const std::uint32_t t = order_[i];
    lo = glm::min(lo, triMin_[t]);
    hi = glm::max(hi, triMax_[t]);
    cLo = glm::min(cLo, centroids_[t]);
    cHi = glm::max(cHi, centroids_[t]);
  }
  nodes_[index].min = lo;
  nodes_[index].max = hi;
  // The depth cap also bounds the fixed 64-entry stacks of the traversals, where each level leaves
  // at most one extra entry waiting.
  if (end - begin <= kLeafSize || depth >= 48) {
    nodes_[index].first = begin;
    nodes_[index].count = end - begin;
    return index;
  }
  const Vec3 extent = cHi - cLo;
  int axis = 0;
  if (extent.y > extent.x) axis = 1;
  if (extent.z > extent[axis]) axis = 2;
  const std::uint32_t mid = begin + (end - begin) / 2;
  // Splitting by count rather than position means that even identical centroids divide evenly: 9
  // triangles become 4 and 5. A full sort is not needed, only the smaller keys before mid.
  std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end,
                   [this, axis](std::uint32_t a, std::uint32_t b) {
                     return centroids_[a][axis] < centroids_[b][axis];
                   });
  // The left half must be built first, so that its root lands at index + 1; that is why its return
  // value can be dropped.
  BuildRange(begin, mid, depth + 1);
  const std::uint32_t right = BuildRange(mid, end, depth + 1);
  nodes_[index].first = right;
  nodes_[index].count = 0;
  return index;
}

void TriangleBvh::FitLeaf(Node& node, std::span<const Vec3> vertices,
                          std::span<const std::uint32_t> indices) const {
  Vec3 lo(kInfinity), hi(-kInfinity);
  for (std::uint32_t i = 0; i < node.count; ++i) {
    Vec3 a, b;
    TriangleBox(vertices, indices, order_[node.first + i], a, b);
    lo = glm::min(lo, a);
    hi = glm::max(hi, b);
  }
  node.min = lo;
  node.max = hi;
}

// Triangles stay in the leaves chosen by Build. After large movement the boxes may overlap more,
// which costs speed but not correct results.
void TriangleBvh::Refit(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices) {
  // Children always come after their parent, so a backwards pass sees children first.
  for (std::size_t i = nodes_.size(); i-- > 0;) {
    Node& n = nodes_[i];
    if (n.count > 0) {
      FitLeaf(n, vertices, indices);
    } else {
      const Node& l = nodes_[i + 1];
      const Node& r = nodes_[n.first];
      n.min = glm::min(l.min, r.min);
      n.max = glm::max(l.max, r.max);
    }
  }
}

bool TriangleBvh::Raycast(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices,
                          Vec3 origin, Vec3 direction, float maxT, bool frontOnly, bool flipWinding,
                          RayHit& hit) const {
  if (nodes_.empty()) return false;
  // A huge finite inverse for axis-parallel rays: 0 * inf would give NaN on box faces.
  Vec3 invDir;
  for (int i = 0; i < 3; ++i) {
    invDir[i] =
        std::fabs(direction[i]) > 1e-30f ? 1.0f / direction[i] : std::copysign(1e30f, direction[i]);
  }
  float best = maxT;
  bool found = false;
  std::uint32_t stack[64];
  int top = 0;
  float tNear = 0.0f;
  if (!HitsBox(nodes_[0], origin, invDir, best, tNear)) return false;
  stack[top++] = 0;
  while (top > 0) {
    const std::uint32_t ni = stack[--top];
    const Node& n = nodes_[ni];
    // Tested again because best may have shrunk since this node was pushed.
    if (!HitsBox(n, origin, invDir, best, tNear)) continue;
    if (n.count == 0) {
      const std::uint32_t l = ni + 1;
      const std::uint32_t r = n.first;
      float tl = 0.0f, tr = 0.0f;
      const bool hl = HitsBox(nodes_[l], origin, invDir, best, tl);
      const bool hr = HitsBox(nodes_[r], origin, invDir, best, tr);
      // Push the far child first so the near one is visited first.
      if (hl && hr) {
        if (tl <= tr) {
          stack[top++] = r;
          stack[top++] = l;
        } else {
          stack[top++] = l;
          stack[top++] = r;
        }
      } else if (hl) {
        stack[top++] = l;
      } else if (hr) {
        stack[top++] = r;
      }
      continue;
    }
    for (std::uint32_t i = 0; i < n.count; ++i) {
      const std::uint32_t tri = order_[n.first + i];
      const Vec3& a = vertices[indices[tri * 3]];
      const Vec3& b = vertices[indices[tri * 3 + 1]];
      const Vec3& c = vertices[indices[tri * 3 + 2]];
      // Moller-Trumbore.
      const Vec3 e1 = b - a;
      const Vec3 e2 = c - a;
      const Vec3 p = glm::cross(direction, e2);
      const float det = glm::dot(e1, p);
      // det > 0: the ray meets the front face (counter-clockwise seen from outside).
      const float facing = flipWinding ? -det : det;
      // Uses the signed determinant, so it drops back faces and edge-on triangles alike. The next
      // check is still needed for two-sided casts, where a near-zero det would spoil the division.
      if (frontOnly && facing <= 0.0f) continue;
      if (std::fabs(det) < 1e-12f) continue;
      const float inv = 1.0f / det;
      const Vec3 s = origin - a;
      // u and v weigh b and c. For a = (0,0,0), b = (1,0,0), c = (0,1,0) and a ray from
      // (0.25,0.25,1) along (0,0,-1), det is 1, u and v are 0.25 and t is 1.
      const float u = glm::dot(s, p) * inv;
      // A little slack so rays through shared edges and vertices are not lost to rounding.
      constexpr float kSlack = 1e-6f;
      if (u < -kSlack || u > 1.0f + kSlack) continue;
      const Vec3 q = glm::cross(s, e1);
      const float v = glm::dot(direction, q) * inv;
      if (v < -kSlack || u + v > 1.0f + kSlack) continue;
      const float t = glm::dot(e2, q) * inv;
      // A hit exactly at maxT is accepted, and of two equal hits the later one visited wins.
      if (t < 0.0f || t > best) continue;
      best = t;
      found = true;
      hit.t = t;
      hit.triangle = tri;
      // Follows the stored winding even when flipWinding is set, and is left unnormalised. Without
      // any hit, the caller's hit is untouched.
      hit.faceNormal = glm::cross(e1, e2);
    }
  }
  return found;
}

}  // namespace cw
