#pragma once
// How a bend value follows the player's drag: it never moves away from its target and never
// steps past it; once it is within 70 % of the target (relative to the target) it is pulled
// in at 70 weight units per second; within 3 it counts as done.

namespace cw {

inline constexpr float kBendDoneDistance = 3.0f;
inline constexpr float kBendPullShare = 0.7f;
inline constexpr float kBendPullSpeed = 70.0f;

// `value` is the proposed value, `prevValue` the one accepted last frame; `deltaTime` drives
// the pull. A target of 0 or below has no pull (there is no share of it to measure).
float ClampCalculator(float prevValue, float ClampTo, float value, float deltaTime, bool& equale);

}  // namespace cw
