/*
 * Indexes each vertex under every cell that the box around its path overlaps, then answers queries
 * by visiting the cells around a sphere. Build must run again when the paths change. Near shares
 * its stamps and result buffer between calls, so the returned list holds only until the next Near.
 */
#include "bonus/smoothing/vertex_grid.h"

#include <algorithm>
#include <cmath>

namespace cw {

std::size_t VertexGrid::KeyHash::operator()(const Key& k) const noexcept {
  return static_cast<std::size_t>(k.x) * 73856093u ^ static_cast<std::size_t>(k.y) * 19349663u ^
         static_cast<std::size_t>(k.z) * 83492791u;
}

VertexGrid::Key VertexGrid::CellOf(Vec3 p) const {
  // Floor keeps negative cells apart: with cells of 0.5, x = -0.2 falls in cell -1, where
  // truncation would give 0.
  return {static_cast<int>(std::floor(p.x / cell_)), static_cast<int>(std::floor(p.y / cell_)),
          static_cast<int>(std::floor(p.z / cell_))};
}

void VertexGrid::Build(const std::vector<Vec3>& from, const std::vector<Vec3>& to, float cellSize) {
  // The lower limit prevents a division by zero in CellOf.
  cell_ = std::max(cellSize, 1e-3f);
  cells_.clear();
  const std::size_t n = std::min(from.size(), to.size());
  stamp_.assign(n, 0);
  query_ = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The corners are sorted per axis, so the loops work whichever way the vertex moves.
    const Key a = CellOf(glm::min(from[i], to[i]));
    const Key b = CellOf(glm::max(from[i], to[i]));
    for (int x = a.x; x <= b.x; ++x) {
      for (int y = a.y; y <= b.y; ++y) {
        for (int z = a.z; z <= b.z; ++z) cells_[{x, y, z}].push_back(static_cast<std::uint32_t>(i));
      }
    }
  }
}

const std::vector<std::uint32_t>& VertexGrid::Near(Vec3 center, float radius) {
  found_.clear();
  // A vertex is taken when its stamp differs from the query number, which avoids clearing stamps
  // per call. When the counter wraps to 0 they are reset, or old stamps could match again.
  if (++query_ == 0) {
    std::fill(stamp_.begin(), stamp_.end(), 0u);
    query_ = 1;
  }
  const Key a = CellOf(center - Vec3(radius));
  const Key b = CellOf(center + Vec3(radius));
  for (int x = a.x; x <= b.x; ++x) {
    for (int y = a.y; y <= b.y; ++y) {
      for (int z = a.z; z <= b.z; ++z) {
        auto it = cells_.find({x, y, z});
        if (it == cells_.end()) continue;
        for (std::uint32_t i : it->second) {
          if (stamp_[i] == query_) continue;
          stamp_[i] = query_;
          found_.push_back(i);
        }
      }
    }
  }
  return found_;
}

}  // namespace cw
