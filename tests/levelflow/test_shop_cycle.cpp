// The shop room as the game's home screen: the store and the photo wall between levels, the
// photo every won level leaves on the wall, and the automatic player getting past the store's
// one automatic opening.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/auto_player.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/game_manager.h"
#include "meta/options/options_panel.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/end_level_render_camera.h"
#include "meta/photos/photo_ids.h"
#include "meta/photos/photo_wall.h"
#include "meta/photos/photos_taken.h"
#include "meta/read_record.h"
#include "meta/store/store_auto_opener_on_day.h"
#include "meta/store/store_ui.h"
#include "meta/store/store_upgrade_manager.h"
#include "meta/store/upgrade_save_data.h"
#include "platform/camrig/camrig.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"

namespace cw::test {
namespace {

namespace fs = std::filesystem;

Vec2 Centre(const Ref<Button>& button) {
  return button->gameObject().GetComponent<RectTransform>()->screenRect().center();
}

bool Shown(const Ref<Button>& button) {
  return button && button->gameObject().activeInHierarchy();
}

bool Shown(const Ref<GameObject>& object) {
  return object && object->activeInHierarchy();
}

std::vector<PhotoFrame*> UnlockedFrames(const PhotoWall& wall) {
  std::vector<PhotoFrame*> out;
  for (const Ref<PhotoFrame>& frame : wall._photoFrames) {
    if (frame && !frame->IsLocked) out.push_back(frame.get());
  }
  return out;
}

class ShopCycleTest : public CycleTest {
 protected:
  // Plays `levels` levels and waits on the next start screen, its home screen wired.
  void PlayToStartScreen(std::uint64_t levels) {
    ASSERT_EQ(Play(levels), 0);
    ASSERT_TRUE(RunUntil([] {
      GameManager* gm = GameManager::instance.get();
      return gm != nullptr && !CrossfadeScenes::IsSwitching() && app::StartButtonOnScreen();
    }));
    RunUntil([] { return false; }, 3);  // the controller joins the home screen a frame later
    gm_ = GameManager::instance.get();
    ASSERT_NE(gm_, nullptr);
    store_ = gm_->storeUI.get();
    ASSERT_NE(store_, nullptr);
  }
  void TapButton(const Ref<Button>& button) { Tap(Centre(button)); }
  bool WaitFor(const std::function<bool()>& until) { return RunUntil(until, 120); }

  GameManager* gm_ = nullptr;
  StoreUI* store_ = nullptr;
};

TEST_F(ShopCycleTest, TheOptionsDialogCoversTheHomeScreenAndNothingBehindItReacts) {
  InstallFixture();
  StartProcess();
  PlayToStartScreen(1);
  auto* options = FindObjectOfType<qel::ui::OptionsPanel>();
  ASSERT_NE(options, nullptr);
  Transform* open = options->transform().Find("Options Button");
  ASSERT_NE(open, nullptr);
  Button* start = app::StartButtonOnScreen();
  ASSERT_NE(start, nullptr);
  const Vec2 startAt = start->gameObject().GetComponent<RectTransform>()->screenRect().center();
  Transform* close = options->panel->transform().Find("Card/Exit Button");
  ASSERT_NE(close, nullptr);
  // Store, Photos and the start button sit on canvases drawn above the dialog's own;
  // with the dialog up they are covered, and a tap on them reaches only the dialog.
  for (const Vec2 behind :
       {Centre(store_->storeButton), Centre(store_->photoWallButton), startAt}) {
    Tap(open->gameObject().GetComponent<RectTransform>()->screenRect().center());
    ASSERT_TRUE(WaitFor([&] { return options->shown(); }));
    GameObject* hit = UiEventSystem::RaycastTopmost(behind);
    ASSERT_NE(hit, nullptr);
    EXPECT_NE(hit->GetComponentInParent<ModalDialog>(), nullptr);
    Tap(behind);
    RunUntil([] { return false; }, 5);
    EXPECT_TRUE(Shown(store_->storeButton));  // still home: neither store nor wall opened
    EXPECT_FALSE(Shown(store_->storeUpgradeButtonsRoot));
    EXPECT_FALSE(gm_->levelStarted());
    if (options->shown())
      Tap(close->gameObject().GetComponent<RectTransform>()->screenRect().center());
    ASSERT_TRUE(WaitFor([&] { return !options->shown(); }));
  }
  // Its own buttons work while it is up.
  Tap(open->gameObject().GetComponent<RectTransform>()->screenRect().center());
  ASSERT_TRUE(WaitFor([&] { return options->shown(); }));
  const bool muted = qel::audio::Manager::IsMute();
  Tap(Centre(options->soundsButton));
  EXPECT_NE(qel::audio::Manager::IsMute(), muted);
  EXPECT_TRUE(options->shown());
  Tap(Centre(options->soundsButton));
  // With the dialog closed, the store opens.
  Tap(close->gameObject().GetComponent<RectTransform>()->screenRect().center());
  ASSERT_TRUE(WaitFor([&] { return !options->shown(); }));
  TapButton(store_->storeButton);
  EXPECT_FALSE(Shown(store_->storeButton));
}

TEST_F(ShopCycleTest, TheHomeScreenGoesToTheStoreAndThePhotoWallAndBackWithThePointer) {
  InstallFixture();
  StartProcess();
  PlayToStartScreen(2);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 200);
  // Home: the sample candle of this level in the bubble, the two buttons, the start screen.
  StoreUiCandleBubble* bubble = store_->bubble.get();
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->gameObject().activeInHierarchy());
  const int mold = static_cast<int>(gm_->currentLevelData->moldType);
  ASSERT_LT(mold, static_cast<int>(bubble->moldPreviews.size()));
  EXPECT_TRUE(Shown(bubble->moldPreviews[static_cast<std::size_t>(mold)]));
  EXPECT_TRUE(Shown(store_->photoWallButton));
  EXPECT_TRUE(Shown(store_->storeButton));

  // To the store: the start screen goes at once, the panel comes after the camera blend.
  TapButton(store_->storeButton);
  EXPECT_EQ(app::StartButtonOnScreen(), nullptr);
  EXPECT_FALSE(Shown(store_->storeButton));
  EXPECT_EQ(StoreUpgradeManager::Instance().storeCamera->priority, 1000);
  ASSERT_TRUE(WaitFor([&] { return Shown(store_->storeUpgradeButtonsRoot); }));
  EXPECT_TRUE(Shown(store_->storeHomeButton));
  // Buy a floor with the coins of the two levels.
  Transform* row = store_->storeUpgradeButtonsRoot->transform().Find("Floor Row/Buy");
  ASSERT_NE(row, nullptr);
  RunUntil([] { return false; }, 10);  // the entry interstitial was closed at once
  Tap(row->gameObject().GetComponent<RectTransform>()->screenRect().center());
  const std::optional<UpgradeSaveData> bought = TryReadRecord<UpgradeSaveData>();
  ASSERT_TRUE(bought);
  EXPECT_EQ(bought->upgradeLevels.count(UpgradeType::Floor), 1u);
  EXPECT_LT(PlayerPrefs::GetInt("Money"), 200);

  // Back home: the start screen returns once the camera is home.
  TapButton(store_->storeHomeButton);
  EXPECT_EQ(StoreUpgradeManager::Instance().storeCamera->priority, 0);
  EXPECT_EQ(app::StartButtonOnScreen(), nullptr);
  ASSERT_TRUE(WaitFor([] { return app::StartButtonOnScreen() != nullptr; }));
  EXPECT_TRUE(Shown(store_->storeButton));

  // To the photo wall: the two photos of the levels played, and one tapped comes closer.
  PhotoWall* wall = FindObjectOfType<PhotoWall>();
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(UnlockedFrames(*wall).size(), 2u);
  TapButton(store_->photoWallButton);
  EXPECT_EQ(app::StartButtonOnScreen(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return Shown(store_->homeButton); }));
  EXPECT_TRUE(wall->isWallActive());
  RunUntil([] { return false; }, 10);
  PhotoFrame* photo = UnlockedFrames(*wall).front();
  Tap(Vec2(Camera::main()->WorldToScreenPoint(photo->transform().position())));
  EXPECT_EQ(wall->selectedFrame(), photo);
  TapButton(store_->homeButton);
  EXPECT_FALSE(wall->isWallActive());
  EXPECT_FALSE(wall->HasSelectedPhoto);
  ASSERT_TRUE(WaitFor([] { return app::StartButtonOnScreen() != nullptr; }));

  // Starting the level puts the home screen and the room away.
  TapButton(Ref<Button>(*app::StartButtonOnScreen()));
  // A tap on the store while the start button shrinks away changes nothing.
  TapButton(store_->storeButton);
  ASSERT_TRUE(WaitFor([&] { return gm_->levelStarted(); }));
  RunUntil([] { return false; }, 40);
  EXPECT_FALSE(Shown(store_->storeButton));
  EXPECT_FALSE(Shown(store_->photoWallButton));
  EXPECT_FALSE(bubble->gameObject().activeInHierarchy());
  EXPECT_FALSE(Shown(store_->storeUpgradeButtonsRoot));
  EXPECT_FALSE(Shown(store_->storeHomeButton));
  EXPECT_FALSE(Shown(gm_->shopRoom));
}

TEST_F(ShopCycleTest, AWinShowsTheLevelsPhotoViewAndFillsTheNextSlot) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  // The first level's photo, taken half a second after its win.
  const PhotosTaken taken = *TryReadRecord<PhotosTaken>();
  EXPECT_EQ(taken.TakenPhotoCount(), 1);
  EXPECT_EQ(taken.TakenPhotoList(), std::vector<std::string>{"0"});
  EXPECT_TRUE(qel::photo::PhotoSaveAndReload::LoadPhoto("0"));
  EXPECT_TRUE(fs::exists(CandlePhotoSaver::PhotoPngPath(1)));

  // The next level: watch the win itself.
  ASSERT_TRUE(RunUntil([] {
    GameManager* gm = GameManager::instance.get();
    return gm != nullptr && gm->CurrentLevel == 1 && app::StartButtonOnScreen();
  }));
  app::AutoPlayOptions options;
  options.levels = 1;
  player_ = std::make_unique<app::AutoPlayer>(options);
  player_->out = [](const std::string&) {};
  GameManager* gm = GameManager::instance.get();
  ASSERT_TRUE(RunUntil([&] { return gm->hasWon(); }));
  EndLevelRenderCamera* view =
      gm->levelObject()->GetComponentInChildren<EndLevelRenderCamera>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->cameraObject->activeSelf());
  EXPECT_FALSE(gm->photoTaken());
  RunUntil([] { return false; }, 20);
  EXPECT_TRUE(gm->photoTaken());
  EXPECT_EQ(TryReadRecord<PhotosTaken>()->TakenPhotoList(), (std::vector<std::string>{"0", "1"}));
  // The photo camera stood where the level's view looked from.
  auto* saver = FindObjectOfType<CandlePhotoSaver>();
  ASSERT_NE(saver, nullptr);
  const Vec3 from = gm->levelObject()->transform().Find("Fixture View")->position();
  EXPECT_LT(glm::length(saver->transform().position() - from), 1e-3f);
  // Once per level.
  EXPECT_FALSE(gm->TakeWinPhoto());
  EXPECT_EQ(TryReadRecord<PhotosTaken>()->TakenPhotoCount(), 2);
}

TEST_F(ShopCycleTest, AFailedPhotoIsLoggedAndTheWinGoesOn) {
  InstallFixture();
  StartProcess();
  // The second photo's record cannot be written: its file's place is taken by a folder.
  ASSERT_TRUE(RunUntil([] { return GameManager::instance.get() != nullptr; }));
  fs::create_directories(dir_.path() / "data" /
                         "PhotoSystem.Scripts.Data.Qel_Photo_TextureSaveData1.save");
  ASSERT_EQ(Play(2), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
  EXPECT_TRUE(std::any_of(logs_.begin(), logs_.end(), [](const LogRecord& r) {
    return r.message.find("the candle photo could not be taken") != std::string::npos;
  }));
  // Nothing recorded for the lost photo: the next one goes into the slot it would have used.
  const PhotosTaken taken = *TryReadRecord<PhotosTaken>();
  EXPECT_EQ(taken.TakenPhotoCount(), 1);
  EXPECT_EQ(taken.TakenPhotoList(), std::vector<std::string>{"0"});
}

// As `--autoplay --levels 25`: the photo list keeps the latest 20, every photo has its picture
// file, and the wall shows the newest ones.
TEST_F(ShopCycleTest, TwentyFiveLevelsLeaveTheLatestTwentyPhotosAndTheWallShowsTheNewest) {
  InstallFixture();
  StartProcess();
  PlayToStartScreen(25);
  const PhotosTaken taken = *TryReadRecord<PhotosTaken>();
  EXPECT_EQ(taken.TakenPhotoCount(), 25);
  EXPECT_EQ(taken.TakenPhotoList().size(), 20u);
  for (int n = 1; n <= 25; ++n) EXPECT_TRUE(fs::exists(CandlePhotoSaver::PhotoPngPath(n))) << n;
  const std::vector<std::string> byRecency = PhotoIdsByRecency(taken);
  ASSERT_EQ(byRecency.size(), 20u);
  PhotoWall* wall = FindObjectOfType<PhotoWall>();
  ASSERT_NE(wall, nullptr);
  const std::size_t frames = wall->_photoFrames.size();
  ASSERT_EQ(UnlockedFrames(*wall).size(), frames);
  std::set<std::string> shown, newest;
  for (PhotoFrame* frame : UnlockedFrames(*wall)) shown.insert(frame->shownTexture()->name);
  for (std::size_t i = byRecency.size() - frames; i < byRecency.size(); ++i) {
    newest.insert("Photo " + byRecency[i]);
  }
  EXPECT_EQ(shown, newest);
  EXPECT_TRUE(newest.count("Photo 4")) << "photo 25 went into slot 4";
}

TEST_F(ShopCycleTest, TheStoreOpensByItselfOnceAndTheAutomaticPlayerGoesBackToPlay) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(5), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(StoreAutoOpenerOnDay::kOpenedKey), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
  // The automatic opening showed no interstitial; nothing else entered the store.
  int storeAds = 0;
  for (const nlohmann::json& line : Analytics()) {
    if (line["kind"] == "ad_request" && line["location"] == "storeUpgradeButton") ++storeAds;
  }
  EXPECT_EQ(storeAds, 0);
}

}  // namespace
}  // namespace cw::test
