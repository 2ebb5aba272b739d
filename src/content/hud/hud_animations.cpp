/*
 * Builds the animator controllers for the HUD's guide hand, its dotted trail, the star bar and an
 * attention pulse. Clips are made in code from key lists and address child objects by path, so
 * names such as Pointer, Dot0 or Star1/Fill must match the hierarchy that carries the animator.
 * Each controller is built once, on first use, and the same object is returned afterwards. The two
 * guide controllers start hidden, and their only transition is the Reset back to that state; the
 * gestures are states to be played by name.
 */
#include "content/hud/hud_animations.h"

#include <array>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"

namespace cw::content {
namespace {

// The last two fields of a keyframe, its tangents, are zero, so motion eases to rest at each key
// instead of running through it.
AnimationCurve Keys(std::vector<std::pair<float, float>> keys) {
  std::vector<Keyframe> frames;
  for (auto [t, v] : keys) frames.push_back(Keyframe{t, v, 0.0f, 0.0f});
  return AnimationCurve(std::move(frames));
}
AnimationCurve Flat(float v) {
  return Keys({{0.0f, v}});
}

// The hand moving through (time, x, y, scale) keys, shown throughout.
std::shared_ptr<AnimationClip> HandClip(const std::string& name, float length,
                                        std::vector<std::array<float, 4>> keys) {
  auto clip = AnimationClip::Create(name, length, true);
  std::vector<std::pair<float, float>> xs, ys, ss;
  // One key list is split into three curves with the same times; the scale value drives x and y
  // alike.
  for (const auto& k : keys) {
    xs.push_back({k[0], k[1]});
    ys.push_back({k[0], k[2]});
    ss.push_back({k[0], k[3]});
  }
  clip->SetLocalPosition("Pointer", Keys(xs), Keys(ys), Flat(0.0f));
  clip->SetLocalScale("Pointer", Keys(ss), Keys(ss), Flat(1.0f));
  // Alpha climbs from 0 to 1 in the first 0.12 of each pass. A swipe that ends at x 220 returns to
  // -220 when the clip loops, and this covers the jump.
  clip->SetAlpha("Pointer", Keys({{0.0f, 0.0f}, {0.12f, 1.0f}, {length, 1.0f}}));
  return clip;
}

std::shared_ptr<AnimationClip> Hidden(bool trail) {
  auto clip = AnimationClip::Create("Hidden", 0.2f, false);
  clip->SetAlpha("Pointer", Flat(0.0f));
  if (trail) {
    // Dots are keyed only for the trail's controller; the plain hand's clips never name them.
    for (int i = 0; i < kTrailDots; ++i) clip->SetAlpha("Dot" + std::to_string(i), Flat(0.0f));
  }
  return clip;
}

void ResetEverywhere(AnimatorControllerBuilder& b) {
  // Reset cuts to Hidden from any state with no blend. Hidden itself is included, so a Reset sent
  // while already hidden also has a transition to take.
  b.AnyStateTransition("Hidden").If("Reset").Duration(0.0f).CanTransitionToSelf();
}

}  // namespace

std::shared_ptr<const AnimatorController> HandController() {
  static const auto controller = [] {
    AnimatorControllerBuilder b("GuideHand");
    b.Trigger("Reset");
    b.State("Hidden", Hidden(false));
    const float tap = 1.0f;
    // The hand shrinks to 0.82 at 0.35 to look pressed and is back at full size by 0.5; the other
    // half is a pause before the loop.
    auto tapKeys = std::vector<std::array<float, 4>>{
        {0.0f, 0, 0, 1.0f}, {0.35f, 0, 0, 0.82f}, {0.5f, 0, 0, 1.0f}, {tap, 0, 0, 1.0f}};
    b.State("HandTap", HandClip("HandTap", tap, tapKeys));
    b.State("HandUp", HandClip("HandUp", 1.2f,
                               {{0.0f, 0, 60, 1.0f}, {0.6f, 0, -60, 0.9f}, {1.2f, 0, 60, 1.0f}}));
    b.State(
        "HandTapandHold",
        HandClip(
            "HandTapandHold", 1.6f,
            {{0.0f, 0, 0, 1.0f}, {0.3f, 0, 0, 0.82f}, {1.3f, 0, 0, 0.82f}, {1.6f, 0, 0, 1.0f}}));
    b.State("HandLefttoRight",
            HandClip("HandLefttoRight", 1.4f,
                     {{0.0f, -220, 0, 0.9f}, {1.0f, 220, 0, 0.9f}, {1.4f, 220, 0, 1.0f}}));
    b.State("HandRighttoLeft",
            HandClip("HandRighttoLeft", 1.4f,
                     {{0.0f, 220, 0, 0.9f}, {1.0f, -220, 0, 0.9f}, {1.4f, -220, 0, 1.0f}}));
    // The path goes out to x 200, back through the centre and out to -200. First and last key
    // agree, so the loop closes without a jump.
    b.State("HandInfinityIdle", HandClip("HandInfinityIdle", 2.4f,
                                         {{0.0f, 0, 0, 1},
                                          {0.4f, 140, 60, 1},
                                          {0.8f, 200, 0, 1},
                                          {1.2f, 0, 0, 1},
                                          {1.6f, -140, 60, 1},
                                          {2.0f, -200, 0, 1},
                                          {2.4f, 0, 0, 1}}));
    b.State("HandCarving",
            HandClip("HandCarving", 1.2f,
                     {{0.0f, -160, -40, 1}, {0.6f, 160, 40, 0.9f}, {1.2f, -160, -40, 1}}));
    // Kept high enough that the whole hand stays clear of a banner.
    b.State("HandSandDrag", HandClip("HandSandDrag", 1.4f,
                                     {{0.0f, 0, 260, 1},
                                      {0.3f, 0, 260, 0.85f},
                                      {1.1f, 0, 40, 0.85f},
                                      {1.4f, 0, 40, 1}}));
    ResetEverywhere(b);
    b.DefaultState("Hidden");
    return b.Build();
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> TrailController() {
  static const auto controller = [] {
    AnimatorControllerBuilder b("GuideTrail");
    b.Trigger("Reset");
    b.State("Hidden", Hidden(true));
    auto swipe = [](const char* name, float from, float to) {
      auto clip = HandClip(name, 1.5f,
                           {{0.0f, from, -20, 0.9f}, {1.1f, to, -20, 0.9f}, {1.5f, to, -20, 1.0f}});
      for (int i = 0; i < kTrailDots; ++i) {
        // Each dot lights as the hand passes it and fades after.
        const float at = 0.1f + 0.2f * static_cast<float>(i);
        // Dot 2, for example, has at = 0.5 and is fully lit at 0.6. Keys must stay in time order,
        // which holds for up to seven dots: the seventh peaks at 1.4, but an eighth would peak at
        // 1.6, past the last key at 1.5.
        clip->SetAlpha("Dot" + std::to_string(i),
                       Keys({{0.0f, 0.25f}, {at, 0.25f}, {at + 0.1f, 1.0f}, {1.5f, 0.5f}}));
      }
      return clip;
    };
    b.State("DotsHandSwipeLeft", swipe("DotsHandSwipeLeft", 240.0f, -240.0f));
    b.State("DotsHandSwipeRight", swipe("DotsHandSwipeRight", -240.0f, 240.0f));
    auto tap = HandClip(
        "DotsHandTap", 1.0f,
        {{0.0f, 0, 0, 1.0f}, {0.35f, 0, 0, 0.82f}, {0.5f, 0, 0, 1.0f}, {1.0f, 0, 0, 1.0f}});
    // A tap has no trail; keying the dots to 0 puts out any that a swipe left lit.
    for (int i = 0; i < kTrailDots; ++i) tap->SetAlpha("Dot" + std::to_string(i), Flat(0.0f));
    b.State("DotsHandTap", tap);
    ResetEverywhere(b);
    b.DefaultState("Hidden");
    return b.Build();
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> StarBarController() {
  static const auto controller = [] {
    AnimatorControllerBuilder b("StarBar");
    // A star's fill: hidden (0) or popped in with an overshoot (1).
    auto stars = [](const char* name, int lit, bool pop) {
      auto clip = AnimationClip::Create(name, 0.45f, false);
      // Names count from Star1 here, unlike the reward row's Star0. With lit 2 and pop, star 1 is
      // full, star 2 pops and star 3 is empty. Every state keys all three fills, so none depends
      // on the state before it.
      for (int i = 1; i <= 3; ++i) {
        const std::string path = "Star" + std::to_string(i) + "/Fill";
        if (i < lit || (i == lit && !pop)) {
          clip->SetLocalScale(path, Flat(1), Flat(1), Flat(1));
        } else if (i == lit) {
          auto s = Keys({{0.0f, 0.0f}, {0.25f, 1.35f}, {0.45f, 1.0f}});
          clip->SetLocalScale(path, s, s, Flat(1));
          // The parent star swells too, and as the fill is its child the scales multiply: at 0.25
          // the fill peaks at 1.35 x 1.2 = 1.62.
          clip->SetLocalScale("Star" + std::to_string(i),
                              Keys({{0.0f, 1.0f}, {0.25f, 1.2f}, {0.45f, 1.0f}}),
                              Keys({{0.0f, 1.0f}, {0.25f, 1.2f}, {0.45f, 1.0f}}), Flat(1));
        } else {
          clip->SetLocalScale(path, Flat(0), Flat(0), Flat(1));
        }
      }
      return clip;
    };
    b.State("Empty", stars("Empty", 0, false));
    b.State("ProgressBar1Star", stars("ProgressBar1Star", 1, true));
    b.State("ProgressBar2star", stars("ProgressBar2star", 2, true));
    b.State("ProgressBar3star", stars("ProgressBar3star", 3, true));
    b.DefaultState("Empty");
    return b.Build();
  }();
  return controller;
}

std::shared_ptr<const AnimatorController> AttentionController() {
  static const auto controller = [] {
    AnimatorControllerBuilder b("Attention");
    auto clip = AnimationClip::Create("Attention", 1.6f, true);
    // Two beats, to 1.07 and then 1.05, are over by 0.8; the second half of the 1.6 loop holds
    // still.
    auto s = Keys(
        {{0.0f, 1.0f}, {0.2f, 1.07f}, {0.4f, 1.0f}, {0.6f, 1.05f}, {0.8f, 1.0f}, {1.6f, 1.0f}});
    clip->SetLocalScale("", s, s, Flat(1.0f));
    b.State("Attention", clip);
    return b.Build();
  }();
  return controller;
}

}  // namespace cw::content
