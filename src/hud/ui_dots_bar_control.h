#pragma once
// A row of dots, one per step of the level: the current step half filled,
// finished steps filled.

#include <vector>

#include "hud/ui_dots_bar_element.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"

namespace cw {

class UiDotsBarControl : public Component {
  CW_COMPONENT(UiDotsBarControl)

 public:
  enum class UiDotBarStep { InProgress = 0, Finish = 1 };

  UiDotsBarControl() = default;
  UiDotsBarControl(const UiDotsBarControl& other)
      : Component(other), DotTemplate(other.DotTemplate) {}

  Ref<GameObject> DotsHolder;
  // The dot (a UiDotsBarElement); not owned.
  const Template* DotTemplate = nullptr;
  std::vector<Ref<UiDotsBarElement>> uiDotsBarElements;
  int index = 0;

  // Appends n dots (the existing ones stay).
  virtual void InitTheDotsBar(int n);
  // Past the last dot: an error is logged and nothing changes.
  void SetStep(UiDotBarStep step);
  // Fills the first k dots (does not move the current dot).
  virtual void SetTheCurrentStep(int k);

  int dotCount() const { return static_cast<int>(uiDotsBarElements.size()); }
};

}  // namespace cw
