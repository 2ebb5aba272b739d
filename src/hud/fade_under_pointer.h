#pragma once
// A HUD card that makes way for the player's finger: while the pointer is held
// over it (or close by), it fades to a faint outline, so what the player drags
// in the world (the bottle, a wick) is never hidden behind it. It needs a
// CanvasGroup on its object (added when missing) and comes back when the
// finger leaves.

#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class CanvasGroup;

class FadeUnderPointer : public Component {
  CW_COMPONENT(FadeUnderPointer)

 public:
  float fadedAlpha = 0.2f;
  float marginPixels = 60.0f;  // the card's rect grown by this much on every side
  float secondsToFade = 0.15f;

  // True while the card is making way.
  bool makingWay() const noexcept { return makingWay_; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  bool PointerOverCard() const;

  Ref<CanvasGroup> group_;
  bool makingWay_ = false;
};

}  // namespace cw
