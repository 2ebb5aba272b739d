#pragma once
// The HUD's progress bar with a percentage label: the fill image slides in from
// the left of its frame (a mask on the frame hides what is outside).

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"

namespace cw {

struct RoundBarData {
  static constexpr float MaxValue = 1.0f;
  float MaxValueOfTime = 1.0f;
  // The hidden part of the width.
  float CurrentValue = 0.0f;
  float width = 0.0f;
  bool flip = false;
};

class RoundBarControl : public Component {
  CW_COMPONENT(RoundBarControl)

 public:
  RoundBarControl() = default;
  RoundBarControl(const RoundBarControl&) = default;

  Ref<RectTransform> FullBarImage;
  Ref<RectTransform> BarImage;
  Ref<Text> text;
  Ref<GameObject> RoundBar;
  RoundBarData data;
  float time = 0.0f;

  // Empties the bar; a maximum of 0 or less leaves it without travel.
  virtual void InitTheBar(float MaxValue, bool flip);
  virtual void SetCurrentTime(float t);

  // The label for a value: whole percent, halves away from zero.
  static std::string Label(float t);

 protected:
  void Start() override;
};

}  // namespace cw
