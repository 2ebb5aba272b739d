/*
 * Boots the bundle scene, taps its next button and checks after each step which scenes are loaded
 * and what progress was saved. Assembly takes several frames, so the fixture's constructor and
 * `PressNext` both end in `WaitForBundle`, and the test body looks at the world after that wait.
 * The expected steps form one table that is walked in order, each row building on the counters
 * left by the row before.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/scenes/bundle/bundle.h"
#include "framework/saving/user_data_controller.h"
#include "framework/scenes/scene_loader.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using Store = qel::data::UserDataController;
using qel::scenes::SceneType;

class BundleSceneTest : public test::WorldTest {
 protected:
  // The content is registered before the boot scene is loaded by name, and the null backend is
  // installed before anything can ask for sound.
  BundleSceneTest() {
    NullAudioBackend::Install();
    content::RegisterAll();
    Screen::SetSize(540, 960);
    SceneManager::LoadScene(content::kBundleBootScene);
    WaitForBundle();
  }
  // The audio manager is destroyed first, while a backend is still set.
  ~BundleSceneTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
  }
  // Runs frames until a whole bundle (core, environment, UI, level) is loaded
  // beside the boot scene and its UI is up.
  void WaitForBundle() {
    // The limit of 300 frames turns a bundle that never assembles into a failure instead of an
    // endless loop.
    for (int i = 0; i < 300; ++i) {
      Frames(1);
      // Four scenes are core, environment, UI and level. `IsNull` is asked before `Instance`, so
      // the loader is used only once it exists.
      if (LoadedBundle().size() == 4 && !qel::scenes::SceneLoader::IsNull() &&
          !qel::scenes::SceneLoader::Instance().ActiveScenes(SceneType::Level).empty() &&
          FindGameObject("Next Button") != nullptr) {
        Frames(2);
        return;
      }
    }
    // Records the failure without stopping the test, so the checks that follow may fail too.
    ADD_FAILURE() << "the bundle did not assemble";
  }
  // Keeps the scene manager's order, so the comparison with the table checks the order of the
  // scenes as well as their names.
  static std::vector<std::string> LoadedBundle() {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < SceneManager::sceneCount(); ++i) {
      const std::string& name = SceneManager::GetSceneAt(i).name();
      if (name != content::kBundleBootScene) names.push_back(name);
    }
    return names;
  }
  void PressNext() {
    GameObject* button = FindGameObject("Next Button");
    ASSERT_NE(button, nullptr);
    const Rect r = RectTransform::Of(*button).screenRect();
    const Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // Down and up get a frame each, at the same point, so the UI sees a press and then a release
    // on the button. For a rect at x = 200 with width 140 that point has x = 270.
    InputInjector::PointerDown(0, centre);
    Frames(1);
    InputInjector::PointerUp(0, centre);
    Frames(1);
    WaitForBundle();
  }
};

TEST_F(BundleSceneTest, EachPressAssemblesTheNextBundleAndStoresTheCounters) {
  struct Step {
    std::vector<std::string> scenes;
    int main;
    std::map<std::string, int> cores;
    const char* label;
  };
  // `main` is the number of presses so far. `cores` counts, for each core, the presses that
  // brought it in; the first step came without a press and adds nothing. After press 3 the
  // workshop has 2 and the garden 1, which add up to `main` = 3.
  const std::vector<Step> steps = {
      {{"BundleCoreWorkshop", "BundleEnvDusk", "BundleUI", "BundleLevelPillar"}, 0, {}, "Step 1"},
      {{"BundleCoreWorkshop", "BundleEnvMorning", "BundleUI", "BundleLevelTaper"},
       1,
       {{"BundleCoreWorkshop", 1}},
       "Step 2"},
      {{"BundleCoreGarden", "BundleEnvMorning", "BundleUI", "BundleLevelJar"},
       2,
       {{"BundleCoreWorkshop", 1}, {"BundleCoreGarden", 1}},
       "Step 3"},
      {{"BundleCoreWorkshop", "BundleEnvMorning", "BundleUI", "BundleLevelPillar"},
       3,
       {{"BundleCoreWorkshop", 2}, {"BundleCoreGarden", 1}},
       "Step 4"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Row 0 checks the state right after boot, before a press.
    if (i > 0) PressNext();
    const Step& s = steps[i];
    EXPECT_EQ(LoadedBundle(), s.scenes) << "after press " << i;
    EXPECT_EQ(Store::ReadData<qel::progression::MainProgressionSaveData>().mainProgression, s.main)
        << "after press " << i;
    // Whole maps are compared, so an extra core entry fails as well as a wrong count.
    EXPECT_EQ(Store::ReadData<qel::progression::CoreProgressionsSaveData>().coreProgressions,
              s.cores)
        << "after press " << i;
    // The preparers left the core's own camera and light only.
    EXPECT_EQ(FindObjectsOfType<Camera>().size(), 1u) << "after press " << i;
    EXPECT_EQ(FindObjectsOfType<Light>().size(), 1u) << "after press " << i;
    GameObject* label = FindGameObject("Step Label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetComponent<Text>()->text, s.label);
    // A new step is greeted with a word of praise; the first one is not.
    GameObject* praise = FindGameObject("Feedback Label");
    ASSERT_NE(praise, nullptr);
    EXPECT_EQ(praise->GetComponent<Text>()->text.empty(), i == 0) << "after press " << i;
  }
}

}  // namespace
}  // namespace cw
