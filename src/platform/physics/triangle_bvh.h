#pragma once
// An axis-aligned box tree over a triangle soup, in the mesh's own space: mesh colliders use it
// for ray casts and overlap tests.
//
// Build splits at the median centroid along the widest axis (leaves of at most four triangles).
// Refit keeps the tree's shape and only recomputes the boxes after the vertices moved; it is
// several times cheaper than a build and is what a deforming mesh wants every frame.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {

class TriangleBvh {
 public:
  struct Node {
    Vec3 min{0.0f};
    Vec3 max{0.0f};
    // Leaves: first triangle in order_ and count > 0. Inner nodes: count == 0, the left child
    // follows the node, `first` is the right child.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };

  // A hit in the ray's parameter (t along origin + t * direction; direction need not be unit).
  struct RayHit {
    float t = 0.0f;
    std::uint32_t triangle = 0;
    Vec3 faceNormal{0.0f, 1.0f, 0.0f};  // unnormalised cross(b - a, c - a)
  };

  // `indices` holds three per triangle, all below vertices.size().
  void Build(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);
  // Same vertices count and triangles as at Build, new positions.
  void Refit(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices);
  void Clear();

  bool empty() const noexcept { return nodes_.empty(); }
  std::size_t nodeCount() const noexcept { return nodes_.size(); }
  const Node& root() const { return nodes_.front(); }

  // Nearest triangle hit with t in [0, maxT]. frontOnly skips triangles seen from behind
  // (flipWinding turns which side is the front, for mirrored transforms).
  bool Raycast(std::span<const Vec3> vertices, std::span<const std::uint32_t> indices, Vec3 origin,
               Vec3 direction, float maxT, bool frontOnly, bool flipWinding, RayHit& hit) const;

  // Calls visit(triangle) for every triangle whose leaf box touches the box; stops when visit
  // returns true. Returns whether it stopped.
  template <class Visit>
  bool VisitOverlapping(Vec3 boxMin, Vec3 boxMax, Visit&& visit) const {
    if (nodes_.empty()) return false;
    std::uint32_t stack[64];
    int top = 0;
    stack[top++] = 0;
    while (top > 0) {
      const Node& n = nodes_[stack[--top]];
      if (n.min.x > boxMax.x || n.max.x < boxMin.x || n.min.y > boxMax.y || n.max.y < boxMin.y ||
          n.min.z > boxMax.z || n.max.z < boxMin.z) {
        continue;
      }
      if (n.count > 0) {
        for (std::uint32_t i = 0; i < n.count; ++i) {
          if (visit(order_[n.first + i])) return true;
        }
        continue;
      }
      const auto self = static_cast<std::uint32_t>(&n - nodes_.data());
      stack[top++] = n.first;
      stack[top++] = self + 1;
    }
    return false;
  }

 private:
  std::uint32_t BuildRange(std::uint32_t begin, std::uint32_t end, int depth);
  void FitLeaf(Node& node, std::span<const Vec3> vertices,
               std::span<const std::uint32_t> indices) const;

  std::vector<Node> nodes_;
  std::vector<std::uint32_t> order_;   // triangle indices, grouped by leaf
  std::vector<Vec3> centroids_;        // scratch for Build
  std::vector<Vec3> triMin_, triMax_;  // scratch for Build
};

}  // namespace cw
