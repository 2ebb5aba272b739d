#pragma once
// A UI element with show and hide animations: the animation components on its
// object and on its active children play together.
//
//   float wait = element.Show();   // seconds until every show animation has ended
//   element.Hide();                // switched off once the hide animations have run
//
// All timing is on unscaled time, so elements animate while the game is paused.

#include "framework/ui/ui_element.h"
#include "platform/tween/tween.h"

namespace cw::qel::ui {

class AnimatedUIElement : public UIElement {
  CW_COMPONENT(AnimatedUIElement, "Qel_UISystem_AnimatedUIElement")

 public:
  AnimatedUIElement() = default;
  // A copy has no switch-off of the original's pending.
  AnimatedUIElement(const AnimatedUIElement& other) : UIElement(other), showing(other.showing) {}

  // Set by Show, cleared by Hide.
  bool showing = false;

  // Switches the object on and plays every activation animation; returns the
  // largest duration + activationDelay among them (0 without animations). Also
  // cancels a switch-off still pending from an earlier Hide. 0 when already showing.
  virtual float Show();
  // Plays every deactivation animation and switches the object off after the
  // largest duration among them; returns that delay. 0 when not showing.
  virtual float Hide();

 private:
  Tween pendingDeactivation_;
};

}  // namespace cw::qel::ui
