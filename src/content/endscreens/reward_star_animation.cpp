/*
 * Builds the animator for the reward screen's star row, one clip per star count, so that a single
 * state name plays the whole sequence. One function gives the landing times for both scale keys
 * and events, which keeps them together.
 */
#include "content/endscreens/reward_star_animation.h"

#include <string>
#include <utility>
#include <vector>

#include "meta/endscreens/ui_end_level_animation_control.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "platform/anim/animation_clip.h"

namespace cw::content {
namespace {

constexpr float kFirstStart = 0.15f;
// Equals kRise + kSettle, so each star starts to rise just as the one before has settled.
constexpr float kBetweenStars = 0.3f;
constexpr float kRise = 0.18f;    // from nothing to the overshoot
constexpr float kSettle = 0.12f;  // from the overshoot back to size

AnimationCurve Keys(std::vector<std::pair<float, float>> keys) {
  std::vector<Keyframe> frames;
  for (auto [t, v] : keys) frames.push_back(Keyframe{t, v, 0.0f, 0.0f});
  return AnimationCurve(std::move(frames));
}

std::shared_ptr<AnimationClip> StarsClip(int stars) {
  // Landings fall at 0.33, 0.63 and 0.93, so three stars give 0.93 + 0.12 + 0.1 = 1.15, a short
  // rest after the last settles.
  const float length = RewardStarLanding(stars - 1) + kSettle + 0.1f;
  auto clip = AnimationClip::Create(UIEndLevelPerType::StarsStateName(stars), length, false);
  for (int i = 0; i < stars; ++i) {
    const float land = RewardStarLanding(i);
    const float start = land - kRise;
    const AnimationCurve scale =
        Keys({{0.0f, 0.0f}, {start, 0.0f}, {land, 1.3f}, {land + kSettle, 1.0f}});
    clip->SetLocalScale("Star" + std::to_string(i), scale, scale, Keys({{0.0f, 1.0f}}));
    clip->AddEvent(AnimationEvent{land, std::string(UiEndLevelAnimationControl::kVibEvent)});
  }
  return clip;
}

}  // namespace

float RewardStarLanding(int i) {
  return kFirstStart + kRise + kBetweenStars * static_cast<float>(i);
}

std::shared_ptr<const AnimatorController> RewardStarController() {
  // Built on the first call and shared by later ones.
  static const auto controller = [] {
    AnimatorControllerBuilder b("RewardStars");
    // Nothing moves until a count is played.
    b.State("Idle", AnimationClip::Create("Idle", 0.1f, false));
    for (int stars = 1; stars <= 3; ++stars) {
      b.State(UIEndLevelPerType::StarsStateName(stars), StarsClip(stars));
    }
    return b.Build();
  }();
  return controller;
}

}  // namespace cw::content
