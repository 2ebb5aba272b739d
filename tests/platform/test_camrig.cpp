/*
 * Checks how a CameraBrain drives the real Camera from virtual cameras: which one is live, how a
 * switch is blended, and how follow, aim, mixing and noise shape the final pose. The brain acts as
 * frames pass, so tests change priorities or targets, call Frames, and then read the Camera's
 * transform and lens. Each frame is 1/30 s, which is what the blend timings are counted in. Two of
 * the noise tests skip the brain and advance the noise by hand to get exact times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/camera.h"
#include "platform/camrig/camrig.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

// Builds the one real camera with its brain on the same object; the tests add virtual cameras and
// look at what reaches `camera`.
class CamRigTest : public WorldTest {
 protected:
  CamRigTest() {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    camera = &go.AddComponent<Camera>();
    brain = &go.AddComponent<CameraBrain>();
  }

  // Creation order matters to callers: among equal priorities the camera made later wins. The
  // position is in world space even when a parent is given.
  VirtualCamera& MakeCamera(const std::string& name, Vec3 position, int priority = 10,
                            float fov = 60.0f, Transform* parent = nullptr) {
    GameObject& go = GameObject::Create(name, parent);
    go.transform().SetPosition(position);
    VirtualCamera& vc = go.AddComponent<VirtualCamera>();
    vc.priority = priority;
    vc.lens.fieldOfView = fov;
    return vc;
  }

  Vec3 CameraPosition() const { return camera->transform().position(); }

  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
};

TEST_F(CamRigTest, HighestPriorityIsLiveAndTiesGoToTheMostRecentlyActivated) {
  brain->SetDefaultBlend({BlendStyle::Cut, 0.0f});
  VirtualCamera& a = MakeCamera("A", Vec3(1, 0, 0));
  VirtualCamera& b = MakeCamera("B", Vec3(2, 0, 0));
  Frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), &b);  // same priority, B enabled later
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(2, 0, 0)));

  // Re-activating A's object makes it the most recent.
  a.gameObject().SetActive(false);
  // Switching off and on with no frame between is enough to renew A's place in the activation
  // order.
  a.gameObject().SetActive(true);
  Frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), &a);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(1, 0, 0)));

  // Priority is compared before recency: 11 beats 10 although A was activated later.
  b.priority = 11;
  Frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), &b);

  // Disabled cameras and inactive objects never go live.
  b.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), &a);
  a.gameObject().SetActive(false);
  Frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(1, 0, 0)));  // the view stays where it was
}

TEST_F(CamRigTest, EnumerationIsByPriorityThenRecency) {
  VirtualCamera& low = MakeCamera("Low", Vec3(0), 5);
  VirtualCamera& high = MakeCamera("High", Vec3(0), 30);
  VirtualCamera& midOld = MakeCamera("MidOld", Vec3(0), 20);
  VirtualCamera& midNew = MakeCamera("MidNew", Vec3(0), 20);
  // Given the highest priority of all, so its absence from the default list can only come from
  // being inactive. Passing true below includes it, and it then sorts first.
  VirtualCamera& off = MakeCamera("Off", Vec3(0), 99);
  off.gameObject().SetActive(false);

  EXPECT_EQ(VirtualCamera::AllByPriority(),
            (std::vector<VirtualCamera*>{&high, &midNew, &midOld, &low}));
  const std::vector<VirtualCamera*> all = VirtualCamera::AllByPriority(true);
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all.front(), &off);
}

TEST_F(CamRigTest, EaseInOutBlendIsHalfwayAtItsMidpointAndEndsOnTheTarget) {
  brain->SetDefaultBlend({BlendStyle::EaseInOut, 1.0f});
  VirtualCamera& a = MakeCamera("A", Vec3(0, 0, 0), 10, 40.0f);
  a.lens.farClipPlane = 100.0f;
  VirtualCamera& b = MakeCamera("B", Vec3(10, 0, 0), 5, 60.0f);
  b.lens.farClipPlane = 300.0f;
  b.transform().SetRotation(EulerToQuat(0, 90, 0));
  Frames(1);  // the first camera is cut to
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(0)));

  b.priority = 20;
  Frames(1);  // the switch frame already counts
  EXPECT_TRUE(brain->IsBlending());
  // After one frame of a 1 s blend a linear move would be at 10 / 30 = 0.33; easing in has to stay
  // below that.
  const float early = CameraPosition().x;
  EXPECT_GT(early, 0.0f);
  EXPECT_LT(early, 10.0f / 30.0f);  // eases in: slower than linear

  Frames(14);  // 15 frames = 0.5 s
  // Halfway, everything sits at the mean of A and B: x 5 between 0 and 10, field of view 50
  // between 40 and 60, far plane 200 between 100 and 300, and yaw 45 between 0 and 90.
  EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera->fieldOfView, 50.0f, 1e-3f);
  EXPECT_NEAR(camera->farClipPlane, 200.0f, 1e-2f);
  EXPECT_NEAR(QuatAngle(camera->transform().rotation(), EulerToQuat(0, 45, 0)), 0.0f, 0.05f);
  EXPECT_NEAR(brain->blendElapsed(), 0.5f, 1e-4f);

  // That makes 31 frames, one more than the 30 the blend lasts, so rounding in the summed frame
  // times cannot leave it unfinished.
  Frames(16);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(10, 0, 0)));
  EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
  EXPECT_TRUE(QuatEquals(camera->transform().rotation(), EulerToQuat(0, 90, 0)));
}

// Either condition alone is enough: the first case eases over zero time, the second is a cut whose
// 2 s are ignored.
TEST_F(CamRigTest, ZeroTimeOrCutStyleSwitchesAtOnce) {
  for (const BlendDefinition blend :
       {BlendDefinition{BlendStyle::EaseInOut, 0.0f}, BlendDefinition{BlendStyle::Cut, 2.0f}}) {
    VirtualCamera& a = MakeCamera("A", Vec3(0), 10);
    VirtualCamera& b = MakeCamera("B", Vec3(4, 0, 0), 5);
    brain->SetDefaultBlend(blend);
    // A has to go live first, so that raising B's priority is a real switch and not the first
    // pick.
    Frames(1);
    b.priority = 20;
    Frames(1);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(4, 0, 0)));
    // Both cameras must be gone before the next round. A leftover B with priority 20 would beat
    // the new A with 10.
    Destroy(a.gameObject());
    Destroy(b.gameObject());
    Frames(1);
  }
}

// The order of lookup is the exact pair, then any-to-target, then source-to-any, then any-to-any,
// and last the default blend.
TEST_F(CamRigTest, CustomBlendLookupPrefersExactThenWildcards) {
  brain->SetDefaultBlend({BlendStyle::EaseInOut, 2.0f});
  brain->AddCustomBlend("A", "B", {BlendStyle::EaseInOut, 1.0f});
  brain->AddCustomBlend("A", "*", {BlendStyle::EaseInOut, 4.0f});
  brain->AddCustomBlend("*", "C", {BlendStyle::EaseInOut, 3.0f});
  brain->AddCustomBlend("B", "A", {BlendStyle::Cut, 0.0f});
  struct Case {
    const char* from;
    const char* to;
    float time;
    BlendStyle style;
  };
  // A to C matches two entries, "A to any" with 4 s and "any to C" with 3 s; the expected 3 s
  // shows that the target's entry wins.
  const Case cases[] = {
      {"A", "B", 1.0f, BlendStyle::EaseInOut},  // exact
      {"A", "C", 3.0f, BlendStyle::EaseInOut},  // any-to-C beats A-to-any
      {"A", "D", 4.0f, BlendStyle::EaseInOut},  // A-to-any
      {"B", "C", 3.0f, BlendStyle::EaseInOut}, {"B", "A", 0.0f, BlendStyle::Cut},
      {"B", "D", 2.0f, BlendStyle::EaseInOut},  // default
      {"", "B", 2.0f, BlendStyle::EaseInOut},
  };
  for (const Case& c : cases) {
    const BlendDefinition b = brain->BlendFor(c.from, c.to);
    EXPECT_FLOAT_EQ(b.time, c.time) << c.from << " -> " << c.to;
    EXPECT_EQ(b.style, c.style) << c.from << " -> " << c.to;
  }
  EXPECT_FLOAT_EQ(brain->BlendFor("B", "D").time, 2.0f);
  // An any-to-any entry takes the place of the default for pairs with no better match, so B to D
  // goes from 2 s to 5 s, while A to D keeps its 4 s.
  brain->AddCustomBlend("*", "*", {BlendStyle::EaseInOut, 5.0f});
  EXPECT_FLOAT_EQ(brain->BlendFor("B", "D").time, 5.0f);
  EXPECT_FLOAT_EQ(brain->BlendFor("A", "D").time, 4.0f);
}

TEST_F(CamRigTest, SwitchUsesTheCustomBlendOfThePair) {
  brain->SetDefaultBlend({BlendStyle::EaseInOut, 5.0f});
  brain->AddCustomBlend("A", "B", {BlendStyle::EaseInOut, 0.5f});
  MakeCamera("A", Vec3(0), 10);
  VirtualCamera& b = MakeCamera("B", Vec3(6, 0, 0), 5);
  Frames(1);
  b.priority = 20;
  Frames(1);
  EXPECT_FLOAT_EQ(brain->blendDuration(), 0.5f);
  // 16 frames in all, about 0.53 s: past the pair's 0.5 s but far short of the 5 s default.
  Frames(15);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(6, 0, 0)));
}

TEST_F(CamRigTest, InterruptedBlendContinuesFromWhatIsOnScreen) {
  brain->SetDefaultBlend({BlendStyle::EaseInOut, 1.0f});
  VirtualCamera& a = MakeCamera("A", Vec3(0), 10);
  VirtualCamera& b = MakeCamera("B", Vec3(10, 0, 0), 5);
  Frames(1);
  b.priority = 20;
  // Half of the 1 s blend, so the view is near x = 5 when it is interrupted.
  Frames(15);
  const Vec3 mid = CameraPosition();
  a.priority = 30;  // back to A mid-blend
  Frames(1);
  // The new blend starts from the pose on screen; starting from B's own pose would jump to x = 10.
  // Even a linear return over 5 units would move 0.17 in this frame, so the limit also requires a
  // slow start.
  EXPECT_LT(glm::distance(CameraPosition(), mid), 0.1f);  // no jump
  // 41 frames since the interruption, more than the 30 of a full blend.
  Frames(40);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(0)));
}

TEST_F(CamRigTest, PostBodyHookFixesACoordinateBeforeAiming) {
  brain->SetDefaultBlend({BlendStyle::Cut, 0.0f});
  GameObject& target = GameObject::Create("Target");
  target.transform().SetPosition(Vec3(3, 4, 5));
  GameObject& focus = GameObject::Create("Focus");
  focus.transform().SetPosition(Vec3(3, 1, 10));
  VirtualCamera& vc = MakeCamera("Follower", Vec3(0));
  // The followed position is target plus offset: (3, 4, 5) + (0, 2, 0) = (3, 6, 5), which is what
  // the hook is handed.
  vc.follow = Ref<GameObject>(target);
  vc.followOffset = Vec3(0, 2, 0);
  vc.lookAt = Ref<GameObject>(focus);
  int calls = 0;
  // The hook gets the position by reference and may change it before aiming. It captures the local
  // `calls` by reference, so it must not run after this test's scope ends.
  const std::size_t id = brain->AddPostBodyHook([&calls](VirtualCamera& camera, Vec3& position) {
    EXPECT_EQ(camera.cameraName(), "Follower");
    EXPECT_TRUE(VecEquals(position, Vec3(3, 6, 5)));  // after following
    position.y = 1.0f;
    ++calls;
  });
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(3, 1, 5)));
  // The hook's change is also written back to the virtual camera's own transform, not just to the
  // real camera.
  EXPECT_TRUE(VecEquals(vc.transform().position(), Vec3(3, 1, 5)));
  // Aim sees the fixed height: the focus is straight ahead.
  EXPECT_TRUE(VecEquals(camera->transform().forward(), Vec3(0, 0, 1)));

  brain->RemovePostBodyHook(id);
  target.transform().SetPosition(Vec3(3, 4, 7));
  Frames(1);
  EXPECT_EQ(calls, 1);
  // Without the hook the height comes from following again: 4 + 2 = 6.
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(3, 6, 7)));
}

TEST_F(CamRigTest, MixingCameraBlendsItsChildrenByWeight) {
  brain->SetDefaultBlend({BlendStyle::Cut, 0.0f});
  GameObject& mixerObject = GameObject::Create("Mixer");
  mixerObject.transform().SetPosition(Vec3(0, 5, 0));
  MixingCamera& mixer = mixerObject.AddComponent<MixingCamera>();
  mixer.priority = 10;
  // Both children have priority 100 against the mixer's 10, so they would take over the view if
  // they competed. Their world positions stay at height 0 although the parent sits at height 5.
  VirtualCamera& left = MakeCamera("Left", Vec3(0, 0, 0), 100, 40.0f, &mixerObject.transform());
  VirtualCamera& right = MakeCamera("Right", Vec3(10, 0, 0), 100, 80.0f, &mixerObject.transform());
  right.transform().SetRotation(EulerToQuat(0, 90, 0));
  ASSERT_EQ(mixer.ChildCameras().size(), 2u);

  // No weights: its own pose. The children never compete on their own.
  Frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), &mixer);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(0, 5, 0)));

  mixer.SetWeight(left, 1.0f);
  mixer.SetWeight(right, 3.0f);
  Frames(1);
  // Weights are taken as shares of their sum: 1 and 3 become 0.25 and 0.75. That gives x = 7.5, a
  // field of view of 10 + 60 = 70 and a yaw of 0.75 * 90 = 67.5.
  EXPECT_NEAR(CameraPosition().x, 7.5f, 1e-4f);
  EXPECT_NEAR(camera->fieldOfView, 70.0f, 1e-4f);
  EXPECT_NEAR(QuatAngle(camera->transform().rotation(), EulerToQuat(0, 67.5f, 0)), 0.0f, 0.05f);

  // Index 1 is the right camera, the second child made. With its weight at 0 the left one has the
  // whole share, and the view lands on it exactly.
  mixer.SetWeight(std::size_t{1}, 0.0f);  // by index
  Frames(1);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(0, 0, 0)));
  EXPECT_FLOAT_EQ(mixer.weight(right), 0.0f);
  // The weight is made non-zero again first, so only the inactive object can explain why the right
  // camera is left out.
  mixer.SetWeight(right, 1.0f);
  right.gameObject().SetActive(false);  // inactive children are left out
  Frames(1);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(0, 0, 0)));
}

TEST_F(CamRigTest, DisabledBrainLeavesTheCameraAlone) {
  MakeCamera("A", Vec3(1, 2, 3));
  brain->SetEnabled(false);
  Frames(2);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(0)));
  brain->SetEnabled(true);
  // One frame is enough without setting a cut, because the first camera to go live is never
  // blended to.
  Frames(1);
  EXPECT_TRUE(VecEquals(CameraPosition(), Vec3(1, 2, 3)));
}

class CameraNoiseTest : public WorldTest {};

// Steps the noise by hand at the frame rate. Each step adds two entries, position at even indices
// and rotation at odd ones, so 60 frames give 120 vectors.
std::vector<Vec3> Sample(CameraNoise& noise, int frames) {
  std::vector<Vec3> out;
  for (int i = 0; i < frames; ++i) {
    noise.Advance(1.0f / 30.0f);
    out.push_back(noise.PositionOffset());
    out.push_back(noise.RotationOffset());
  }
  return out;
}

TEST_F(CameraNoiseTest, ProfileLoadsAndTheSameSeedGivesTheSameMotion) {
  GameObject& go = GameObject::Create("Noisy");
  CameraNoise& a = go.AddComponent<CameraNoise>();
  CameraNoise& b = go.AddComponent<CameraNoise>();
  CameraNoise& c = go.AddComponent<CameraNoise>();
  ASSERT_TRUE(a.LoadProfile("CameraSystem/6DNoise"));
  ASSERT_TRUE(b.LoadProfile("CameraSystem/6DNoise"));
  ASSERT_TRUE(c.LoadProfile("CameraSystem/6DNoise"));
  for (std::size_t axis = 0; axis < 3; ++axis) {
    EXPECT_FALSE(a.profile()->position[axis].empty());
    EXPECT_FALSE(a.profile()->rotation[axis].empty());
  }
  a.SetSeed(7);
  b.SetSeed(7);
  c.SetSeed(8);
  const auto sa = Sample(a, 60);
  const auto sb = Sample(b, 60);
  const auto sc = Sample(c, 60);
  // Compared exactly, not within a tolerance: the same seed and the same steps must repeat bit for
  // bit.
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  // A gentle handheld motion: centimetres and fractions of a degree.
  for (std::size_t i = 0; i < sa.size(); i += 2) {
    EXPECT_LT(glm::length(sa[i]), 0.1f);
    EXPECT_LT(glm::length(sa[i + 1]), 2.0f);
  }
}

TEST_F(CameraNoiseTest, GainsScaleAmplitudeAndSpeed) {
  GameObject& go = GameObject::Create("Noisy");
  CameraNoise& n = go.AddComponent<CameraNoise>();
  auto profile = std::make_shared<NoiseProfile>();
  // Only x gets a component, and a single one, so the offset is a plain repeating wave that can be
  // checked against its period.
  profile->position[0] = {{1.0f, 2.0f}};
  n.SetProfile(profile);
  n.SetSeed(0);
  n.Advance(0.3f);
  const float base = n.PositionOffset().x;
  // With a base of zero the scaling checks below would pass whatever the gain did.
  ASSERT_NE(base, 0.0f);
  n.amplitudeGain = 3.0f;
  // No Advance lies between, so the amplitude gain is applied when the offset is read.
  EXPECT_NEAR(n.PositionOffset().x, 3.0f * base, 1e-5f);
  n.amplitudeGain = 0.0f;
  EXPECT_EQ(n.PositionOffset(), Vec3(0.0f));

  n.amplitudeGain = 1.0f;
  n.frequencyGain = 2.0f;
  n.Advance(0.5f);  // noise time advances by 1.0: a whole period further
  // The frequency gain scales only steps taken after it was set: 0.3 + 0.5 * 2 = 1.3. Applied to
  // the whole elapsed time it would give 1.6.
  EXPECT_NEAR(n.noiseTime(), 1.3, 1e-6);
  EXPECT_NEAR(n.PositionOffset().x, base, 1e-4f);
}

TEST_F(CameraNoiseTest, NoiseShakesTheLiveViewAndMissingProfilesAreReported) {
  GameObject& cam = GameObject::Create("Main Camera");
  Camera& camera = cam.AddComponent<Camera>();
  cam.AddComponent<CameraBrain>();
  GameObject& go = GameObject::Create("V");
  go.AddComponent<VirtualCamera>();
  CameraNoise& n = go.AddComponent<CameraNoise>();
  // A failed load returns false and logs an error; the same component can still load a valid
  // profile afterwards.
  EXPECT_FALSE(n.LoadProfile("CameraSystem/NoSuchNoise"));
  EXPECT_TRUE(Logged(LogLevel::Error, "NoSuchNoise"));
  ASSERT_TRUE(n.LoadProfile("CameraSystem/6DNoise"));
  // With zero gain the view must sit exactly on the rig, which makes the movement after raising
  // the gain attributable to the noise.
  n.amplitudeGain = 0.0f;
  Frames(3);
  EXPECT_TRUE(VecEquals(camera.transform().position(), Vec3(0)));
  n.amplitudeGain = 1.0f;
  Frames(3);
  EXPECT_FALSE(VecEquals(camera.transform().position(), Vec3(0)));
  // The shake is added only to the view, so it cannot build up in the rig from frame to frame.
  EXPECT_TRUE(VecEquals(go.transform().position(), Vec3(0)));  // the rig pose is untouched
}

}  // namespace
}  // namespace cw
