#pragma once
// The soft candles of the hot-water levels: fluted, slightly twisted columns with blend
// shapes that bend them (by height band, to the left or right), twist them or squash them.

#include <memory>
#include <vector>

#include "platform/mesh/mesh.h"

namespace cw::content {

inline constexpr float kSoftCandleHeight = 3.0f;
inline constexpr float kSoftCandleRadius = 0.42f;

// One blend shape of a soft candle. A bend moves the candle sideways from `from` (share of
// the height) upwards, curving in until `to` and leaning on above it; `side` is -1 (left on
// screen) or +1 (right). A twist turns the flutes round the axis; a squash shortens and
// widens it.
struct SoftShape {
  enum class Kind { Bend, Twist, Squash, Stretch, Wave };
  Kind kind = Kind::Bend;
  float from = 0.0f;
  float to = 1.0f;
  float side = -1.0f;
  float amount = 1.0f;
};

// A soft candle with these shapes, in order (shape i has blend index i).
std::shared_ptr<Mesh> SoftCandleMesh(const std::vector<SoftShape>& shapes,
                                     float radius = kSoftCandleRadius,
                                     float height = kSoftCandleHeight, int flutes = 6);

}  // namespace cw::content
