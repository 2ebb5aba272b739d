#pragma once
// Animation: clips authored in code (animation_clip.h), controllers of states, parameters and
// transitions shared by many animators (animator_controller.h), and the Animator component that
// plays them on an object (animator.h).

#include "platform/animation_clip.h"
#include "platform/animator.h"
#include "platform/animator_controller.h"
