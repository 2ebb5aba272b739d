// Animation clips, controllers and the Animator, on the fixed 1/30 s test clock. An animator
// shows a newly entered state at its start on the frame it enters, so after Frames(n) a state
// entered before the first frame sits at (n - 1) / 30 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/anim.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/ui/ui_image.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// The length of one test frame in seconds; expected positions are written as a number of steps.
constexpr float kStep = 1.0f / 30.0f;
constexpr float kEps = 1e-4f;

AnimationCurve Flat(float v) {
  return AnimationCurve::Constant(0.0f, 1.0f, v);
}

// x goes 0 -> `to` linearly over the clip; y and z stay 0.
std::shared_ptr<AnimationClip> SlideClip(std::string name, float length, bool loop,
                                         float to = 1.0f) {
  // An empty path stands for the object being sampled, and longer paths name its descendants.
  auto clip = AnimationClip::Create(std::move(name), length, loop);
  clip->SetLocalPosition("", AnimationCurve::Linear(0.0f, 0.0f, length, to), Flat(0), Flat(0));
  return clip;
}

// x holds `x` for the whole clip.
std::shared_ptr<AnimationClip> HoldClip(std::string name, float x) {
  auto clip = AnimationClip::Create(std::move(name), 1.0f, false);
  clip->SetLocalPosition("", Flat(x), Flat(0), Flat(0));
  return clip;
}

// Sits on the same object as the Animator and keeps event names in order of arrival, repeats
// included, so a test can count how often each fired.
class EventLog : public Component, public AnimationEventReceiver {
  CW_COMPONENT(EventLog)
 public:
  std::vector<std::string> names;
  void OnAnimationEvent(std::string_view name) override { names.emplace_back(name); }
  int Count(std::string_view name) const {
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

class AnimTest : public WorldTest {
 protected:
  // Returns the component for further set-up; the first state added to the controller is the one
  // it starts in.
  Animator& AnimatorOn(GameObject& go, std::shared_ptr<const AnimatorController> controller) {
    auto& animator = go.AddComponent<Animator>();
    animator.SetController(std::move(controller));
    return animator;
  }
  static float X(GameObject& go) { return go.transform().localPosition().x; }
};

// --- clips
// ------------------------------------------------------------------------------------------

TEST_F(AnimTest, ClipSamplesCurvesStepsAndColourAtExactTimes) {
  GameObject& root = GameObject::Create("Candle");
  GameObject& lid = GameObject::Create("Lid", &root.transform());
  GameObject& flame = GameObject::Create("Flame", &lid.transform());
  auto& sprite = flame.AddComponent<SpriteRenderer>();

  auto clip = AnimationClip::Create("Light", 1.0f, false);
  clip->SetLocalPosition("", AnimationCurve::Linear(0, 0, 1, 2), AnimationCurve::Linear(0, 0, 1, 4),
                         Flat(0));
  clip->SetLocalScale("Lid", AnimationCurve::Linear(0, 1, 1, 3), Flat(1), Flat(1));
  // Active keys are steps: the value holds until the next key, and the key at 0.5 already counts
  // at exactly 0.5.
  clip->SetActive("Lid", {{0.0f, true}, {0.5f, false}});
  // The path goes through two levels. The flame still receives its colour at 1.0 and 5.0, when its
  // parent is already inactive, so finding a target must not depend on it being active.
  clip->SetColor("Lid/Flame", {{0.0f, Color::black()}, {1.0f, Color(1.0f, 0.5f, 0.0f, 0.0f)}});

  struct Case {
    float time;
    Vec3 position;
    float scaleX;
    bool lidActive;
    Color color;
  };
  // For the row at 0.25 the position is (2 x 0.25, 4 x 0.25) = (0.5, 1) and the scale is 1 + 2 x
  // 0.25 = 1.5. Black starts with alpha 1 and fades to 0, which leaves 0.75.
  const Case cases[] = {
      {0.0f, {0, 0, 0}, 1.0f, true, Color::black()},
      {0.25f, {0.5f, 1, 0}, 1.5f, true, Color(0.25f, 0.125f, 0.0f, 0.75f)},
      {0.5f, {1, 2, 0}, 2.0f, false, Color(0.5f, 0.25f, 0.0f, 0.5f)},
      {1.0f, {2, 4, 0}, 3.0f, false, Color(1.0f, 0.5f, 0.0f, 0.0f)},
      {5.0f, {2, 4, 0}, 3.0f, false, Color(1.0f, 0.5f, 0.0f, 0.0f)},  // held after the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // Samples the clip directly, with no Animator, so the times are exact.
    clip->SampleAnimation(root, c.time);
    EXPECT_TRUE(VecEquals(root.transform().localPosition(), c.position));
    EXPECT_NEAR(lid.transform().localScale().x, c.scaleX, kEps);
    EXPECT_EQ(lid.activeSelf(), c.lidActive);
    EXPECT_TRUE(ColorEquals(sprite.color, c.color));
  }
}

TEST_F(AnimTest, ColourAndAlphaGoToWhatTheObjectShows) {
  auto clip = AnimationClip::Create("Tint", 1.0f, false);
  // The same colour at both ends makes the result independent of the sample time; just the alpha
  // track changes.
  clip->SetColor("Sprite", {{0.0f, Color::red()}, {1.0f, Color::red()}});
  clip->SetColor("Image", {{0.0f, Color::green()}, {1.0f, Color::green()}});
  clip->SetColor("Mesh", {{0.0f, Color::blue()}, {1.0f, Color::blue()}});
  clip->SetAlpha("Faded", AnimationCurve::Linear(0, 1, 1, 0));

  GameObject& root = GameObject::Create("Root");
  auto& sprite = GameObject::Create("Sprite", &root.transform()).AddComponent<SpriteRenderer>();
  auto& image = GameObject::Create("Image", &root.transform()).AddComponent<Image>();
  // The material is shared on purpose: tinting must go to the renderer's own instance, or other
  // meshes using this material would change colour too.
  auto shared = std::make_shared<Material>("Standard");
  auto& mesh = GameObject::Create("Mesh", &root.transform()).AddComponent<MeshRenderer>();
  mesh.SetSharedMaterial(shared);
  auto& faded = GameObject::Create("Faded", &root.transform()).AddComponent<SpriteRenderer>();
  // Three different channel values, so an alpha track that also wrote the colour would be noticed.
  faded.color = Color(0.2f, 0.4f, 0.6f, 1.0f);

  clip->SampleAnimation(root, 0.5f);
  EXPECT_TRUE(ColorEquals(sprite.color, Color::red()));
  EXPECT_TRUE(ColorEquals(image.color, Color::green()));
  EXPECT_TRUE(ColorEquals(mesh.material()->color(), Color::blue()));
  EXPECT_TRUE(ColorEquals(shared->color(), Color::white())) << "the shared material is untouched";
  EXPECT_TRUE(ColorEquals(faded.color, Color(0.2f, 0.4f, 0.6f, 0.5f))) << "alpha only";
}

TEST_F(AnimTest, RotationSpriteAndBlendShapeTracks) {
  GameObject& root = GameObject::Create("Root");
  auto texture = std::make_shared<Texture2D>(4, 4);
  auto lit = Sprite::Create(texture, "lit");
  auto out = Sprite::Create(texture, "out");
  auto& sprite = root.AddComponent<SpriteRenderer>();

  auto clip = AnimationClip::Create("Turn", 1.0f, false);
  // Halfway between no turn and 90 degrees about y is 45 degrees.
  clip->SetLocalRotation("", {{0.0f, glm::identity<Quat>()}, {1.0f, AngleAxis(90, {0, 1, 0})}});
  // A sprite cannot be blended, so "lit" holds until the key at 0.75 and "out" takes over at
  // exactly that time.
  clip->SetSprite("", {{0.0f, lit}, {0.75f, out}});
  clip->SampleAnimation(root, 0.5f);
  EXPECT_TRUE(QuatEquals(root.transform().localRotation(), AngleAxis(45, {0, 1, 0})));
  EXPECT_EQ(sprite.sprite, lit);
  clip->SampleAnimation(root, 0.75f);
  EXPECT_EQ(sprite.sprite, out);

  auto euler = AnimationClip::Create("Tilt", 1.0f, false);
  euler->SetLocalEulerAngles("", AnimationCurve::Linear(0, 0, 1, 30), Flat(0), Flat(0));
  euler->SampleAnimation(root, 1.0f);
  EXPECT_TRUE(QuatEquals(root.transform().localRotation(), EulerToQuat(30, 0, 0)));

  auto meshData = meshes::Box();
  // A blend shape frame carries one offset per vertex, hence the vector sized from the mesh.
  meshData->AddBlendShapeFrame("Melt", std::vector<Vec3>(meshData->vertexCount(), Vec3(0, 1, 0)));
  GameObject& wax = GameObject::Create("Wax", &root.transform());
  auto& skinned = wax.AddComponent<SkinnedMeshRenderer>();
  skinned.SetSharedMesh(meshData);
  auto melt = AnimationClip::Create("Melt", 2.0f, false);
  melt->SetBlendShapeWeight("Wax", 0, AnimationCurve::Linear(0, 0, 2, 100));
  melt->SampleAnimation(root, 0.5f);
  // Sample times are seconds and not fractions of the clip: 0.5 s into 2 s is a quarter of the way
  // to 100.
  EXPECT_NEAR(skinned.GetBlendShapeWeight(0), 25.0f, kEps);
}

// --- playback
// -----------------------------------------------------------------------------------------

TEST_F(AnimTest, AnimatorSamplesEachFrameAndAOnceClipHoldsItsEnd) {
  GameObject& go = GameObject::Create("Go");
  auto controller =
      AnimatorControllerBuilder("C").State("Slide", SlideClip("Slide", 1, false)).Build();
  Animator& animator = AnimatorOn(go, controller);

  Frames(1);
  EXPECT_NEAR(X(go), 0.0f, kEps) << "entered: shown at its start";
  // Sixteen frames in total put the clip at 15/30 s, as the first frame shows the start.
  Frames(15);
  EXPECT_NEAR(X(go), 15 * kStep, kEps);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, kEps);
  // This would be 1.5 s, beyond the end of the clip.
  Frames(30);
  go.transform().SetLocalPosition({7, 0, 0});  // written over on the next frame
  Frames(1);
  // The clip has ended but is still applied on every frame, so the position set from outside does
  // not last.
  EXPECT_NEAR(X(go), 1.0f, kEps);
  const AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
  // A clip that does not loop stops counting at 1.
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.0f);
  EXPECT_FLOAT_EQ(info.length, 1.0f);
  EXPECT_FALSE(info.loop);
  EXPECT_TRUE(info.IsName("Slide"));
  EXPECT_FALSE(info.IsName("Other"));
}

TEST_F(AnimTest, LoopingStateWrapsAndKeepsCounting) {
  GameObject& go = GameObject::Create("Go");
  Animator& animator = AnimatorOn(
      go, AnimatorControllerBuilder("C").State("Bob", SlideClip("Bob", 1, true)).Build());
  Frames(46);  // 1.5 s
  EXPECT_NEAR(X(go), 0.5f, kEps);
  // The position wraps to 0.5 while the normalized time goes on to 1.5: its whole part counts
  // finished passes and its fraction is the place in the current one.
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.5f, kEps);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).loop);
}

TEST_F(AnimTest, NegativeSpeedParameterPlaysBackwardFromTheEnd) {
  GameObject& go = GameObject::Create("Go");
  auto controller = AnimatorControllerBuilder("C")
                        .Float("Speed", 1.0f)
                        .State("Idle", SlideClip("Idle", 1, false, 0))
                        .State("Open", SlideClip("Open", 1, false))
                        .SpeedParameter("Speed")
                        .Build();
  Animator& animator = AnimatorOn(go, controller);
  // Set before Play takes effect, because the sign of the speed decides whether a state is entered
  // at its start or at its end.
  animator.SetFloat("Speed", -1.0f);
  animator.Play("Open");
  Frames(1);
  EXPECT_NEAR(X(go), 1.0f, kEps);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).speed, -1.0f);
  Frames(15);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, kEps);
  Frames(30);
  // Fifteen frames would have been enough to get back to the start; the time then stays at 0 and
  // does not go negative.
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_NEAR(X(go), 0.0f, kEps);
}

TEST_F(AnimTest, PlayRestartsTheStateAndIgnoresUnknownNames) {
  GameObject& go = GameObject::Create("Go");
  auto& log = go.AddComponent<EventLog>();
  auto clip = SlideClip("Pulse", 1, false);
  // An event at time 0 fires on entry, so its count tells how often the state was entered.
  clip->AddEvent({0.0f, "Began"});
  Animator& animator = AnimatorOn(go, AnimatorControllerBuilder("C").State("Pulse", clip).Build());
  Frames(11);
  EXPECT_NEAR(X(go), 10 * kStep, kEps);

  // Asking for the state that is already playing restarts it, and the event at 0 fires again.
  animator.Play("Pulse");
  Frames(1);
  EXPECT_NEAR(X(go), 0.0f, kEps);
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  EXPECT_EQ(log.Count("Began"), 2);

  // The third argument is a normalized start time: halfway into the clip.
  animator.Play("Pulse", 0, 0.5f);
  Frames(1);
  EXPECT_NEAR(X(go), 0.5f, kEps);

  // An unknown name leaves the current state playing and logs a warning that contains the name.
  animator.Play("Nope");
  Frames(1);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Pulse"));
  EXPECT_TRUE(Logged(LogLevel::Warning, "Nope"));
}

TEST_F(AnimTest, DisabledAnimatorNeitherAdvancesNorSamples) {
  GameObject& go = GameObject::Create("Go");
  Animator& animator =
      AnimatorOn(go, AnimatorControllerBuilder("C").State("S", SlideClip("S", 1, false)).Build());
  Frames(4);
  animator.SetEnabled(false);
  // This position stays put for ten frames, which shows that a disabled animator does not write to
  // its object.
  go.transform().SetLocalPosition({9, 0, 0});
  Frames(10);
  EXPECT_FLOAT_EQ(X(go), 9.0f);
  EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 3 * kStep, kEps);

  // The time spent disabled is not caught up: the clip goes from 3/30 to 4/30 s, not to 14/30.
  animator.SetEnabled(true);
  Frames(1);
  EXPECT_NEAR(X(go), 4 * kStep, kEps) << "resumes where it stopped, stepped once";
  // Deactivating the object pauses playback in the same way and does not reset the state.
  go.SetActive(false);
  Frames(5);
  go.SetActive(true);
  Frames(1);
  EXPECT_NEAR(X(go), 5 * kStep, kEps);
}

// --- transitions
// ----------------------------------------------------------------------------------------

std::shared_ptr<const AnimatorController> LidController() {
  // Conditions belong to the transition declared just before them. None of these has an exit time
  // or a duration, so a switch happens at once, on the first frame its condition holds.
  return AnimatorControllerBuilder("Lid")
      .Bool("Open")
      .Trigger("Shut")
      .State("Closed", SlideClip("Closed", 1, true, 0))
      .State("Opened", SlideClip("Opened", 1, true, 0))
      .State("Snap", SlideClip("Snap", 1, false, 5))
      .Transition("Closed", "Opened")
      .If("Open")
      .Transition("Opened", "Closed")
      .IfNot("Open")
      .AnyStateTransition("Snap")
      .If("Shut")
      .Build();
}

TEST_F(AnimTest, BoolAndTriggerTransitions) {
  GameObject& go = GameObject::Create("Go");
  Animator& animator = AnimatorOn(go, LidController());
  Frames(3);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Closed"));

  animator.SetBool("Open", true);
  Frames(1);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Opened"));
  EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
  // Opened is left only when the bool is false, so a bool that stays true does not send the
  // animator back and forth.
  Frames(3);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Opened")) << "the bool stays set";
  animator.SetBool("Open", false);
  Frames(1);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Closed"));

  animator.SetTrigger("Shut");
  Frames(1);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Snap"));
  Frames(1);
  // If the trigger were still set, the any-state transition would pull the animator straight back
  // to Snap.
  animator.Play("Closed");
  Frames(2);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Closed")) << "the trigger was used";

  animator.SetTrigger("Shut");
  // A trigger cleared before the next frame has no effect.
  animator.ResetTrigger("Shut");
  Frames(2);
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Closed"));
}

TEST_F(AnimTest, ExitTimeAndCrossfade) {
  GameObject& go = GameObject::Create("Go");
  // The clips last one second, so exit times can be read as seconds. The values 0.48 and 0.09 lie
  // between two frames, which keeps rounding from deciding the frame of the switch.
  auto controller = AnimatorControllerBuilder("C")
                        .State("A", HoldClip("A", 0))
                        .State("B", HoldClip("B", 0))
                        .State("C", HoldClip("C", 9))
                        .Transition("A", "B")
                        .ExitTime(0.48f)
                        .Transition("B", "C")
                        .ExitTime(0.09f)
                        .Duration(0.1f)
                        .Build();
  Animator& animator = AnimatorOn(go, controller);
  // 14/30 is about 0.467, just short of the exit time of 0.48.
  Frames(15);  // A at 14/30
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("A"));
  // 15/30 = 0.5 passes it, and B is entered on this same frame.
  Frames(1);  // A reaches 15/30
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));

  Frames(3);  // B at 3/30: the fade into C starts, C shown with weight 0
  EXPECT_TRUE(animator.IsInTransition(0));
  // During a fade the state being left still counts as the current one, and the target is reported
  // as the next.
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("B"));
  EXPECT_TRUE(animator.GetNextAnimatorStateInfo(0).IsName("C"));
  Frames(1);  // one third of the way
  // The fade takes 0.1 s, or three frames. After one of them C has weight 1/3, and 9 x 1/3 = 3.
  EXPECT_NEAR(X(go), 3.0f, 1e-3f);
  Frames(2);
  EXPECT_FALSE(animator.IsInTransition(0));
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("C"));
  EXPECT_NEAR(X(go), 9.0f, kEps);
}

TEST_F(AnimTest, BlendTreeWeighsTheNeighbouringClips) {
  auto still = AnimationClip::Create("Still", 1.0f, true);
  still->SetLocalPosition("", Flat(0), Flat(0), Flat(0));
  auto walk = AnimationClip::Create("Walk", 1.0f, true);
  walk->SetLocalPosition("", Flat(10), Flat(0), Flat(0));
  auto run = AnimationClip::Create("Run", 3.0f, true);
  run->SetLocalPosition("", Flat(30), Flat(0), Flat(0));
  // The tree below gets its thresholds in the order 1, 0, 2, so finding the neighbouring clips
  // must not rely on the order given.
  auto controller = AnimatorControllerBuilder("C")
                        .Float("Blend")
                        .BlendTree("Move", "Blend", {{1.0f, walk}, {0.0f, still}, {2.0f, run}})
                        .Build();
  GameObject& go = GameObject::Create("Go");
  Animator& animator = AnimatorOn(go, controller);

  struct Case {
    float blend;
    float x;
    float length;
  };
  // Values outside 0..2 use the nearest end clip. At 1.5 Walk and Run weigh half each, so x is 0.5
  // x 10 + 0.5 x 30 = 20 and the length is 0.5 x 1 + 0.5 x 3 = 2.
  const Case cases[] = {{-1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f},  {0.25f, 2.5f, 1.0f},
                        {1.0f, 10.0f, 1.0f}, {1.5f, 20.0f, 2.0f}, {4.0f, 30.0f, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    animator.SetFloat("Blend", c.blend);
    Frames(1);
    EXPECT_NEAR(X(go), c.x, kEps);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).length, c.length, kEps);
  }
}

// --- events
// -----------------------------------------------------------------------------------------------

TEST_F(AnimTest, EventsFireOncePerPass) {
  GameObject& go = GameObject::Create("Go");
  auto& log = go.AddComponent<EventLog>();
  auto loop = SlideClip("Loop", 1, true);
  // Placed between two frames: 15/30 = 0.5 has not reached it and 16/30 = 0.533 has.
  loop->AddEvent({0.51f, "Mid"});
  auto once = SlideClip("Once", 1, false);
  once->AddEvent({1.0f, "Vibrate"});
  auto ring = SlideClip("Ring", 1, true);
  ring->AddEvent({1.0f, "Wrap"});
  // The speed parameter applies to Once, the state declared just before it, so Ring and Loop keep
  // playing forward when Speed turns negative.
  auto controller = AnimatorControllerBuilder("C")
                        .Float("Speed", 1.0f)
                        .State("Ring", ring)
                        .State("Loop", loop)
                        .State("Once", once)
                        .SpeedParameter("Speed")
                        .Build();
  Animator& animator = AnimatorOn(go, controller);
  animator.Play("Loop");

  Frames(16);
  EXPECT_EQ(log.Count("Mid"), 0);
  Frames(1);
  EXPECT_EQ(log.Count("Mid"), 1);
  Frames(30);
  EXPECT_EQ(log.Count("Mid"), 2);
  // The clip is now at 56/30, about 1.87 s, before the third pass reaches the event at 2.51 s.
  Frames(10);
  EXPECT_EQ(log.Count("Mid"), 2);

  animator.Play("Once");
  // Long enough to reach the end at 1 s and stay there for several frames.
  Frames(40);
  EXPECT_EQ(log.Count("Vibrate"), 1) << "not again while the end is held";

  animator.SetFloat("Speed", -1.0f);
  Frames(40);
  EXPECT_EQ(log.Count("Vibrate"), 1) << "left going backward, not passed again";
  animator.Play("Once");  // backward: enters at its end, where the event sits
  Frames(1);
  EXPECT_EQ(log.Count("Vibrate"), 2);

  animator.Play("Ring");  // its end event belongs to the wrap, not to entering at 0
  Frames(1);
  EXPECT_EQ(log.Count("Wrap"), 0);
  // Together with the entering frame this makes 31/30 s, just past the wrap.
  Frames(31);
  EXPECT_EQ(log.Count("Wrap"), 1);
}

TEST_F(AnimTest, BuilderDropsBrokenPartsWithAnError) {
  auto controller = AnimatorControllerBuilder("C")
                        .Bool("Open")
                        .State("A", SlideClip("A", 1, true))
                        .Transition("A", "Missing")
                        .If("Open")
                        .Transition("A", "A")
                        .If("Nope")
                        .Transition("A", "A")  // no condition, no exit time
                        .Build();
  // Each of the three transitions is dropped whole. Keeping the one with the unknown parameter but
  // without its condition would leave a transition that nothing holds back.
  EXPECT_TRUE(controller->transitions().empty());
  EXPECT_TRUE(Logged(LogLevel::Error, "Missing"));
  EXPECT_TRUE(Logged(LogLevel::Error, "Nope"));
  EXPECT_TRUE(Logged(LogLevel::Error, "neither"));

  GameObject& go = GameObject::Create("Go");
  Animator& animator = AnimatorOn(go, controller);
  // Setting a parameter through the wrong type logs a warning and leaves the bool at false instead
  // of converting 1.0 to true.
  animator.SetFloat("Open", 1.0f);
  EXPECT_TRUE(Logged(LogLevel::Warning, "'Open' is a bool"));
  EXPECT_FALSE(animator.GetBool("Open"));
}

TEST_F(AnimTest, OneControllerDrivesManyAnimatorsIndependently) {
  auto controller = LidController();
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  Animator& first = AnimatorOn(a, controller);
  Animator& second = AnimatorOn(b, controller);
  // Parameters and playback belong to the animator, so a trigger set here must not reach the other
  // one that shares the controller.
  first.SetTrigger("Shut");
  Frames(2);
  EXPECT_TRUE(first.GetCurrentAnimatorStateInfo(0).IsName("Snap"));
  EXPECT_TRUE(second.GetCurrentAnimatorStateInfo(0).IsName("Closed"));

  // The copy takes over the state and the time reached, 1/30 s into Snap.
  GameObject& copy = Instantiate(a);
  auto* copied = copy.GetComponent<Animator>();
  ASSERT_NE(copied, nullptr);
  Frames(3);
  // Three more frames make 4/30 s, and Snap moves 5 units a second, so x is about 0.667. A copy
  // that restarted or was stepped twice a frame would miss this value.
  EXPECT_NEAR(X(copy), 5.0f * 4 * kStep, kEps) << "the copy plays on, stepped once a frame";
  EXPECT_NEAR(copied->GetCurrentAnimatorStateInfo(0).normalizedTime,
              first.GetCurrentAnimatorStateInfo(0).normalizedTime, kEps);
}

}  // namespace
}  // namespace cw
