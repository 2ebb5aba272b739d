#pragma once
// One vertex of the melting candle: where it sits in every keyframe shape and
// how far through them it has melted.

#include <vector>

#include "platform/base/mathf.h"

namespace cw {

class MeltingVertex {
 public:
  MeltingVertex(int vertexIndex, int keyframes);

  int index = 0;
  float currentRatio = 0.0f;  // 0 intact .. 1 fully melted

  void AddPoints(const std::vector<Vec3>& points);
  void AddPoint(Vec3 point) { _points.push_back(point); }
  // The position at `ratio` along the keyframes (linear between two neighbours).
  Vec3 GetCurrentPosition(float ratio) const;
  float SpaceBetweenPoints() const noexcept { return _spaceBetweenPoints; }
  const std::vector<Vec3>& points() const noexcept { return _points; }

 private:
  std::vector<Vec3> _points;
  float _spaceBetweenPoints = 1.0f;
};

}  // namespace cw
