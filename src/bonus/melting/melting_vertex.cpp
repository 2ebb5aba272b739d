/*
 * Holds one vertex's path through the keyframes and interpolates along it.
 */
#include "bonus/melting/melting_vertex.h"

#include <algorithm>
#include <cmath>

namespace cw {

// The spacing comes from the announced count, so as many points have to be added for ratio 1 to
// land on the last one.
MeltingVertex::MeltingVertex(int vertexIndex, int keyframes)
    : index(vertexIndex),
      _spaceBetweenPoints(keyframes > 1 ? 1.0f / static_cast<float>(keyframes - 1) : 1.0f) {
  _points.reserve(static_cast<std::size_t>(std::max(keyframes, 0)));
}

void MeltingVertex::AddPoints(const std::vector<Vec3>& points) {
  _points.insert(_points.end(), points.begin(), points.end());
}

Vec3 MeltingVertex::GetCurrentPosition(float ratio) const {
  if (_points.empty()) return Vec3(0.0f);
  const int last = static_cast<int>(_points.size()) - 1;
  if (last == 0) return _points.front();
  ratio = std::clamp(ratio, 0.0f, 1.0f);
  // With five points the spacing is 0.25: ratio 0.6 gives k = 2 and t = 0.4, between points 2 and
  // 3.
  const int k = static_cast<int>(std::floor(ratio / _spaceBetweenPoints));
  // Ratio 1 has no following point to blend with.
  if (k > last - 1) return _points[static_cast<std::size_t>(last)];
  const float t = std::clamp(
      (ratio - static_cast<float>(k) * _spaceBetweenPoints) / _spaceBetweenPoints, 0.0f, 1.0f);
  const Vec3& a = _points[static_cast<std::size_t>(k)];
  const Vec3& b = _points[static_cast<std::size_t>(k + 1)];
  return a + (b - a) * t;
}

}  // namespace cw
