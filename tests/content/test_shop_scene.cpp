/*
 * Drives the shop room through simulated pointer input in a headless world with null audio and
 * rendering. The fixture sets the ad mode, backends and screen size before it loads the scene, and
 * the tests then alternate taps with counted frames so that panels, camera moves and the photo
 * booth can progress. Restarts are imitated inside one process by loading the scene again, in two
 * tests after closing the stored settings. The checks cover purchases, photo selection, frame
 * order and how near the camera passes the customer's head.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/content.h"
#include "content/shop/shop_catalogue.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/photo_wall.h"
#include "meta/photos/photos_taken.h"
#include "meta/read_record.h"
#include "meta/store/coins_helper.h"
#include "meta/store/store_purchase_button.h"
#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/camrig/camrig.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "platform/headless/null_renderer.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/publisher/publisher_settings.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

// The shop room scene played through the pointer, as a player would.
class ShopSceneTest : public test::WorldTest {
 protected:
  ShopSceneTest() {
    // The shop's rewarded buys and interstitials answer at once, as with ads off.
    vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Off;
    NullAudioBackend::Install();
    world().GetService<RenderSystem>().SetBackend(std::make_unique<NullRenderer>());
    content::RegisterAll();
    // Fixed tap positions depend on this size: x 270 is the middle of 540.
    Screen::SetSize(540, 960);
    Load();
  }
  // Publisher settings are shared by the whole process, so they are loaded afresh for later tests.
  // The audio manager is destroyed while the null backend is still set.
  ~ShopSceneTest() override {
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
  }
  void Load() {
    SceneManager::LoadScene("Shop");
    Frames(3);
  }
  // Press and release fall in different frames, so the UI sees the pointer held for one frame
  // before it goes up. One tap advances the world by three frames.
  void Tap(Vec2 at) {
    InputInjector::PointerDown(0, at);
    Frames(1);
    InputInjector::PointerUp(0, at);
    Frames(2);
  }
  // A missing object ends only this helper, and the calling test runs on after the recorded
  // failure.
  void TapUi(const char* name) {
    GameObject* go = FindGameObject(name);
    ASSERT_NE(go, nullptr) << name;
    const Rect r = RectTransform::Of(*go).screenRect();
    Tap({r.x + r.width / 2, r.y + r.height / 2});
  }
  Renderer& Floor() { return *FindGameObject("Floor")->GetComponent<Renderer>(); }
};

TEST_F(ShopSceneTest, BuyingAFloorChangesTheRoomAndSurvivesARestart) {
  ASSERT_EQ(1250, CoinsHelper::GetMoney()) << "a fresh development room has coins to spend";
  TapUi("Store Button");
  Frames(30);
  TapUi("Buy");  // the first row: the floor
  // The first floor level costs 100: 1250 - 100 = 1150.
  EXPECT_EQ(1150, CoinsHelper::GetMoney());
  const auto& floors = content::shop::ShopCatalogue()->groundUpgrades;
  EXPECT_EQ(floors[0].material, Floor().sharedMaterials()[0]);

  // Closing the settings before the reload means the floor has to come back from what was stored.
  PlayerPrefs::Close();
  Load();
  EXPECT_EQ(floors[0].material, Floor().sharedMaterials()[0]);
  TapUi("Store Button");
  Frames(30);
  auto* floorRow = FindGameObject("Floor Row")->GetComponent<StorePurchaseButton>();
  EXPECT_EQ("LVL 1/15", floorRow->genericText->text);
  EXPECT_EQ("150", floorRow->coinText->text);
}

TEST_F(ShopSceneTest, TheBoothFillsTheWallAndTappingAPhotoBringsItCloser) {
  Frames(130);
  const PhotosTaken taken = *TryReadRecord<PhotosTaken>();
  EXPECT_EQ(8, taken.TakenPhotoCount());
  EXPECT_TRUE(std::filesystem::exists(CandlePhotoSaver::PhotoPngPath(8)));

  Load();  // the wall fills when the room starts
  PhotoWall* wall = FindObjectOfType<PhotoWall>();
  ASSERT_NE(wall, nullptr);
  PhotoFrame* photo = nullptr;
  PhotoFrame* locked = nullptr;
  int unlocked = 0;
  // Keeps the last locked and the last unlocked frame; either pointer stays null if the wall has
  // none of that kind.
  for (const auto& frame : wall->_photoFrames) {
    (frame->IsLocked ? locked : photo) = frame.get();
    unlocked += frame->IsLocked ? 0 : 1;
  }
  EXPECT_EQ(8, unlocked);
  ASSERT_TRUE(photo && locked);

  TapUi("Photo Wall Button");
  Frames(40);
  ASSERT_TRUE(wall->isWallActive());
  // Projects through the camera as it stands at the call, so each tap position is worked out just
  // before it is used.
  auto screenOf = [](const PhotoFrame& f) {
    return Vec2(Camera::main()->WorldToScreenPoint(f.transform().position()));
  };
  // The locked frame goes first, while nothing is selected, so a selection here could only come
  // from this tap.
  Tap(screenOf(*locked));
  EXPECT_FALSE(wall->HasSelectedPhoto) << "a locked frame cannot be picked";
  Tap(screenOf(*photo));
  EXPECT_EQ(photo, wall->selectedFrame());
  Frames(20);
  Tap({270, 40});  // the floor, below the frames
  EXPECT_FALSE(wall->HasSelectedPhoto);
}

TEST_F(ShopSceneTest, TheWallFillsItsFramesInTheSameOrderOnEveryLaunch) {
  // Without a wall the list is empty, and the size check below fails.
  auto order = [] {
    std::vector<std::string> names;
    if (const PhotoWall* wall = FindObjectOfType<PhotoWall>()) {
      for (const auto& frame : wall->_photoFrames) names.push_back(frame->gameObject().name());
    }
    return names;
  };
  const std::vector<std::string> first = order();
  ASSERT_EQ(first.size(), 12u);
  // Whatever the game drew from its random source before the room is built again.
  for (int draws : {1, 7, 40}) {
    // The random source is not reseeded between rounds, so the draws add up: 1, then 8, then 48,
    // besides any the scene makes.
    for (int i = 0; i < draws; ++i) Random::Range(0, 1000);
    PlayerPrefs::Close();
    Load();
    EXPECT_EQ(order(), first) << "after " << draws << " draws";
  }
}

// How near the camera came to the customer's head and the largest share of the picture's height
// the head filled, over one flight.
struct HeadView {
  // Starts above any real distance so that the first sample replaces it.
  float nearest = 1e9f;
  float largest = 0.0f;
};

TEST_F(ShopSceneTest, TheFlightsToAndFromTheWallGoRoundTheCustomer) {
  GameObject* head = nullptr;
  for (Renderer* r : FindObjectsOfType<Renderer>()) {
    if (r->gameObject().name() == "Head" && r->gameObject().activeInHierarchy()) {
      head = &r->gameObject();
    }
  }
  ASSERT_NE(head, nullptr) << "a customer stands at the counter";
  constexpr float kHeadRadius = 0.4f;  // with the hair
  auto fly = [&](const char* button) {
    TapUi(button);
    HeadView view;
    const CameraBrain* brain = Camera::main()->GetComponent<CameraBrain>();
    for (int f = 0; f < 60; ++f) {
      const Camera& camera = *Camera::main();
      const Vec3 toHead = head->transform().position() - camera.transform().position();
      const float distance = glm::length(toHead);
      view.nearest = std::min(view.nearest, distance);
      const Vec3 screen = camera.WorldToScreenPoint(head->transform().position());
      // A point behind the camera has no usable projection, and the division below needs a
      // positive depth.
      if (screen.z > 0.0f) {
        // Half the picture's height at depth z is tan(fov / 2) * z, and radius over half height
        // equals diameter over full height. With a 60 degree view at depth 2 this is 0.4 / (0.577
        // * 2), about 0.35, just under the 0.4 limit.
        const float share = kHeadRadius / (std::tan(glm::radians(camera.fieldOfView) * 0.5f) *
                                           screen.z);  // of the picture's height
        const float r = share * static_cast<float>(Screen::height());
        const bool onScreen = screen.x > -r && screen.x < static_cast<float>(Screen::width()) + r &&
                              screen.y > -r && screen.y < static_cast<float>(Screen::height()) + r;
        if (onScreen) view.largest = std::max(view.largest, share);
      }
      Frames(1);
      // The blend may not have begun in the first frames, so at least five samples are taken
      // before an idle camera ends the flight; 60 is the cap.
      if (!brain->IsBlending() && f > 3) break;
    }
    return view;
  };
  for (const char* button : {"Photo Wall Button", "Home Button"}) {
    const HeadView view = fly(button);
    EXPECT_GE(view.nearest, 2.0f) << button << ": the camera passes the head this close";
    EXPECT_LE(view.largest, 0.4f) << button << ": the head fills this share of the picture";
    Frames(10);
  }
}

}  // namespace
}  // namespace cw
