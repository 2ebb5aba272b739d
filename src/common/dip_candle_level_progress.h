#pragma once
// The distance meter of a course: how far the player has come from its start towards the
// finish line, 0..1.

#include "platform/core/object.h"

namespace cw {

class DipCandleLevelProgress : public Component {
  CW_COMPONENT(DipCandleLevelProgress)

 public:
  DipCandleLevelProgress() = default;
  DipCandleLevelProgress(const DipCandleLevelProgress&) = default;

  Ref<GameObject> FinishLine;
  Ref<GameObject> player;
  float startPos = 0.0f;
  float totalDistance = 0.0f;

  void Init(GameObject& playerObject, GameObject& finishLine);
  // Measures again from the objects already set.
  void Init();
  // 0 at the start, 1 at the finish line; 1 for a course whose finish is at its start.
  float getProgress() const;
  // True while the player has not passed the finish line (keep playing).
  bool shouldEndGame(const GameObject& playerObject) const;
};

}  // namespace cw
