#pragma once
// The firework a course level's player picks at the finish: built at the finish's fire spot,
// its first effect played, with the confetti sound.

namespace cw {

class GameObject;
class Template;

// `fireSpot` may be gone and `firework` empty: then only what is there goes off.
void SetOffCourseFirework(GameObject* fireSpot, const Template* firework);

}  // namespace cw
