#pragma once
// A one-shot burst of bright confetti: spinning paper bits thrown up and out, falling back
// under gravity. Played when a candle is finished or a level is won.

#include "platform/core/scene.h"
#include "platform/fx/effects.h"

namespace cw::content {

// Seconds from the burst until the last bit is gone (the copy can be destroyed then).
inline constexpr float kConfettiSeconds = 3.0f;

// Puts the confetti on `root`: a warm system there and a cool one on a child "ConfettiCool",
// played with it. Returns the warm one; it bursts when played (on its first frame unless
// playOnAwake is cleared).
ParticleSystem& AddConfettiBurst(GameObject& root);

// The template "ConfettiBurst", for InstantiateAndDestroyAfter(ConfettiBurst(), where,
// kConfettiSeconds) (platform/core/destroy_after.h).
const Template& ConfettiBurst();

// The VIP squid level's confetti: the same burst in that game's pink and teal, with white.
ParticleSystem& AddSquidConfettiBurst(GameObject& root);
// The template "ConfettiBlastSquidGame", placed where a level's own confetti was.
const Template& SquidConfettiBurst();

}  // namespace cw::content
