#pragma once
// Tells whether a dragged object is still on screen, as the input manager's main camera sees it.
// Created on first use; the screen size is taken then.

#include "platform/base/mathf.h"

namespace cw::qel::movement {

class KeepObjectInScreenBounds {
 public:
  // Screen width and height in pixels when the instance was made (the test itself reads the
  // current size, so a resized window is measured right).
  Vec2 screenBounds{0.0f};

  explicit KeepObjectInScreenBounds(Vec2 bounds) : screenBounds(bounds) {}

  // The shared instance, made with the current screen size the first time it is asked for.
  static KeepObjectInScreenBounds& Instance();

  // True when the point lies in front of the input manager's main camera and projects within
  // 0..width and 0..height of the current screen (edges included). False when there is no
  // main camera.
  bool CheckIfTheObjectInScreenBounds(Vec3 worldPosition) const;
};

}  // namespace cw::qel::movement
