#pragma once
// The confetti a bonus game plays when it is won.

namespace cw {

class GameObject;

// Shows `root` and plays every particle system under it; nothing without a root.
void PlayConfetti(GameObject* root);

}  // namespace cw
