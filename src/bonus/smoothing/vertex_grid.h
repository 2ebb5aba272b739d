#pragma once
// A uniform grid over the paths of vertices that each move along a straight
// segment (from where they start to their target), so the vertices near a point
// are found without scanning the whole mesh.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/mathf.h"

namespace cw {

class VertexGrid {
 public:
  // Every vertex i lies on the segment from[i]..to[i] for the grid's life.
  void Build(const std::vector<Vec3>& from, const std::vector<Vec3>& to, float cellSize);
  // The vertices whose segment passes within the cells touched by the sphere (a superset of
  // those within `radius` of `center`), each once.
  const std::vector<std::uint32_t>& Near(Vec3 center, float radius);

 private:
  struct Key {
    int x, y, z;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept;
  };
  Key CellOf(Vec3 p) const;

  float cell_ = 1.0f;
  std::unordered_map<Key, std::vector<std::uint32_t>, KeyHash> cells_;
  std::vector<std::uint32_t> stamp_;
  std::uint32_t query_ = 0;
  std::vector<std::uint32_t> found_;
};

}  // namespace cw
