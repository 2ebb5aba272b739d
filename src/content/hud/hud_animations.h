#pragma once
// The HUD's animator controllers: the guide hand and its dotted trail, the
// star bar's stars and the attention wobble of locked options.

#include <memory>

#include "platform/anim/animator_controller.h"

namespace cw::content {

// On an object with a child "Pointer" (the hand image): a state per hand
// gesture ("HandUp", "HandTap", "HandTapandHold", ...) and "Hidden", which
// the trigger "Reset" goes back to.
std::shared_ptr<const AnimatorController> HandController();
// On the trail holder with children "Pointer" and "Dot0".."Dot4": the states
// "DotsHandSwipeLeft", "DotsHandSwipeRight", "DotsHandTap" and "Hidden" ("Reset").
std::shared_ptr<const AnimatorController> TrailController();
inline constexpr int kTrailDots = 5;
// On the star bar with children "Star1".."Star3" (each with a child "Fill"):
// "Empty", "ProgressBar1Star", "ProgressBar2star", "ProgressBar3star".
std::shared_ptr<const AnimatorController> StarBarController();
// A gentle looping wobble of the option itself ("Attention").
std::shared_ptr<const AnimatorController> AttentionController();

}  // namespace cw::content
