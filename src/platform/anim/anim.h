#pragma once
// Animation: clips authored in code (animation_clip.h), controllers of states, parameters and
// transitions shared by many animators (animator_controller.h), and the Animator component that
// plays them on an object (animator.h).

#include "platform/anim/animation_clip.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
