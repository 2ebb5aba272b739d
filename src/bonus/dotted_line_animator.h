#pragma once
// The blinking guide line of the bonus games: blinks to green and back a few
// times, then may fade out.

#include <functional>
#include <memory>
#include <string>

#include "platform/base/ease.h"
#include "platform/base/mathf.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class Renderer;

class DottedLineAnimator : public Component {
  CW_COMPONENT(DottedLineAnimator)

 public:
  DottedLineAnimator() = default;
  DottedLineAnimator(const DottedLineAnimator&) = default;

  Ref<Renderer> meshRenderer;
  Ease ease = Ease::InOutSine;
  Color blinkColor{0.0f, 1.0f, 0.0f, 1.0f};
  float blinkDuration = 0.5f;
  float waitTime = 0.3f;
  float blinkTimeScale = 1.0f;
  std::string colorProperty = "_Color";

  // Blinks max(1, numOfBlinks) times, fades out when asked, then runs endAction.
  void MakeBlinkAnim(int numOfBlinks, std::function<void()> endAction, bool fadeAfter);
  void SetColor(Color color, float duration);
  void Fade(float target, float duration);
  Color startColor() const noexcept { return _startColor; }

 protected:
  void Awake() override;

 private:
  Routine Blink(int numOfBlinks, std::function<void()> endAction, bool fadeAfter);

  Color _startColor{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace cw
