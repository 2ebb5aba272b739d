#pragma once
// Tells whether a dragged object is still on screen, as the input manager's main camera sees it.
// Created on first use; the screen size is taken then.

#include "platform/base/mathf.h"

namespace cw::qel::movement {

class KeepObjectInScreenBounds {
 public:
  // Screen width and height in pixels.
  Vec2 screenBounds{0.0f};

  explicit KeepObjectInScreenBounds(Vec2 bounds) : screenBounds(bounds) {}

  // The shared instance, made with the current screen size the first time it is asked for.
  static KeepObjectInScreenBounds& Instance();

  // True when the point, projected by the input manager's main camera, lies within
  // 0..width and 0..height (edges included). False when there is no main camera.
  bool CheckIfTheObjectInScreenBounds(Vec3 worldPosition) const;
};

}  // namespace cw::qel::movement
