/*
 * Exercises the store end to end: buying upgrades with coins or a rewarded video, storing bought
 * levels, showing them in the room, and the store's views, preview bubble, characters and money
 * labels. A tap on a floor button goes to the coin or ad path according to the balance, then
 * through the manager, which writes the save record, and the button then sets itself up for the
 * next item. Prices, balance and levels are shared through PlayerPrefs and the fixture's data
 * folder, so the balance has to be set before a button is built. Levels are zero-based item
 * indices with -1 for nothing bought, while labels count bought items. Time passes only through
 * Frames(), at 30 frames a second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/coins/number_counter.h"
#include "framework/saving/user_data_controller.h"
#include "framework/ui/generic_text.h"
#include "hud/color_type.h"
#include "levelflow/level_data.h"
#include "meta/meta_session.h"
#include "meta/store/coins_helper.h"
#include "meta/store/store_characters_control.h"
#include "meta/store/store_events.h"
#include "meta/store/store_ui.h"
#include "meta/store/store_ui_candle_bubble.h"
#include "meta/store/upgrade_floor_button.h"
#include "meta/store/upgrade_save_data.h"
#include "platform/io/settings.h"
#include "platform/ui/ui.h"
#include "services/publisher/analytics_log.h"
#include "store_fixture.h"

namespace cw {
namespace {

using test::StoreTest;

// A floor button whose rewarded video is held until the test delivers it.
class HeldRewardFloorButton : public UpgradeFloorButton {
  CW_COMPONENT(HeldRewardFloorButton)
 public:
  // Stays callable after a delivery, so a test can deliver the same reward again or hold it back
  // while other purchases happen.
  std::function<void()> reward;
  int requests = 0;

 protected:
  // Replaces the real request, so a tap ends with the callback stored and nothing bought. A later
  // request overwrites the stored callback, which is why a test copies it out if it still needs
  // the earlier one.
  void RequestRewardedVideo(std::function<void()> onReward) override {
    ++requests;
    reward = std::move(onReward);
  }
};

class PurchaseTest : public StoreTest {
 protected:
  // B lets a test substitute a button with a controlled ad path. The references are wired between
  // BeginConstruction and EndConstruction, because the button's set-up reads them; callers inspect
  // the offer and the labels straight after this returns, without running a frame.
  template <class B = UpgradeFloorButton>
  B& MakeButton() {
    world().BeginConstruction();
    GameObject& go = GameObject::Create("Floor Button");
    Button& click = go.AddComponent<Button>();
    GameObject& level = GameObject::Create("Level", &go.transform());
    GameObject& price = GameObject::Create("Price", &go.transform());
    GameObject& adIcon = GameObject::Create("Ad Icon", &go.transform());
    GameObject& coinIcon = GameObject::Create("Coin Icon", &go.transform());
    B& b = go.AddComponent<B>();
    b.button = Ref<Button>(click);
    b.genericText = Ref<Text>(level.AddComponent<Text>());
    b.coinText = Ref<Text>(price.AddComponent<Text>());
    // One icon per list is enough to see which offer is shown. Only the ad icon is kept in adIcon_
    // for checking.
    b.adsAndCoinItems.adsItems = {Ref<GameObject>(adIcon)};
    b.adsAndCoinItems.coinItems = {Ref<GameObject>(coinIcon)};
    world().EndConstruction();
    adIcon_ = Ref<GameObject>(adIcon);
    return b;
  }
  // Writes the preference that CoinsHelper::GetMoney reads, without the checks CoinsHelper makes
  // on a change. An existing button is not told about the new balance.
  static void SetMoney(int coins) { PlayerPrefs::SetInt("Money", coins); }
  Ref<GameObject> adIcon_;
};

TEST_F(PurchaseTest, EnoughCoinsBuysTheNextItemAndTakesItsPrice) {
  SetMoney(100);  // exactly the first price
  UpgradeFloorButton& b = MakeButton();
  EXPECT_EQ(PurchaseButtonType::Coin, b.purchaseButtonType);
  EXPECT_EQ("LVL 0/3", b.genericText->text);
  EXPECT_EQ("100", b.coinText->text);
  // Goes through the wired click event rather than OnClick, so the button's own subscription is
  // covered as well.
  b.button->onClick.Invoke();
  // The level moved from -1 to 0, the index of the first item, while the label counts one item
  // bought and reads LVL 1/3.
  EXPECT_EQ(0, manager().GetUpgradeLevel(UpgradeType::Floor));
  EXPECT_EQ(0, CoinsHelper::GetMoney());
  // The purchase set the button up again: the next price is out of reach now.
  EXPECT_EQ("LVL 1/3", b.genericText->text);
  EXPECT_EQ("200", b.coinText->text);
  EXPECT_EQ(PurchaseButtonType::Ads, b.purchaseButtonType);
  EXPECT_TRUE(adIcon_->activeSelf());
}

TEST_F(PurchaseTest, AfterACoinPurchaseTheButtonOffersWhatTheBalanceLeftCovers) {
  SetMoney(250);
  UpgradeFloorButton& b = MakeButton();
  // 250 - 100 leaves 150, and the second item costs 200, so the offer has to switch to the video
  // within this same call.
  b.OnClick();
  EXPECT_EQ(150, CoinsHelper::GetMoney());
  EXPECT_EQ(PurchaseButtonType::Ads, b.purchaseButtonType) << "150 coins do not cover 200";
  b.OnClick();  // so the next tap is the rewarded path, not a coin tap that does nothing
  // The second item came from the video: the index went from 0 to 1 and the 150 coins stayed.
  EXPECT_EQ(1, manager().GetUpgradeLevel(UpgradeType::Floor));
  EXPECT_EQ(150, CoinsHelper::GetMoney());
}

TEST_F(PurchaseTest, TooFewCoinsBuysWithARewardedVideoAndKeepsTheCoins) {
  // One coin below the first price of 100, the closest balance that still has to lead to the
  // video.
  SetMoney(99);
  UpgradeFloorButton& b = MakeButton();
  EXPECT_EQ(PurchaseButtonType::Ads, b.purchaseButtonType);
  EXPECT_EQ("store_UpgradeFloorButton", b.AdLocation());
  b.OnClick();  // ads are off in this build: the reward arrives at once
  EXPECT_EQ(0, manager().GetUpgradeLevel(UpgradeType::Floor));
  EXPECT_EQ(99, CoinsHelper::GetMoney());
  // A coin purchase the balance does not cover does nothing.
  b.ButtonClickedWithCoin();
  EXPECT_EQ(0, manager().GetUpgradeLevel(UpgradeType::Floor));
  EXPECT_EQ(99, CoinsHelper::GetMoney());
}

TEST_F(PurchaseTest, ARewardBuysOnceAndNotWhenTheLineFilledWhileTheVideoRan) {
  auto& b = MakeButton<HeldRewardFloorButton>();
  b.OnClick();
  // Shows that the tap took the video path; without a stored callback the calls below would have
  // nothing to run.
  ASSERT_EQ(1, b.requests);
  // A copy, so that one and the same callback can be run twice. The first run buys item 0 and the
  // second must find the request already settled, otherwise the level would reach 1.
  auto reward = b.reward;
  reward();
  reward();  // a second delivery of the same reward
  EXPECT_EQ(0, manager().GetUpgradeLevel(UpgradeType::Floor));

  // Opens a second request, whose callback replaces the stored one. The two direct upgrades then
  // take the level from 0 to 2, the last index of a three-item line.
  b.OnClick();
  manager().Upgrade(UpgradeType::Floor);
  manager().Upgrade(UpgradeType::Floor);  // the line is full before the video ends
  ASSERT_TRUE(manager().IsLineFull(UpgradeType::Floor));
  ClearLogs();
  b.reward();
  EXPECT_EQ(2, manager().GetUpgradeLevel(UpgradeType::Floor));
  // The pending state ends even though this reward bought nothing; a late reward must not leave
  // the button waiting.
  EXPECT_FALSE(b.rewardPending());
}

TEST_F(PurchaseTest, AFullLineShowsFullAndSellsNothing) {
  SetMoney(10000);
  UpgradeFloorButton& b = MakeButton();
  // Three coin purchases at 100, 200 and 300, each made at the price the button set up after the
  // one before.
  for (int i = 0; i < 3; ++i) b.OnClick();
  EXPECT_EQ(10000 - 100 - 200 - 300, CoinsHelper::GetMoney());
  EXPECT_EQ("FULL", b.coinText->text);
  EXPECT_EQ("LVL 3/3", b.genericText->text);
  EXPECT_FALSE(b.button->interactable);
  EXPECT_TRUE(b.IsFull());
  // Both entry points are tried on the full line, since a disabled button only stops taps that
  // come through the UI. Neither may change the level or the 9400 coins left.
  b.OnClick();
  b.ButtonClickedWithAd();
  EXPECT_EQ(2, manager().GetUpgradeLevel(UpgradeType::Floor));
  EXPECT_EQ(9400, CoinsHelper::GetMoney());
  EXPECT_FALSE(manager().Upgrade(UpgradeType::Floor));
}

TEST_F(PurchaseTest, APurchaseThatCannotBeStoredTakesNoCoins) {
  SetMoney(500);
  UpgradeFloorButton& b = MakeButton();
  // A folder where the record's temporary file goes: the record reads as absent, but
  // writing it fails.
  std::filesystem::create_directories(dataDir() / "data" /
                                      "_Scripts.Store.Upgrade.Data.UpgradeSaveData.save.tmp");
  int raised = 0;
  auto count = [&raised] { ++raised; };
  // The handler captures a local by reference and is registered under this fixture, so it has to
  // be removed with the same pair before the test ends.
  StoreEvents::FloorChanged.Add(this, count);
  b.OnClick();
  StoreEvents::FloorChanged.Remove(this, count);
  // Coins may go only once the record is stored. Taking them first would cost the player 100 coins
  // for an item that is lost.
  EXPECT_EQ(500, CoinsHelper::GetMoney());
  EXPECT_EQ(0, raised);
  EXPECT_TRUE(Logged(LogLevel::Error, "could not be stored"));

  // A record that exists but cannot be read is not replaced by a fresh one.
  std::filesystem::remove_all(dataDir() / "data");
  // Puts a plain file where the data folder belongs, so the record can be neither read nor written
  // below it. The temporary stream closes at the end of the statement, so the text is on disk
  // before the tap.
  std::ofstream(dataDir() / "data") << "in the way";
  b.OnClick();
  EXPECT_EQ(500, CoinsHelper::GetMoney());
  // Reading the file back shows that the failed purchase did not remove the obstacle to make room
  // for a new record.
  std::ifstream left(dataDir() / "data");
  EXPECT_EQ("in the way", std::string(std::istreambuf_iterator<char>(left), {}));
}

TEST_F(StoreTest, UpgradeRefusesWhatIsNotALineAndStoresNothing) {
  int raised = 0;
  auto count = [&raised] { ++raised; };
  StoreEvents::SomethingUpgraded.Add(this, count);
  // One named value that stands for no line and one number cast from outside the lines; both have
  // to be refused before anything is looked up or written.
  for (UpgradeType type : {UpgradeType::None, static_cast<UpgradeType>(7)}) {
    EXPECT_FALSE(manager().Upgrade(type));
  }
  StoreEvents::SomethingUpgraded.Remove(this, count);
  EXPECT_EQ(0, raised);
  EXPECT_FALSE(std::filesystem::exists(dataDir() / "data" /
                                       "_Scripts.Store.Upgrade.Data.UpgradeSaveData.save"))
      << "nothing was written for a refused upgrade";
  EXPECT_TRUE(Logged(LogLevel::Error, "upgradeType"));
}

TEST_F(StoreTest, LookUpsReportLevelsClampStoredIndicesAndHandOutCopies) {
  // Nothing is stored yet, so the index is -1 and there is no current item. The next item still
  // exists and carries the count bought so far, 0 of 3.
  EXPECT_EQ(-1, manager().GetUpgradeLevel(UpgradeType::Walls));
  EXPECT_FALSE(manager().GetCurrentUpgradeItem(UpgradeType::Walls));
  auto next = manager().GetNextUpgradeMetadata(UpgradeType::Walls);
  ASSERT_TRUE(next);
  EXPECT_EQ(0, next->CurrentLevel);
  EXPECT_EQ(3, next->TotalUpgrade);

  // An index stored beyond the line (a shorter line shipped later) shows the last item.
  UpgradeSaveData save;
  save.upgradeLevels[UpgradeType::Walls] = 7;
  // Saves past the manager on purpose. The look-up below sees the new record without a restart.
  qel::data::UserDataController::SaveData(save);
  auto current = manager().GetCurrentUpgradeItem(UpgradeType::Walls);
  ASSERT_TRUE(current);
  // Index 7 in a line of three is clamped to 2, the last item. Its CurrentLevel reads 3 because
  // that field counts items, not indices.
  EXPECT_EQ("walls 2", std::get<WallsUpgradeItemData>(*current).wallsMaterial->name);
  EXPECT_EQ(3, MetadataOf(*current).CurrentLevel);
  EXPECT_TRUE(manager().IsLineFull(UpgradeType::Walls));
  EXPECT_FALSE(manager().Upgrade(UpgradeType::Walls));

  // Writing into a look-up's result leaves the authored item alone.
  MetadataOf(*current).coin = 1;
  EXPECT_EQ(300, holder_->wallUpgrades[2].metadata.coin);
  // The look-up fills CurrentLevel into its copy. The authored item keeps 0, so repeated look-ups
  // cannot pile changes onto shared data.
  EXPECT_EQ(0, holder_->wallUpgrades[2].metadata.CurrentLevel);
}

TEST_F(StoreTest, EmptyLinesSellNothing) {
  holder_->groundUpgrades.clear();
  EXPECT_FALSE(manager().GetNextUpgradeMetadata(UpgradeType::Floor));
  // A line without items counts as full. That makes Upgrade refuse it instead of reaching for an
  // item at index 0.
  EXPECT_TRUE(manager().IsLineFull(UpgradeType::Floor));
  EXPECT_FALSE(manager().Upgrade(UpgradeType::Floor));
  // Without a holder there are no lines to search, and the look-up has to answer with no item.
  manager().upgradeItemsDataHolder = nullptr;
  EXPECT_FALSE(manager().GetCurrentUpgradeItem(UpgradeType::Walls));
}

TEST_F(StoreTest, BoughtLevelsSurviveARestartAndTheRoomShowsThem) {
  BuildRoom();
  EXPECT_EQ(authoredFloor_, floor_->sharedMaterials()[1]) << "nothing bought: the room as authored";
  // Two floor purchases move the index from -1 to 1 and one walls purchase moves it to 0, so a
  // mix-up between the lines would show in the checks after the restart.
  EXPECT_TRUE(manager().Upgrade(UpgradeType::Floor));
  EXPECT_TRUE(manager().Upgrade(UpgradeType::Floor));
  EXPECT_TRUE(manager().Upgrade(UpgradeType::Walls));
  EXPECT_EQ("floor 1", floor_->sharedMaterials()[1]->name) << "a purchase shows at once";

  Restart();
  EXPECT_EQ(1, manager().GetUpgradeLevel(UpgradeType::Floor));
  EXPECT_EQ(0, manager().GetUpgradeLevel(UpgradeType::Walls));
  // The room is built again after the restart, so its materials can only come from the stored
  // levels, not from a purchase event.
  BuildRoom();
  EXPECT_EQ("floor 1", floor_->sharedMaterials()[1]->name);
  EXPECT_EQ("walls 0", wall_->sharedMaterials()[1]->name);
  // Only floor and walls were bought, and the ceiling is still expected to show item 0's material.
  EXPECT_EQ("ceiling 0", ceiling_->sharedMaterials()[1]->name);
  // An upgrade replaces the material in slot 1 only; writing a shorter list back would lose slot
  // 0.
  EXPECT_NE(nullptr, floor_->sharedMaterials()[0]) << "the other slot stays";
}

TEST_F(StoreTest, BuyingInteriorTwiceReplacesThePlacedPiece) {
  BuildRoom();
  manager().Upgrade(UpgradeType::Interior);
  // A Ref turns false once its object is destroyed, so it can be tested after the piece is gone,
  // where a plain pointer would dangle.
  Ref<GameObject> first = interior_->currentObject;
  ASSERT_TRUE(first);
  EXPECT_EQ("Piece 0", first->name());
  manager().Upgrade(UpgradeType::Interior);
  // Destruction is carried out as the frame runs, so the old piece may still exist right after the
  // second purchase.
  Frames(1);
  EXPECT_FALSE(first);
  ASSERT_TRUE(interior_->currentObject);
  EXPECT_EQ("Piece 1", interior_->currentObject->name());
  EXPECT_EQ(1u, interior_->gameObject().childCount());
}

TEST_F(StoreTest, CoinBalanceNeverGoesNegativeOrOverflows) {
  PlayerPrefs::SetInt("Money", 50);
  // One coin more than the balance. The negative price below is refused too, since subtracting it
  // would pay out 10 coins. Both refusals leave 50.
  EXPECT_FALSE(CoinsHelper::MakePurchaseIfHasMoney(51));
  EXPECT_FALSE(CoinsHelper::MakePurchaseIfHasMoney(-10));
  EXPECT_EQ(50, CoinsHelper::GetMoney());
  EXPECT_FALSE(CoinsHelper::AddCoinsOnlyPositive(-5));
  // 50 - 80 would be -30 and stops at 0. Unlike AddCoinsOnlyPositive, this call accepts a negative
  // amount.
  CoinsHelper::AddCoins(-80);
  EXPECT_EQ(0, CoinsHelper::GetMoney());
  PlayerPrefs::SetInt("Money", 2147483600);
  // The sum would pass the largest 32-bit int by 953, so it has to be limited before the addition
  // can wrap around.
  CoinsHelper::AddCoins(1000);
  EXPECT_EQ(2147483647, CoinsHelper::GetMoney());
}

TEST_F(StoreTest, StoreNavigationWaitsForTheBlendAndMovesTheStoreCamera) {
  world().BeginConstruction();
  GameObject& cam = GameObject::Create("Main Camera");
  CameraBrain& brain = cam.AddComponent<CameraBrain>();
  brain.AddCustomBlend("Home", "Wall", {BlendStyle::EaseInOut, 0.5f});
  brain.AddCustomBlend("Wall", "Home", {BlendStyle::EaseInOut, 0.5f});
  // The store blend is twice as long as the other two, so a look-up that picks the wrong blend
  // gives 0.5 and fails the check on GetBlendTime.
  brain.AddCustomBlend("Home", "Store", {BlendStyle::EaseInOut, 1.0f});
  VirtualCamera& storeCamera = GameObject::Create("Store").AddComponent<VirtualCamera>();
  storeCamera.priority = 0;
  manager().storeCamera = Ref<VirtualCamera>(storeCamera);
  GameObject& ui = GameObject::Create("UI");
  auto button = [&ui](const char* name) {
    return Ref<Button>(GameObject::Create(name, &ui.transform()).AddComponent<Button>());
  };
  StoreUI& store = ui.AddComponent<StoreUI>();
  store.homeButton = button("Home");
  store.photoWallButton = button("Photo Wall");
  store.storeHomeButton = button("Store Home");
  store.storeButton = button("Store Button");
  store.storeUpgradeButtonsRoot = Ref<GameObject>(GameObject::Create("Buttons", &ui.transform()));
  world().EndConstruction();
  Frames(2);
  EXPECT_FALSE(store.homeButton->gameObject().activeSelf());
  EXPECT_EQ(1.0f, store.GetBlendTime(StoreUI::kStoreBlend));
  // An index with no blend gives 0, which means no wait rather than an error.
  EXPECT_EQ(0.0f, store.GetBlendTime(9));

  store.storeButton->onClick.Invoke();
  // The camera priority changes in the click itself, while the buttons of the new view stay hidden
  // until the blend has run.
  EXPECT_EQ(1000, storeCamera.priority);
  EXPECT_FALSE(store.storeButton->gameObject().activeSelf());
  EXPECT_FALSE(store.storeHomeButton->gameObject().activeSelf());
  Frames(31);  // one second at 30 frames a second
  EXPECT_TRUE(store.storeHomeButton->gameObject().activeSelf());
  EXPECT_TRUE(store.storeUpgradeButtonsRoot->activeSelf());

  store.storeHomeButton->onClick.Invoke();
  EXPECT_EQ(0, storeCamera.priority);
  // The way back has no custom blend in this set-up, and the buttons are still due within the same
  // 31 frames.
  Frames(31);
  EXPECT_TRUE(store.storeButton->gameObject().activeSelf());
  EXPECT_TRUE(store.photoWallButton->gameObject().activeSelf());
  EXPECT_FALSE(store.storeUpgradeButtonsRoot->activeSelf());
}

TEST_F(StoreTest, TheBubbleComesBackAtItsOwnSizeAfterBeingHidden) {
  world().BeginConstruction();
  GameObject& go = GameObject::Create("Bubble");
  // A scale other than 1 tells a restored size apart from a reset to the default.
  go.transform().SetLocalScale(Vec3(0.8f));
  StoreUiCandleBubble& bubble = go.AddComponent<StoreUiCandleBubble>();
  world().EndConstruction();
  bubble.SetIn(false);
  Frames(20);
  bubble.SetOut();
  Frames(30);
  EXPECT_FALSE(go.activeSelf());
  // The second showing starts from whatever scale the hiding ended at. The bubble must return to
  // the 0.8 it was built with, not take that end scale as its own.
  bubble.SetIn(false);
  Frames(20);
  EXPECT_TRUE(go.activeSelf());
  EXPECT_NEAR(0.8f, go.transform().localScale().x, 1e-4f);
}

// Which preview a level's bubble shows, and what the first swatch becomes.
TEST_F(StoreTest, TheBubbleShowsThePreviewOfTheLevelsKind) {
  world().BeginConstruction();
  GameObject& go = GameObject::Create("Bubble");
  StoreUiCandleBubble& bubble = go.AddComponent<StoreUiCandleBubble>();
  const auto preview = [&](const std::string& name) {
    return Ref<GameObject>(GameObject::Create(name, &go.transform()));
  };
  // Thirteen previews, 0 to 12, named by their place in the list, so the name shown reveals which
  // index was used.
  for (int m = 0; m <= 12; ++m) bubble.moldPreviews.push_back(preview("Mold " + std::to_string(m)));
  bubble.hotWaterCandles = {preview("Hot 0"), preview("Hot 1")};
  bubble.rollCandles = {preview("Roll")};
  bubble.dipCandle = {preview("Dip")};
  bubble.popit = preview("Popit");
  // The swatch sits under its own Slot child, which lets the loop below leave it out by name when
  // it collects previews.
  GameObject& swatch = GameObject::Create("Swatch", &preview("Slot")->transform());
  swatch.AddComponent<Image>();
  bubble.CandleColor = {ColorBubbleData{Color::black(), Ref<GameObject>(swatch), {}}};
  world().EndConstruction();
  struct Case {
    // whiteFirst is both given to the level and expected of the swatch; shown is expected only.
    CandlePreviewSet set;
    int index;
    bool whiteFirst;
    const char* shown;  // nullptr: no preview
  };
  const Case cases[] = {
      {CandlePreviewSet::Mold, static_cast<int>(MoldType::Like), false, "Mold 3"},
      {CandlePreviewSet::Mold, static_cast<int>(MoldType::Fennix), false, "Mold 12"},
      {CandlePreviewSet::Mold, static_cast<int>(MoldType::Volverine), false, nullptr},
      {CandlePreviewSet::HotWater, 1, false, "Hot 1"},
      {CandlePreviewSet::Roll, 0, true, "Roll"},
      {CandlePreviewSet::Dip, 0, true, "Dip"},
      {CandlePreviewSet::Runner, 0, true, nullptr},  // no runner preview
      {CandlePreviewSet::Popit, 0, false, "Popit"},
      {CandlePreviewSet::None, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    const CandlePreview level{c.set, c.index, c.whiteFirst, {static_cast<int>(ColorType::Red)}};
    // Back to black for each case, otherwise the white left by Roll would let Dip pass without
    // doing anything.
    bubble.CandleColor[0].color = Color::black();
    bubble.SetIcon(level);
    // Joins the names of the active previews, so two shown at once, such as RollDip, fail as
    // surely as none. activeSelf is used because the bubble itself is inactive here, which would
    // make its children count as inactive in the hierarchy.
    std::string shown;
    for (std::size_t i = 0; i < go.transform().childCount(); ++i) {
      GameObject& child = go.transform().GetChild(i).gameObject();
      if (child.activeSelf() && child.name() != "Slot") shown += child.name();
    }
    const std::string name = "set " + std::to_string(static_cast<int>(c.set));
    EXPECT_EQ(shown, c.shown != nullptr ? c.shown : "") << name;
    const Color first = bubble.CandleColor[0].color;
    const bool white = first.r == 1.0f && first.g == 1.0f && first.b == 1.0f;
    EXPECT_EQ(white, c.whiteFirst) << name;
    EXPECT_FALSE(go.activeSelf()) << "shown by the home screen, not by SetIcon";
  }
}

TEST_F(StoreTest, TheRegularCharacterAdvancesOnEveryVisitAndWraps) {
  // Builds and destroys a whole counter, so the advance from 0 to 1 to 2 has to be remembered
  // outside the component.
  auto visit = [this](int count) {
    world().BeginConstruction();
    GameObject& counter = GameObject::Create("Counter");
    auto& control = counter.AddComponent<StoreCharactersControl>();
    for (int i = 0; i < count; ++i) {
      control.characters.emplace_back(
          GameObject::Create("Character " + std::to_string(i), &counter.transform()));
    }
    world().EndConstruction();
    Frames(3);
    // Read before Destroy, because the control goes away with its object. The frame after that
    // finishes the removal, so two counters never overlap.
    const int shown = control.shownIndex();
    Destroy(counter);
    Frames(1);
    return shown;
  };
  EXPECT_EQ(0, visit(3));
  EXPECT_EQ(1, visit(3));
  EXPECT_EQ(2, visit(3));
  EXPECT_EQ(0, visit(3));
  // With no characters, wrapping by the count would divide by zero; -1 is the answer instead.
  EXPECT_EQ(-1, visit(0)) << "no characters: nobody is shown, nothing breaks";
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// The session the store reports its level from; counts the options panel's returns.
class StoreSession : public MetaSession {
 public:
  // Differs from the day number below, so an event that reports the day in place of the level
  // would not match Level6.
  int RunningLevel() const override { return 6; }
  int CurrentDayNumber() const override { return 2; }
  bool IsVipLevel() const override { return false; }
  std::string EndLevelTitle() const override { return {}; }
  EndScreenFamily EndScreen() const override { return EndScreenFamily::Diy; }
  bool IsEndOfTheDay() const override { return false; }
  void HideOptionsPanel() override {}
  void ShowOptionsPanel() override { ++optionsShown; }
  const UnlockItemsDataHolder* UnlockItems() const override { return nullptr; }
  void Reload(const std::string&) override {}
  int optionsShown = 0;
};

// Returns the names of design events in the order they were logged. A missing log gives an empty
// list.
std::vector<std::string> DesignEvents() {
  std::vector<std::string> names;
  std::ifstream in(vorn::AnalyticsLog::Path());
  for (std::string line; std::getline(in, line);) {
    // The last argument turns exceptions off: a broken line becomes a discarded value, which is
    // not an object and is skipped.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("kind", "") == "design") names.push_back(j.value("name", ""));
  }
  return names;
}

TEST_F(StoreTest, EveryMoveBetweenTheViewsIsReportedWithTheLevel) {
  StoreSession session;
  // The finder hands out the address of a local, so it is reset at the end of the test. The checks
  // in between are EXPECTs, which do not return early and skip that reset.
  MetaSession::SetFinder([&session] { return &session; });
  GameObject& ui = GameObject::Create("UI");
  auto button = [&ui](const char* name) {
    return Ref<Button>(GameObject::Create(name, &ui.transform()).AddComponent<Button>());
  };
  StoreUI& store = ui.AddComponent<StoreUI>();
  store.homeButton = button("Home");
  store.photoWallButton = button("Photo Wall");
  store.storeHomeButton = button("Store Home");
  store.storeButton = button("Store Button");
  Frames(2);
  store.SetLevelData(CandlePreview{});
  EXPECT_EQ(session.optionsShown, 1);
  const auto press = [this](const Ref<Button>& b) {
    // The store hides buttons that do not belong to the current view, so the button is switched on
    // first to make the press independent of that.
    b->gameObject().SetActive(true);
    b->onClick.Invoke();
    Frames(2);
  };
  press(store.photoWallButton);
  press(store.homeButton);
  press(store.storeButton);
  press(store.storeHomeButton);
  EXPECT_EQ(DesignEvents(),
            (std::vector<std::string>{"PicturesWall:GetIn:Level6", "PicturesWall:GetOut:Level6",
                                      "Store:GetIn:Level6", "Store:GetOut:Level6"}));
  MetaSession::SetFinder({});
}

TEST_F(StoreTest, MoneyLabelsWithACounterCountToTheNewBalance) {
  PlayerPrefs::SetInt("Money", 500);
  GameObject& counted = GameObject::Create("Counted");
  // Both labels carry the tag by which UpdateMoneyTexts finds them; they differ only in having a
  // counter.
  counted.SetTag(std::string(CoinsHelper::kMoneyTextTag));
  Text& countedText = counted.AddComponent<Text>();
  auto& generic = counted.AddComponent<qel::ui::GenericText>();
  generic.plainText = Ref<Text>(countedText);
  auto& counter = counted.AddComponent<qel::coin::NumberCounter>();
  counter.counter = Ref<qel::ui::GenericText>(generic);
  // The drop from 500 to 200 is 300 coins, so at this speed the count lasts one second, or 30
  // frames.
  counter.numberOfValuePerSecond = 300.0f;
  GameObject& plain = GameObject::Create("Plain");
  plain.SetTag(std::string(CoinsHelper::kMoneyTextTag));
  Text& plainText = plain.AddComponent<Text>();
  Frames(1);
  // Shows 500 without counting, so that the count below starts from the old balance.
  counter.SetDirectly(500);

  ASSERT_TRUE(CoinsHelper::MakePurchaseIfHasMoney(300));
  CoinsHelper::UpdateMoneyTexts();
  EXPECT_EQ(plainText.text, "200");
  // No frame has run since the update, so the counted label still shows the old balance while the
  // plain one has jumped to 200.
  EXPECT_EQ(countedText.text, "500");
  // A third of the way, the label should be near 400. The bounds only ask that it is between the
  // two balances, and 30 more frames carry it past the end of the count.
  Frames(10);
  const int shown = std::stoi(countedText.text);
  EXPECT_LT(shown, 500);
  EXPECT_GT(shown, 200);
  Frames(30);
  EXPECT_EQ(countedText.text, "200");
}

}  // namespace
}  // namespace cw
