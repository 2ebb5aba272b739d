#pragma once
// The root of an authored dip course: where it ends, where the finished candle is shown and
// the camera that shows it. Its first child holds the pools, in course order.

#include <string>
#include <vector>

#include "platform/core/object.h"

namespace cw {

class DipCandleLevelBase : public Component {
  CW_COMPONENT(DipCandleLevelBase)

 public:
  DipCandleLevelBase() = default;
  DipCandleLevelBase(const DipCandleLevelBase&) = default;

  Ref<GameObject> FinishLine;
  Ref<GameObject> EndLevelCameraPos;
  std::vector<Ref<GameObject>> CandlePos;
  // The course colours, start to finish (the scene's gradient takes them).
  std::vector<Color> gradient;

  // What is wrong with the course, one line each; empty when it can be played: at least one
  // pool, a finish line after the last pool, a presentation spot.
  std::vector<std::string> Validate() const;
  // The pools' holder (the first child), or nullptr.
  Transform* PoolHolder() const;
};

}  // namespace cw
