#pragma once
// A side carved with the knife: the knife travels from the side's start point to
// its end point with the progress, and slides back when the finger is lifted
// (the carved progress stays).

#include "bonus/carving/carving_side_processor.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"

namespace cw {

class CarvingSideProcessorWithTool : public CarvingSideProcessor {
  CW_COMPONENT(CarvingSideProcessorWithTool)

 public:
  CarvingSideProcessorWithTool() = default;
  CarvingSideProcessorWithTool(const CarvingSideProcessorWithTool&) = default;

  Ref<GameObject> tool;
  Ref<GameObject> toolStartPosition;
  Ref<GameObject> toolEndPosition;

  float Initialize() override;
  void OnTapUp() override;
  Vec3 GetKnifePosition(float ratio) const;
  void SetKnifeToPosition(float ratio);
  bool hasTool() const noexcept override { return true; }

 protected:
  void PlayFrame() override;
  // Brings the knife to the start point; the seconds that takes (0 when it is there).
  float BringToolToStart();
};

}  // namespace cw
