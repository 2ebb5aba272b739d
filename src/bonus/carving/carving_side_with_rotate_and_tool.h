#pragma once
// A knife side that first turns the candle to show this side to the player.

#include "bonus/carving/carving_side_processor_with_tool.h"

namespace cw {

class CarvingSideWithRotateAndTool : public CarvingSideProcessorWithTool {
  CW_COMPONENT(CarvingSideWithRotateAndTool)

 public:
  CarvingSideWithRotateAndTool() = default;
  CarvingSideWithRotateAndTool(const CarvingSideWithRotateAndTool&) = default;

  Ref<GameObject> candle;
  float targetRotation = 0.0f;  // yaw in degrees

  float Initialize() override;
};

}  // namespace cw
