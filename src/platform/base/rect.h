#pragma once
// An axis-aligned rectangle: x, y is the minimum corner (bottom-left with the
// engine's y-up coordinates), width and height its size.

#include <algorithm>

#include "platform/base/mathf.h"

namespace cw {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x0, float y0, float w, float h) : x(x0), y(y0), width(w), height(h) {}
  static Rect MinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // The point at normalised coordinates inside the rect (0,0 = min corner, 1,1 = max corner).
  Vec2 PointAt(Vec2 normalized) const {
    return {x + width * normalized.x, y + height * normalized.y};
  }
  bool empty() const { return width <= 0.0f || height <= 0.0f; }

  // Edges count as inside.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= xMax() && p.y <= yMax(); }
  bool Overlaps(const Rect& o) const {
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  // Overlap of the two rects; zero size when they do not overlap.
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x);
    const float y0 = std::max(y, o.y);
    const float x1 = std::min(xMax(), o.xMax());
    const float y1 = std::min(yMax(), o.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
    return {x0, y0, x1 - x0, y1 - y0};
  }

  friend bool operator==(const Rect& a, const Rect& b) = default;
};

}  // namespace cw
