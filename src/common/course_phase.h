#pragma once
// Where a course level is (the levels that run by themselves over a course in their own
// scene and end on the firework choice): set-up, waiting for the first touch, on the course,
// flying to its spot, choosing a firework, won.

namespace cw {

enum class CoursePhase { Setup, Instruction, Playing, Flying, Firework, Won };

}  // namespace cw
