/*
 * Holds the fixed table of stands and the outline each shape is turned from. A table entry names a
 * shape, and that shape picks the profile, so entries can share an outline and differ in colour
 * and unlocking.
 */
#include "common/stand_kinds.h"

namespace cw::content {

const std::array<StandKind, 10>& StandKinds() {
  using S = StandKind::Shape;
  // The second five repeat the shapes of the first five in the same order. Left-out fields fall
  // back to day 1 and no ad lock, which is why Ruby spells out its day to reach the flag after it.
  static const std::array<StandKind, 10> kinds = {{
      {"Plate", {0.96f, 0.58f, 0.70f, 1}, S::FootedPlate},
      {"Tray", {0.50f, 0.82f, 0.68f, 1}, S::Tray},
      {"Pedestal", {0.45f, 0.70f, 0.93f, 1}, S::Pedestal},
      {"Dome", {0.70f, 0.58f, 0.90f, 1}, S::Dome},
      {"Coaster", {0.99f, 0.85f, 0.38f, 1}, S::Coaster},
      {"Saucer", {1.0f, 0.74f, 0.55f, 1}, S::FootedPlate, 2},
      {"Block", {0.70f, 0.50f, 0.38f, 1}, S::Tray, 3},
      {"Stone", {0.72f, 0.74f, 0.80f, 1}, S::Pedestal, 5},
      {"Ruby", {0.93f, 0.40f, 0.42f, 1}, S::Dome, 1, true},
      {"Pearl", {0.90f, 0.90f, 0.97f, 1}, S::Coaster, 7},
  }};
  return kinds;
}

// Each outline starts and ends on the axis, which closes the solid, and its top lies at y 0, so
// changing the shape does not move the surface a candle stands on.
std::vector<Vec2> StandProfile(StandKind::Shape shape) {
  switch (shape) {
    case StandKind::Shape::FootedPlate:
      return {{0, -0.45f},    {0.45f, -0.45f}, {0.45f, -0.3f}, {0.3f, -0.16f},
              {1.3f, -0.14f}, {1.36f, -0.06f}, {1.3f, 0},      {0, 0}};
    case StandKind::Shape::Tray:
      return {{0, -0.34f}, {0.95f, -0.34f}, {1.4f, 0}, {0, 0}};
    case StandKind::Shape::Pedestal:
      return {{0, -0.9f},      {0.75f, -0.9f}, {0.75f, -0.8f}, {0.18f, -0.72f},
              {0.18f, -0.22f}, {1.0f, -0.16f}, {1.0f, 0},      {0, 0}};
    case StandKind::Shape::Dome:
      return {{0, -0.95f}, {0.5f, -0.86f}, {0.9f, -0.6f}, {1.15f, -0.3f}, {1.25f, 0}, {0, 0}};
    case StandKind::Shape::Coaster:
      return {{0, -0.3f}, {1.25f, -0.3f}, {1.32f, -0.22f}, {1.32f, -0.06f}, {1.25f, 0}, {0, 0}};
  }
  return {};
}

}  // namespace cw::content
