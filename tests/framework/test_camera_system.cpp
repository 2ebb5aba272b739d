/*
 * Exercises the camera manager, the controllers that give each virtual camera a code and priority,
 * and the brain that blends between them. The fixture builds the main camera with its brain; each
 * test adds controllers and runs a frame before using the manager. Changes arrive by direct call
 * or by event and work through priorities: the chosen camera rises, the others sink towards 10,
 * and the brain follows. Further tests cover blend times, shakes, reduced motion, duplicate codes,
 * failed lookups and the manager's destruction.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/accessibility/accessibility.h"
#include "framework/camera/camera_controller.h"
#include "framework/camera/camera_manager.h"
#include "framework/camera/noise_resource_helper.h"
#include "framework/events/camera_events.h"
#include "platform/render/camera.h"
#include "platform/camrig/camrig.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;
using Controller = qel::camera::CameraController;
using Manager = qel::camera::CameraManager;

class CameraSystemTest : public WorldTest {
 protected:
  CameraSystemTest() {
    GameObject& go = GameObject::Create("Main Camera");
    go.SetTag("MainCamera");
    go.AddComponent<Camera>();
    brain = &go.AddComponent<CameraBrain>();
    // The manager remembers these 1.5 s as its default and restores them on a change that names no
    // time.
    brain->SetDefaultBlend({BlendStyle::EaseInOut, 1.5f});
  }

  // The fields are assigned after AddComponent has returned, so tests run a frame before they read
  // results from the manager.
  Controller& MakeCamera(const std::string& name, CameraCode code, int priority,
                         Vec3 position = Vec3(0)) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<VirtualCamera>();
    Controller& c = go.AddComponent<Controller>();
    c.cameraCode = code;
    c.priority = priority;
    // Despite its name, this value appears as the resting amplitudeGain of the noise, the 0.25
    // that the shake tests expect.
    c._defaultFrequency = 0.25f;
    return c;
  }
  // CameraCode::Main is only a filler here: with useString set, Code() returns the string, so this
  // camera can stand beside a real Main one.
  Controller& MakeStringCamera(const std::string& name, const std::string& code, int priority) {
    Controller& c = MakeCamera(name, CameraCode::Main, priority);
    c.useString = true;
    c.cameraCodeAsString = code;
    return c;
  }

  // Also checks that each virtual camera carries the same priority as its controller. The result
  // follows argument order, so it compares directly with a literal vector.
  static std::vector<int> Priorities(std::initializer_list<Controller*> cs) {
    std::vector<int> out;
    for (Controller* c : cs) {
      EXPECT_EQ(c->virtualCamera()->priority, c->priority) << c->gameObject().name();
      out.push_back(c->priority);
    }
    return out;
  }

  CameraBrain* brain = nullptr;
};

TEST_F(CameraSystemTest, ChosenCameraRisesAndTheOthersDecayToTen) {
  Controller& a = MakeCamera("A", CameraCode::Main, 10);
  Controller& b = MakeCamera("B", CameraCode::Secondary, 11, Vec3(5, 0, 0));
  Controller& c = MakeCamera("C", CameraCode::Third, 10);
  Frames(1);
  Manager& manager = Manager::Instance();
  EXPECT_EQ(manager.CameraCount, 3);
  EXPECT_EQ(manager.currentCamera.get(), &b);  // highest start priority
  EXPECT_EQ(a.cameraCodeAsString, "Core.CameraCodeMain");

  manager.ChangeCamera(CameraCode::Main);
  // The chosen camera ends at 13 while the others lose one point but stop at 10: B goes from 11 to
  // 10 and C stays.
  EXPECT_EQ(Priorities({&a, &b, &c}), (std::vector<int>{13, 10, 10}));
  EXPECT_EQ(manager.currentCamera.get(), &a);

  manager.ChangeCamera(CameraCode::Secondary);
  // A only drops from 13 to 12, so the previous camera remains second in line.
  EXPECT_EQ(Priorities({&a, &b, &c}), (std::vector<int>{12, 13, 10}));
  EXPECT_EQ(manager.currentCamera.get(), &b);
  // The brain's active camera is read after a frame, while currentCamera is already right when the
  // call returns.
  Frames(1);
  EXPECT_EQ(brain->activeVirtualCamera(), b.virtualCamera());

  // A code nobody carries: everyone steps down, the current camera stays.
  manager.ChangeCamera("Core.CameraCodeNails", 0.0f);
  EXPECT_EQ(Priorities({&a, &b, &c}), (std::vector<int>{11, 12, 10}));
  EXPECT_EQ(manager.currentCamera.get(), &b);
  // From 11 and 12, two steps bring both A and B to 10; the remaining calls show that the floor
  // holds.
  for (int i = 0; i < 4; ++i) manager.ChangeCamera(CameraCode::Nails);
  EXPECT_EQ(Priorities({&a, &b, &c}), (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(manager.currentCamera.get(), &b);
}

TEST_F(CameraSystemTest, ChangesByCodeStringAndEventSetTheBlendTime) {
  Controller& a = MakeCamera("A", CameraCode::Main, 12, Vec3(0));
  Controller& b = MakeCamera("B", CameraCode::Secondary, 10, Vec3(8, 0, 0));
  Controller& prize = MakeStringCamera("Prize", "prizeCamera", 10);
  Frames(1);
  Manager& manager = Manager::Instance();
  EXPECT_FLOAT_EQ(manager.defaultBlendTime(), 1.5f);
  EXPECT_EQ(prize.Code(), "prizeCamera");
  EXPECT_EQ(&manager.GetCamera("prizeCamera"), &prize);
  EXPECT_EQ(&manager.GetCamera(CameraCode::Secondary), &b);

  qel::events::camera::CameraChangeEvent::Send(std::string("prizeCamera"), 0.5f);
  EXPECT_EQ(manager.currentCamera.get(), &prize);
  EXPECT_EQ(prize.priority, 13);
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.5f);

  qel::events::camera::CameraChangeEvent::Send(CameraCode::Secondary, 0.0f);
  EXPECT_EQ(manager.currentCamera.get(), &b);
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.0f);
  Frames(1);  // blend time 0: a cut (give or take the resting handheld noise)
  EXPECT_LT(glm::distance(brain->transform().position(), Vec3(8, 0, 0)), 0.05f);
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.0f);  // stays until the next change

  // Without a time the remembered default comes back.
  qel::events::camera::CameraChangeEvent::Send(CameraCode::Main);
  EXPECT_EQ(manager.currentCamera.get(), &a);
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 1.5f);
  Frames(1);
  // One frame is 1/30 s of a 1.5 s blend, so it must still be running.
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_FLOAT_EQ(brain->blendDuration(), 1.5f);

  // String changes compare the full code string.
  manager.ChangeCamera("Core.CameraCodeSecondary", 0.25f);
  EXPECT_EQ(manager.currentCamera.get(), &b);
}

TEST_F(CameraSystemTest, ShakeRaisesTheNoiseGainForItsTimeThenRestoresTheDefault) {
  Controller& a = MakeCamera("A", CameraCode::Main, 12);
  MakeCamera("B", CameraCode::Secondary, 10);
  Frames(1);
  CameraNoise* noise = a.noise();
  ASSERT_NE(noise, nullptr);
  ASSERT_NE(noise->profile(), nullptr);  // the handheld profile was loaded
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.25f);

  qel::events::camera::CameraShakeEvent::Send(2.0f, 0.5f);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0f);
  // The shake lasts 15 frames at 30 fps. After 14 the gain still holds, and two more carry it past
  // the end.
  Frames(14);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 2.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.25f);

  // A second shake during the first is not cut short by the first one's end.
  Manager::Instance().Shake(2.0f, 0.5f);
  Frames(9);
  // Starts at frame 9, so it ends at frame 24, while the first shake's end falls at frame 15. The
  // check at frame 18 lies between the two, and the last one at frame 26 lies past both.
  Manager::Instance().Shake(3.0f, 0.5f);
  Frames(9);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 3.0f);
  Frames(8);
  EXPECT_FLOAT_EQ(noise->amplitudeGain, 0.25f);
}

TEST_F(CameraSystemTest, ReducedMotionStopsShakesAndShortensBlends) {
  Controller& a = MakeCamera("A", CameraCode::Main, 12);
  MakeCamera("B", CameraCode::Secondary, 10);
  Frames(1);
  Accessibility::SetReduceMotion(true);
  qel::events::camera::CameraShakeEvent::Send(2.0f, 0.5f);
  // The gain stays at its resting value, so the shake event had no effect.
  EXPECT_FLOAT_EQ(a.noise()->amplitudeGain, 0.25f);
  Manager::Instance().ChangeCamera(CameraCode::Secondary, 0.9f);
  ASSERT_NE(brain, nullptr);
  // The requested 0.9 s reaches the brain as 0.3 s while reduced motion is on.
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.3f);
  // The setting is static and not held by the fixture, so it is switched back here; the next
  // change then gets its full 0.9 s.
  Accessibility::SetReduceMotion(false);
  Manager::Instance().ChangeCamera(CameraCode::Main, 0.9f);
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.9f);
}

TEST_F(CameraSystemTest, DuplicateCodeIsReportedAndTheFirstIsKept) {
  Controller& first = MakeCamera("FirstMain", CameraCode::Main, 10);
  Controller& second = MakeCamera("SecondMain", CameraCode::Main, 10);
  Controller& other = MakeCamera("Other", CameraCode::Secondary, 10);
  Frames(1);
  Manager& manager = Manager::Instance();
  // The report has to name both objects, so that the clash can be traced in the scene.
  EXPECT_TRUE(Logged(LogLevel::Error, "SecondMain"));
  EXPECT_TRUE(Logged(LogLevel::Error, "FirstMain"));
  EXPECT_EQ(&manager.GetCamera(CameraCode::Main), &first);
  // The second camera matters only by existing; the cast silences the unused variable warning.
  EXPECT_EQ(&manager.GetCamera(CameraCode::Secondary), &other);
  (void)second;
}

TEST_F(CameraSystemTest, LookUpsAndNoisePaths) {
  MakeCamera("A", CameraCode::Main, 10);
  Frames(1);
  // A missing code throws for both the enum and the string lookup, unlike ChangeCamera, which
  // accepts a code that no camera carries.
  EXPECT_THROW(Manager::Instance().GetCamera(CameraCode::FullFace), std::out_of_range);
  EXPECT_THROW(Manager::Instance().GetCamera("end"), std::out_of_range);

  EXPECT_EQ(Controller::CodeString(CameraCode::LevelWin), "Core.CameraCodeLevelWin");
  EXPECT_EQ(qel::camera::NoiseResourceHelper::GetNoisePath(NoiseType::SixDNoise),
            "CameraSystem/6DNoise");
  try {
    // The cast makes a value with no noise asset behind it. FAIL is reached only if nothing was
    // thrown.
    qel::camera::NoiseResourceHelper::GetNoisePath(static_cast<NoiseType>(3));
    FAIL() << "expected a missing noise asset";
  } catch (const CameraAssetNotFoundError& e) {
    // The text is compared byte for byte, including the dotless letter in "ıd", so normalising the
    // spelling on one side alone breaks the test.
    EXPECT_STREQ(e.what(), "Cant find noise asset of ıd 3 in CameraSystem");
  }
}

TEST_F(CameraSystemTest, ManagerBelongsToItsSceneAndStopsListeningWhenDestroyed) {
  Controller& a = MakeCamera("A", CameraCode::Main, 10);
  MakeCamera("B", CameraCode::Secondary, 10);
  Frames(1);
  Manager& manager = Manager::Instance();
  EXPECT_FALSE(manager.dontDestroyOnLoad);
  // The frame after this lets the destruction finish before the event is sent.
  Destroy(manager.gameObject());
  Frames(1);
  qel::events::camera::CameraChangeEvent::Send(CameraCode::Main, 0.0f);
  // A manager still listening would have raised A from 10 to 13.
  EXPECT_EQ(a.priority, 10);
}

}  // namespace
}  // namespace cw
