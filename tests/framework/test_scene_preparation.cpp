/*
 * Checks how scenes are stripped of duplicate cameras and lights, how fog and sky settings reach
 * the renderer, and how the fake loading screen and loading scene run over time. The cleaning
 * tests share one hand-built scene with known counts, load it through SceneManager, step frames
 * until it is up and count what is left. The other tests build components straight in the
 * fixture's world, then call Execute or send an event themselves. Expected timings are given in
 * frames at 30 per second, so 0.1 s is three frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/events/progression_events.h"
#include "framework/events/ui_events.h"
#include "framework/loading_screen/fake_loading_scene_initializer.h"
#include "framework/scenes/environment_settings_setter.h"
#include "framework/scenes/scene_preparer.h"
#include "framework/scenes/scene_utilities.h"
#include "framework/ui/fake_loading_screen_initializer.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using namespace qel::scenes;
using test::WorldTest;

// Compares exactly, with no tolerance, which suits colours that are stored and read back without
// arithmetic.
bool Same(Color a, Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// A scene with a camera, a light, a camera with a light, and a light nested
// under a plain object.
struct Counts {
  // Both fields count components, not objects, so an object that carries a camera and a light adds
  // one to each.
  int cameras;
  int lights;
};
Counts CountsIn(const Scene& scene) {
  // The casts are needed because brace initialisation rejects the narrowing from the unsigned
  // size() to int.
  return {static_cast<int>(SceneUtilities::FindComponentsInScene<Camera>(scene).size()),
          static_cast<int>(SceneUtilities::FindComponentsInScene<Light>(scene).size())};
}
void BuildLitScene() {
  GameObject::Create("Camera").AddComponent<Camera>();
  GameObject::Create("Sun").AddComponent<Light>();
  // This object shows that cleaning removes whole objects and not single components: cleaning one
  // kind lowers the other count too.
  GameObject& both = GameObject::Create("Camera With Lamp");
  both.AddComponent<Camera>();
  both.AddComponent<Light>();
  GameObject& group = GameObject::Create("Group");
  // Nested, so a search that looked at root objects alone would count two lights.
  GameObject::Create("Lamp", &group.transform()).AddComponent<Light>();
  GameObject::Create("Table");
}

using ScenePreparationTest = WorldTest;

TEST_F(ScenePreparationTest, EachSceneTypeIsCleanedOfItsOwnDuplicates) {
  struct Case {
    SceneType type;
    // Cleaning cameras takes Camera With Lamp and its light, so Environment keeps 3 - 1 = 2
    // lights. Cleaning lights takes the same object and its camera, so Level keeps 2 - 1 = 1
    // camera. Loader is left untouched.
    Counts left;
  };
  // 2 cameras and 3 lights before (one object carries both).
  const std::vector<Case> cases = {{SceneType::Core, {0, 0}},
                                   {SceneType::Environment, {0, 2}},
                                   {SceneType::UI, {0, 0}},
                                   {SceneType::Level, {1, 0}},
                                   {SceneType::Loader, {2, 3}}};
  if (!SceneManager::IsRegistered("FwLitScene"))
    SceneManager::RegisterScene("FwLitScene", BuildLitScene);
  for (const Case& c : cases) {
    // A Single load rebuilds the scene on each pass, so a type starts from the full counts
    // whatever the previous one removed.
    SceneManager::LoadScene("FwLitScene", LoadSceneMode::Single);
    Frames(2);
    Scene& scene = *SceneManager::GetSceneByName("FwLitScene");
    ASSERT_EQ(CountsIn(scene).cameras, 2);
    ASSERT_EQ(CountsIn(scene).lights, 3);
    SceneUtilities::PrepareScene(scene, c.type);
    // Counted in the same frame as the cleaning, so removed objects must drop out of the search at
    // once.
    EXPECT_EQ(CountsIn(scene).cameras, c.left.cameras) << ToString(c.type);
    EXPECT_EQ(CountsIn(scene).lights, c.left.lights) << ToString(c.type);
    EXPECT_NE(FindGameObject("Table"), nullptr);
  }
}

TEST_F(ScenePreparationTest, APreparerCleansItsOwnSceneByTheFirstPreparersFlags) {
  if (!SceneManager::IsRegistered("FwPreparedScene")) {
    SceneManager::RegisterScene("FwPreparedScene", [] {
      BuildLitScene();
      // The flags are set after AddComponent returns, so the test relies on a preparer not running
      // until the builder has filled it in.
      auto& first = GameObject::Create("First").AddComponent<ScenePreparer>();
      first.cleanCamera = true;
      auto& second = GameObject::Create("Second").AddComponent<ScenePreparer>();
      // Had this flag been applied, no light would remain; the two lights expected below show that
      // the second preparer changes nothing.
      second.cleanLights = true;
      second.executeTime = ExecuteTimeType::Start;
    });
  }
  if (!SceneManager::IsRegistered("FwBeside"))
    SceneManager::RegisterScene("FwBeside", BuildLitScene);
  SceneManager::LoadScene("FwBeside", LoadSceneMode::Single);
  Frames(1);
  // Additive keeps FwBeside loaded, so a cleaning that reached beyond its own scene would lower
  // the counts there.
  SceneManager::LoadScene("FwPreparedScene", LoadSceneMode::Additive);
  Frames(3);
  const Scene& prepared = *SceneManager::GetSceneByName("FwPreparedScene");
  EXPECT_EQ(CountsIn(prepared).cameras, 0);
  EXPECT_EQ(CountsIn(prepared).lights, 2);  // the lamp on the camera object went with it
  const Scene& beside = *SceneManager::GetSceneByName("FwBeside");
  EXPECT_EQ(CountsIn(beside).cameras, 2);
  EXPECT_EQ(CountsIn(beside).lights, 3);
}

TEST_F(ScenePreparationTest, TheEnvironmentSetterSetsFogAndSkyOnlyWhereAsked) {
  RenderSettings::SetFog(false);
  const Color skyTop = RenderSettings::skyTopColor();
  auto& fogOnly = GameObject::Create("fog").AddComponent<EnvironmentSettingsSetter>();
  fogOnly.fog = true;
  fogOnly.fogDensity = 0.07f;
  fogOnly.fogColor = Color(0.4f, 0.3f, 0.2f, 1.0f);
  fogOnly.Execute();
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.07f);
  EXPECT_TRUE(Same(RenderSettings::fogColor(), Color(0.4f, 0.3f, 0.2f, 1.0f)));
  EXPECT_TRUE(Same(RenderSettings::skyTopColor(), skyTop));

  auto& skyOnly = GameObject::Create("sky").AddComponent<EnvironmentSettingsSetter>();
  skyOnly.changeSkybox = true;
  skyOnly.skybox.top = Color(0.1f, 0.2f, 0.3f, 1.0f);
  skyOnly.Execute();
  EXPECT_TRUE(Same(RenderSettings::skyTopColor(), Color(0.1f, 0.2f, 0.3f, 1.0f)));
  EXPECT_EQ(RenderSettings::skyMode(), SkyMode::Gradient);
  EXPECT_TRUE(RenderSettings::fog());  // left as the last environment set it
}

// The bar's tween runs toward 3 over a second; the bar is full after a third of
// it and never leaves 0..1.
TEST_F(ScenePreparationTest, TheFakeLoadingBarFillsInAThirdOfASecondAndStaysFull) {
  GameObject& screenObject = GameObject::Create("screen");
  screenObject.SetActive(false);
  Image& fill = GameObject::Create("fill").AddComponent<Image>();
  fill.fillAmount = 0.0f;
  auto& initializer =
      GameObject::Create("initializer").AddComponent<qel::ui::FakeLoadingScreenInitializer>();
  initializer.loadingScreen = &screenObject;
  initializer.fill = &fill;
  Frames(1);  // subscribes on its first frame
  qel::events::loading_screen::InitializeLoadingScreenEvent::Send();
  // No frame passes before this check, so Send must reach the subscriber before it returns.
  EXPECT_TRUE(screenObject.activeSelf());
  std::vector<float> fills;
  // 40 frames are about 1.33 s, past the end of the one-second tween, so the last samples also
  // cover the time after it finishes.
  for (int i = 0; i < 40; ++i) {
    Frames(1);
    fills.push_back(fill.fillAmount);
  }
  // 3 fill units per second: about 0.4 after four frames.
  EXPECT_NEAR(fills[3], 0.4f, 0.11f);
  // At 0.1 a frame the unclamped value would be 1.1 here.
  EXPECT_FLOAT_EQ(fills[10], 1.0f);  // 11 frames = 0.37 s
  for (float f : fills) EXPECT_LE(f, 1.0f);
  EXPECT_FLOAT_EQ(fills.back(), 1.0f);
}

TEST_F(ScenePreparationTest, TheFakeLoadingSceneShowsTheScreenThenAsksForTheProgression) {
  // Both events go into one list, so the final comparison checks their order and that each came
  // once, as well as the frames.
  std::vector<std::string> events;
  auto& listener = GameObject::Create("listener");
  qel::events::loading_screen::InitializeLoadingScreenEvent::Subscribe(
      &listener, [&] { events.push_back("screen at " + std::to_string(Time::frameCount())); });
  qel::events::level::LoadCurrentProgressionEvent::Subscribe(
      &listener, [&] { events.push_back("progression at " + std::to_string(Time::frameCount())); });
  auto& fake =
      GameObject::Create("fake").AddComponent<qel::loading_screen::FakeLoadingSceneInitializer>();
  // This is the wait between the two events, which puts the second at frame 9 + 15 = 24.
  fake.duration = 0.5f;
  fake.Execute();  // at frame 0
  Frames(40);
  // 0.3 s is 9 frames, 0.5 s more is 15.
  EXPECT_EQ(events, (std::vector<std::string>{"screen at 9", "progression at 24"}));
}

}  // namespace
}  // namespace cw
