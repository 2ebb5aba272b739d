#pragma once
// The one photo of a won level for the photo wall: taken from the level's end-of-level
// photo view when it has one, labelled with the kind's name and shape.

#include "platform/core/ref.h"

namespace cw {

class EndLevelRenderCamera;
class GameObject;
class LevelData;

class WinPhoto {
 public:
  // The photo view of the running level: under `levelObject` when the controller made the
  // level, else anywhere in the loaded scenes (a level in its own scene).
  static EndLevelRenderCamera* ViewOf(GameObject* levelObject);

  // Takes the photo once; false (logged) when none was taken. The win goes on either way.
  bool Take(const LevelData& level, GameObject* levelObject);
  bool taken() const noexcept { return taken_; }

 private:
  bool taken_ = false;
};

}  // namespace cw
