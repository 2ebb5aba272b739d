/*
 * Builds the shop as a scene: Build prepares the save folder and starter coins, then makes the
 * room and its UI, joins the photo wall to the UI, and puts the running parts on one director
 * object. Its components work in routines spread over frames: the booth adds missing sample
 * photos, and a tour, if one was asked for, presses buttons after a pause. Both hold the same room
 * references. The registered scenes differ only in the Tour value they hand to Build.
 */
#include "content/shop/shop_scene.h"

#include <string>

#include "content/shop/shop_pieces.h"
#include "content/shop/shop_room.h"
#include "content/shop/shop_ui.h"
#include "framework/saving/main_user_data_saver.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/photos_taken.h"
#include "meta/read_record.h"
#include "meta/store/coins_helper.h"
#include "platform/core/input.h"
#include "platform/core/routine.h"
#include "platform/io/settings.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"

namespace cw::content {

namespace {

// Coins a fresh development room starts with, so the store can be tried at once.
constexpr int kStarterCoins = 1250;
// Photos the development room takes when its wall has fewer.
constexpr int kSamplePhotos = 8;

// Photographs a few candles in the booth until the wall has some photos, as finished levels
// would: the booth's view becomes the live one, the end-of-level marker shows, the photo is
// taken, and everything goes back.
class ShopPhotoBooth : public Component {
  CW_COMPONENT(ShopPhotoBooth)
 public:
  shop::ShopRoom room;

 protected:
  void Start() override {
    CoinsHelper::UpdateMoneyTexts();
    StartRoutine(Shoot());
  }

 private:
  Routine Shoot() {
    const std::optional<PhotosTaken> taken = TryReadRecord<PhotosTaken>();
    // With no readable record, or with enough photos already, the routine ends here and leaves the
    // wall as it is.
    if (!taken || taken->takenPhotoCount >= kSamplePhotos) co_return;
    static const Color waxes[] = {{0.96f, 0.56f, 0.58f, 1}, {0.62f, 0.78f, 0.98f, 1},
                                  {0.99f, 0.84f, 0.48f, 1}, {0.70f, 0.86f, 0.62f, 1},
                                  {0.84f, 0.70f, 0.96f, 1}, {0.99f, 0.93f, 0.84f, 1},
                                  {0.98f, 0.66f, 0.42f, 1}, {0.56f, 0.84f, 0.82f, 1}};
    static const char* shapes[] = {"Pillar", "Fluted", "Twisted", "Dome"};
    // Starts at the saved count, so a run that was cut short resumes: with 5 photos stored it
    // takes n = 5, 6 and 7. The number also picks the look, so n = 5 gives the sixth wax, "Fluted"
    // (5 % 4 = 1) and a turn of 125 degrees.
    for (int n = taken->takenPhotoCount; n < kSamplePhotos; ++n) {
      // Read afresh for each candle, since the routine sleeps between them and the stand may be
      // gone by then.
      GameObject* stand = room.boothStand.get();
      if (stand == nullptr) co_return;
      GameObject& candle = shop::BuildPhotoCandle(*stand, waxes[n % std::size(waxes)], n);
      candle.transform().SetLocalEulerAngles(Vec3(0, 25.0f * n, 0));
      // The flame needs a moment to rise.
      for (int f = 0; f < 12; ++f) co_await Wait::NextFrame();
      VirtualCamera* view = room.boothCamera.get();
      EndLevelRenderCamera* marker = room.boothMarker.get();
      if (view == nullptr || marker == nullptr) co_return;
      // The old priority is kept so that the view can step back after the shot. The routine does
      // not wait for a frame between raising and restoring it.
      const int before = view->priority;
      view->priority = 5000;
      marker->OnGameWon();
      CandlePhotoSaver::Instance().TakePictureFor("WaxMoldCandle", shapes[n % 4]);
      marker->SetActive(false);
      view->priority = before;
      Destroy(candle);
      co_await Wait::NextFrame();
    }
    // Refreshes the wall once, after the last photo; the early exits inside the loop skip this.
    if (PhotoWall* wall = room.photoWall.get()) wall->SetAllPhotos();
  }
};
CW_REGISTER_COMPONENT(ShopPhotoBooth);

enum class Tour { None, Store, BuyFloor, PhotoWall, Photo, Decorate };

// Plays the player's part for a tour: taps the buttons a player would tap, then holds still.
class ShopTour : public Component {
  CW_COMPONENT(ShopTour)
 public:
  Tour tour = Tour::None;
  Ref<StoreUI> ui;
  shop::ShopRoom room;

 protected:
  void Start() override { StartRoutine(Play()); }

 private:
  static Routine Seconds(float s) { co_await Wait::Seconds(s); }

  Routine Play() {
    // Let the booth finish its photos first.
    co_await Wait::Seconds(1.5f);
    StoreUI* store = ui.get();
    if (store == nullptr) co_return;
    if (tour == Tour::Decorate) {
      store->storeButton->onClick.Invoke();
      co_await Wait::Seconds(1.2f);
      // Presses 15 + 2 + 3 = 20 buy buttons 0.05 seconds apart, about one second in all.
      for (const auto& [row, times] :
           {std::pair{"Decor Row", 15}, std::pair{"Walls Row", 2}, std::pair{"Floor Row", 3}}) {
        for (int i = 0; i < times; ++i) {
          Tap(row);
          co_await Wait::Seconds(0.05f);
        }
      }
      store->storeHomeButton->onClick.Invoke();
    } else if (tour == Tour::Store || tour == Tour::BuyFloor) {
      store->storeButton->onClick.Invoke();
      co_await Wait::Seconds(1.4f);
      if (tour == Tour::BuyFloor) {
        Tap("Floor Row");
      }
    } else if (tour == Tour::PhotoWall || tour == Tour::Photo) {
      store->photoWallButton->onClick.Invoke();
      co_await Wait::Seconds(1.3f);
      // The pause comes first because the tap is projected through the main camera as it stands at
      // that moment, so the view must have reached the wall.
      if (tour == Tour::Photo) TapNewestPhoto();
    }
  }

  // Finds the row by name, then its "Buy" child, and invokes the click directly, without a pointer
  // or hit test. A missing row or child makes the call do nothing; a "Buy" child is expected to
  // carry a Button.
  void Tap(const char* rowName) {
    StoreUI* store = ui.get();
    Transform* row =
        store != nullptr ? store->storeUpgradeButtonsRoot->transform().Find(rowName) : nullptr;
    Transform* buy = row != nullptr ? row->Find("Buy") : nullptr;
    if (buy != nullptr) buy->gameObject().GetComponent<Button>()->onClick.Invoke();
  }

  // Taps the frame showing the newest photo, through the pointer like a player.
  void TapNewestPhoto() {
    PhotoWall* wall = room.photoWall.get();
    Camera* camera = Camera::main();
    if (wall == nullptr || camera == nullptr) return;
    PhotoFrame* target = nullptr;
    // The loop does not stop at a match, so the last unlocked frame wins: with frames 0 to 2
    // unlocked and the rest locked, it picks frame 2. This relies on the list running from oldest
    // to newest.
    for (const Ref<PhotoFrame>& frame : wall->_photoFrames) {
      if (frame && !frame->IsLocked) target = frame.get();
    }
    if (target == nullptr) return;
    const Vec3 screen = camera->WorldToScreenPoint(target->transform().position());
    InputInjector::PointerDown(0, Vec2(screen));
    InputInjector::PointerUp(0, Vec2(screen));
  }
};
CW_REGISTER_COMPONENT(ShopTour);

void Build(Tour tour) {
  qel::game::MainUserDataSaver::CreateDirectoryIfNotExists();
  // Tests whether the key exists, not how much it holds, so a saved balance of 0 is not topped up.
  if (!PlayerPrefs::HasKey(CoinsHelper::kMoneyKey)) CoinsHelper::AddCoins(kStarterCoins);
  const shop::ShopRoom room = shop::BuildShopRoom();
  const Ref<StoreUI> ui = shop::BuildShopUi();
  if (PhotoWall* wall = room.photoWall.get()) wall->storeUI = ui;
  GameObject& director = GameObject::Create("Shop Director");
  director.AddComponent<ShopPhotoBooth>().room = room;
  if (tour != Tour::None) {
    ShopTour& t = director.AddComponent<ShopTour>();
    t.tour = tour;
    t.ui = ui;
    t.room = room;
  }
}

}  // namespace

void RegisterShopScene() {
  SceneManager::RegisterScene(kShopScene, [] { Build(Tour::None); });
  SceneManager::RegisterScene("Shop_Store", [] { Build(Tour::Store); });
  SceneManager::RegisterScene("Shop_BuyFloor", [] { Build(Tour::BuyFloor); });
  SceneManager::RegisterScene("Shop_PhotoWall", [] { Build(Tour::PhotoWall); });
  SceneManager::RegisterScene("Shop_Photo", [] { Build(Tour::Photo); });
  SceneManager::RegisterScene("Shop_Decorate", [] { Build(Tour::Decorate); });
}

}  // namespace cw::content
