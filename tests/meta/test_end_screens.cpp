// The end-screen chain, the coin screens and the unlock progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/progress_bar.h"
#include "framework/ui/scale_anim.h"
#include "framework/ui/ui_kit.h"
#include "meta/endscreens/bottle_screen.h"
#include "meta/endscreens/end_screen.h"
#include "meta/endscreens/ui_end_day_screen.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/endscreens/ui_level_loader.h"
#include "meta/endscreens/unlock_screen_levels_data.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "meta/endscreens/unlock_screen_ui_object.h"
#include "meta/options/options_panel.h"
#include "platform/core/input.h"
#include "platform/io/settings.h"
#include "platform/render/texture.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_modal.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "services/uikit/ui_kit.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

// A screen that records what happens to it.
struct FakeScreen : IEndScreen {
  // The member shares its name with the parameter: `log(log)` sets the member from the argument.
  // The vector belongs to the test, so it has to be declared before the screens that write to it.
  explicit FakeScreen(std::string n, std::vector<std::string>* log)
      : name(std::move(n)), log(log) {}
  void ShowEndScreen() override { log->push_back(name); }
  // Keeps the action the chain connects, so a test can call `leave()` where a player would press
  // the button that ends the screen. There is room for one action: a later connection replaces the
  // earlier one.
  void ConnectEndAction(std::function<void()> a) override { leave = std::move(a); }
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> leave;
};

// The five screens are added out of order, and the list must come out sorted. `secondDay` was
// added after `day` with the same type, so it goes in front of it.
TEST(EndScreenChain, ScreensComeInPriorityOrderAndTheLaterOfEqualsFirst) {
  std::vector<std::string> shown;
  FakeScreen reward("reward", &shown), day("day", &shown), unlock("unlock", &shown),
      bonus("bonus", &shown), secondDay("secondDay", &shown);
  EndScreenProcessor chain;
  bool done = false;
  chain.EndScreensDone.push_back([&done] { done = true; });
  chain.AddEndScreen(EndScreenType::GameEndScreen, &reward);
  chain.AddEndScreen(EndScreenType::RVGameScreen, &bonus);
  chain.AddEndScreen(EndScreenType::DayScreen, &day);
  chain.AddEndScreen(EndScreenType::UnlockScreen, &unlock);
  chain.AddEndScreen(EndScreenType::DayScreen, &secondDay);
  std::vector<std::string> order;
  // The downcast holds because the test adds nothing but FakeScreens to this chain.
  for (const EndScreenData& d : chain.endScreens)
    order.push_back(static_cast<FakeScreen*>(d.endScreen)->name);
  EXPECT_EQ(order, (std::vector<std::string>{"reward", "unlock", "secondDay", "day", "bonus"}));
  // The current screen is asked for again on each pass because leaving one moves the chain on.
  // Four of the five calls bring up the next screen and the fifth ends the chain.
  for (int i = 0; i < 5; ++i) {
    static_cast<FakeScreen*>(chain.CurrentEndScreen()->endScreen)->leave();
  }
  // "reward" is missing here although it heads the list: the chain does not show its first screen
  // itself, it shows the ones that follow.
  EXPECT_EQ(shown, (std::vector<std::string>{"unlock", "secondDay", "day", "bonus"}));
  EXPECT_TRUE(done);
  // A raw 7 is cast to the enum to ask for a type the chain has no rank for; the answer has to be
  // priority 0.
  EXPECT_EQ(EndScreenData::PriorityOf(static_cast<EndScreenType>(7)), 0);
}

// The rating request is tied to reaching the last screen, not to leaving it: with two screens it
// fires when `reward` is left and `day` comes up, while `day` is still open.
TEST(EndScreenChain, RateUsComesWithTheLastScreen) {
  std::vector<std::string> shown;
  FakeScreen reward("reward", &shown), day("day", &shown);
  int rate = 0;
  EndScreenProcessor alone;
  alone.AddEndScreen(EndScreenType::GameEndScreen, &reward);
  alone.AddRateUs([&rate] { ++rate; });
  EXPECT_EQ(rate, 1);  // the only screen: at once

  // `reward` is used again in a second chain. It holds a single action, so the `leave()` below
  // drives the chain that connected last, which is `two`.
  rate = 0;
  EndScreenProcessor two;
  two.AddEndScreen(EndScreenType::GameEndScreen, &reward);
  two.AddEndScreen(EndScreenType::DayScreen, &day);
  two.AddRateUs([&rate] { ++rate; });
  EXPECT_EQ(rate, 0);
  reward.leave();
  EXPECT_EQ(rate, 1);
}

// The percentage is (index - from) / run, rounded up and held within 0 to 100. With from 1 and run
// 3, index 2 is 1/3 or 33.3, shown as 34; with from 0 and run 7, index 3 is 42.9, shown as 43. A
// run of zero or less must not divide: the start level itself gives 0 and a later one 100.
TEST(UnlockProgress, PercentInWholeNumbers) {
  struct Case {
    int from, run, index, percent;
  } cases[] = {
      {10, 4, 9, 0},  {10, 4, 11, 25}, {10, 4, 14, 100}, {10, 4, 20, 100},
      {1, 3, 2, 34},  {1, 3, 3, 67},   {1, 3, 4, 100},   {5, 0, 5, 0},
      {5, 0, 6, 100}, {5, -2, 6, 100}, {0, 7, 3, 43},
  };
  for (const Case& c : cases) {
    UnlockScreenLevelsData data;
    data.from = c.from;
    data.howManyLevels = c.run;
    EXPECT_EQ(data.GetCurrentPercent(c.index), c.percent)
        << c.from << "+" << c.run << " at " << c.index;
  }
}

// Fixture for the screens that pay out coins. The publisher state and its settings are shared by
// the whole process, so they are set up before each test and put back after it.
class CoinScreenTest : public WorldTest {
 protected:
  CoinScreenTest() {
    VornCore::ResetAll();
    // This changes the shared settings in place, which is why the destructor has to load the
    // stored ones again; otherwise the ads mode would carry over into later tests.
    vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Instant;
  }
  ~CoinScreenTest() override {
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    VornCore::ResetAll();
  }
  // Creates a screen of type T on an object of its own and counts in `left_` how often it reports
  // that the player moved on. The counter is shared by the screens of a test.
  template <class T>
  T& Screen() {
    T& s = GameObject::Create("Screen").AddComponent<T>();
    s.AddOnClickEvent([this] { ++left_; });
    return s;
  }
  int left_ = 0;
};

// The reward is added to the balance found at the press, not to the one seen by `Init`: 90 + 100 =
// 190, where a stale balance would give 140. The first answer is final, so the second decline and
// the triple offer add nothing.
TEST_F(CoinScreenTest, DecliningCreditsTheRewardOnceOntoTheStoredBalance) {
  PlayerPrefs::SetInt("Money", 40);
  auto& screen = Screen<UIEndLevelPerType>();
  screen.Init(StarsUiData(100, 100, 50), 100);
  PlayerPrefs::SetInt("Money", 90);  // the balance changed elsewhere meanwhile
  screen.OnClickNoThanks();
  screen.OnClickNoThanks();
  screen.OnClick3X();
  // Checked before a frame has run: the credit is stored at the press and does not wait for the
  // screen to close.
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 190);
  Frames(60);
  EXPECT_EQ(left_, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 190);
}

// The offer pays 3 x 100 = 300. A second press while the screen is closing must not pay again,
// which would make 600, nor report leaving twice.
TEST_F(CoinScreenTest, TheTripleOfferCreditsThreeTimesOnce) {
  auto& screen = Screen<UIEndLevelPerType>();
  screen.Init(StarsUiData(0, 0, 0), 100);
  EXPECT_EQ(screen.shown.NumberOfStars, 3);  // the first level ever shows three stars
  screen.OnClick3X();
  screen.OnClick3X();
  Frames(60);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 300);
  EXPECT_EQ(left_, 1);
}

TEST_F(CoinScreenTest, DecliningTheDayBonusLeavesTheBalance) {
  PlayerPrefs::SetInt("Money", 70);
  auto& day = Screen<UIEndDayScreen>();
  day.ShowEndScreen();
  // Declining uses up the screen's one answer, so the collect call right after it must leave the
  // 70 coins as they are.
  day.OnClickNoThanks();
  day.OnCollectDayEndBonus();
  Frames(60);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 70);
  EXPECT_EQ(left_, 1);

  // The first screen has already been answered, so collecting needs a new one, and the shared
  // counter starts again. The balance goes from 70 to 320, a bonus of 250.
  left_ = 0;
  auto& collect = Screen<UIEndDayScreen>();
  collect.ShowEndScreen();
  collect.OnCollectDayEndBonus();
  Frames(60);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 320);
  EXPECT_EQ(left_, 1);
}

// The run starts at 1 and takes 3 levels, so it is complete at 4. The stored level counts from
// zero, so with the offset level 2 gives 2 + 1 + 1 = 4. Level 3 is already past the end and must
// not show the item a second time.
TEST_F(CoinScreenTest, TheUnlockScreenJoinsAfterTheRunIsComplete) {
  UnlockItemsDataHolder holder;
  holder.unlockItemsData = {UnlockScreenLevelsData{nullptr, nullptr, "NEW!", 1, 3, ""}};
  auto& unlock = GameObject::Create("Unlock").AddComponent<UnlockScreenUiControl>();
  // The lambda hands out the address of a local, so the holder has to outlive the calls made on
  // `unlock`.
  unlock.holder = [&holder] { return &holder; };
  // Asked with offset 1 before "Level" advances: true only when the run ends.
  const bool expected[] = {false, false, true, false};
  for (int level = 0; level < 4; ++level) {
    PlayerPrefs::SetInt("Level", level);
    // Drops the item kept from the previous pass, so that each level is judged on its own.
    unlock._currentData.reset();
    EXPECT_EQ(unlock.IsUnlockedInLevel(1), expected[level]) << "level " << level;
  }
}

TEST_F(CoinScreenTest, TheUnlockScreenShowsTheItemAndItsName) {
  auto picture = Sprite::Create(std::make_shared<Texture2D>(4, 4, Color::white()), "Saucer");
  UnlockItemsDataHolder holder;
  holder.unlockItemsData = {UnlockScreenLevelsData{nullptr, picture, "NEW!", 1, 3, "SAUCER"}};
  GameObject& root = GameObject::Create("Unlock");
  auto& unlock = root.AddComponent<UnlockScreenUiControl>();
  unlock.holder = [&holder] { return &holder; };
  GameObject& screen = GameObject::Create("Screen", &root.transform());
  // The screen starts hidden, so the `activeSelf` check further down proves that `ShowEndScreen`
  // switched it on.
  screen.SetActive(false);
  unlock.unlockItemsScreen = Ref<GameObject>(screen);
  unlock.unlockItemsText =
      Ref<Text>(GameObject::Create("Text", &screen.transform()).AddComponent<Text>());
  unlock.unlockItemsName =
      Ref<Text>(GameObject::Create("Name", &screen.transform()).AddComponent<Text>());
  unlock.unlockItemsImage =
      Ref<Image>(GameObject::Create("Item", &screen.transform()).AddComponent<Image>());
  PlayerPrefs::SetInt("Level", 2);
  // An assert rather than an expect: without a completed run there is no item, and the checks that
  // follow would say nothing.
  ASSERT_TRUE(unlock.IsUnlockedInLevel(1));
  unlock.ShowEndScreen();
  EXPECT_TRUE(screen.activeSelf());
  EXPECT_EQ(unlock.unlockItemsText->text, "NEW!");
  EXPECT_EQ(unlock.unlockItemsName->text, "SAUCER");
  EXPECT_EQ(unlock.unlockItemsImage->sprite, picture);
}

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

// Fixture for the options panel. Mute is process-wide audio state that a test toggles, so the
// destructor switches the sound back on along with the publisher reset.
class OptionsTest : public WorldTest {
 protected:
  OptionsTest() { VornCore::ResetAll(); }
  ~OptionsTest() override {
    qel::audio::Manager::SetIsMute(false);
    VornCore::ResetAll();
  }
};

TEST_F(OptionsTest, SwitchesAndThePrivacyButtonsThatApply) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  qel::ui::OptionsPanel& options = qel::ui::OptionsPanel::Build(canvas.transform());
  Frames(1);
  options.OnClick();
  Frames(1);
  EXPECT_TRUE(options.shown());
  // No consent answer yet: the two pages are offered.
  EXPECT_FALSE(options.privacySettingsButton->gameObject().activeSelf());
  EXPECT_TRUE(options.privacyPolicyButton->gameObject().activeSelf());
  // A refusal is an answer too. Once one is stored, the settings button takes the place of the
  // separate pages, and `PrivacyAndTerms` makes the open panel choose its buttons again.
  VornPrivacySettings::SetConsent(false);
  options.PrivacyAndTerms();
  EXPECT_TRUE(options.privacySettingsButton->gameObject().activeSelf());
  EXPECT_FALSE(options.termsOfUseButton->gameObject().activeSelf());

  // The starting state is read rather than assumed. The label names the state after the press, so
  // a muted start must end in "SOUND ON".
  const bool muted = qel::audio::Manager::IsMute();
  options.UIButton_Sound();
  EXPECT_NE(qel::audio::Manager::IsMute(), muted);
  EXPECT_EQ(uikit::ButtonLabel(*options.soundsButton.get())->text,
            muted ? "SOUND ON" : "SOUND OFF");
  options.OnClick();
  Frames(1);
  EXPECT_FALSE(options.shown());
}

TEST_F(OptionsTest, EscapeOpensTheOptionsAndClosesTheDialogOnTop) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  qel::ui::OptionsPanel& options = qel::ui::OptionsPanel::Build(canvas.transform());
  // One complete key press. The release and the frames after it matter: with the key still held,
  // the next call would not be a new press.
  const auto escape = [this] {
    InputInjector::KeyDown(KeyCode::Escape);
    Frames(1);
    InputInjector::KeyUp(KeyCode::Escape);
    Frames(2);
  };
  Frames(1);
  escape();
  EXPECT_TRUE(options.shown());
  escape();
  EXPECT_FALSE(options.shown());

  // A dialog that wants an answer stays when it is on top, and so does the one under it.
  escape();
  ASSERT_TRUE(options.shown());
  // The question is created under the canvas after the options, which places it on top of them.
  GameObject& question = GameObject::Create("Question", &canvas.transform());
  ModalDialog::Make(question);
  Frames(1);
  escape();
  EXPECT_TRUE(options.shown());
  EXPECT_TRUE(question.activeSelf());
  // A hidden dialog no longer counts as the top one, so the next Escape reaches the options again.
  question.SetActive(false);
  escape();
  EXPECT_FALSE(options.shown());
}

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

class LoaderRecordTest : public WorldTest {};

// The bad records include broken JSON, an array in place of an object and text where a number
// belongs. Each has to load as a zeroed record instead of failing.
TEST_F(LoaderRecordTest, AStoredRecordThatCannotBeReadIsAFreshOne) {
  const char* bad[] = {"{not json", "[1,2]", "{\"indexLoader\":\"two\"}", ""};
  for (const char* text : bad) {
    PlayerPrefs::SetString(UiLevelLoaderData::kKey, text);
    const UiLevelLoaderData record = UiLevelLoaderData::Load();
    EXPECT_EQ(record.indexLoader, 0) << text;
    EXPECT_EQ(record.OldPercentage, 0) << text;
  }
  UiLevelLoader& loader = GameObject::Create("Loader").AddComponent<UiLevelLoader>();
  // Ranges are used up in order and each gives one screen. Level 2 is too early, 3 takes the first
  // range, 4 finds that range spent, 9 takes the second and 50 lies in neither.
  loader.RangeOfLevelsForScreenLoader = {{3, 5}, {8, 10}};
  EXPECT_FALSE(loader.CheckAndSet(2));
  EXPECT_TRUE(loader.CheckAndSet(3));
  EXPECT_FALSE(loader.CheckAndSet(4));
  // Loads the record again instead of asking the component, which proves that `CheckAndSet` stored
  // the step to the next range.
  EXPECT_EQ(UiLevelLoaderData::Load().indexLoader, 1);
  EXPECT_TRUE(loader.CheckAndSet(9));
  EXPECT_FALSE(loader.CheckAndSet(50));
}

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

class CoinFlightTest : public WorldTest {
 protected:
  CoinFlightTest() { VornCore::ResetAll(); }
  ~CoinFlightTest() override { VornCore::ResetAll(); }

  // A reward screen with `coins` coin images at the origin and the counter at (300, 500).
  UIEndLevelPerType& Screen(int coins) {
    GameObject& root = GameObject::Create("Reward");
    auto& screen = root.AddComponent<UIEndLevelPerType>();
    GameObject& parent = GameObject::Create("Coins", &root.transform());
    // The coins start hidden, so a test can see the flight switch them on and, at landing, off
    // again.
    for (int i = 0; i < coins; ++i) {
      GameObject::Create("Coin", &parent.transform()).SetActive(false);
    }
    GameObject& counter = GameObject::Create("Counter", &root.transform());
    counter.transform().SetPosition(Vec3(300, 500, 0));
    screen.Coins = Ref<GameObject>(parent);
    screen.CoinsDestination = Ref<GameObject>(counter);
    screen.NumberOfCoinsToAdd = 100;
    return screen;
  }
  // A running total on a shared instance: tests note it first and compare the difference.
  std::uint64_t Rigid() const { return Vibration::Instance().requestCount(HapticOperation::Rigid); }
};

// Coin i sets off i x 0.09 s after the start, and a frame is 1/30 s. All five are visible at once,
// although the later ones still wait at the origin.
TEST_F(CoinFlightTest, CoinsSetOffOneAfterAnotherAndEachLandingIsFelt) {
  UIEndLevelPerType& screen = Screen(5);
  Transform& coins = screen.Coins->transform();
  const std::uint64_t before = Rigid();
  int left = 0;
  screen.FlyingCoinsCode([&left] { ++left; });
  for (std::size_t i = 0; i < 5; ++i) EXPECT_TRUE(coins.GetChild(i).gameObject().activeSelf());
  // 0.2 s in: the coins of 0, 0.09 and 0.18 s are on their way, the one of 0.27 s is not.
  Frames(6);
  // The coins start at the origin, so their distance from it tells whether one has set off; half a
  // unit keeps rounding noise from counting as movement.
  const auto moved = [&coins](std::size_t i) {
    return glm::length(coins.GetChild(i).position()) > 0.5f;
  };
  EXPECT_TRUE(moved(0));
  EXPECT_TRUE(moved(2));
  EXPECT_FALSE(moved(3));
  EXPECT_EQ(Rigid(), before);
  // The middle coin (index 2) punches the counter as it sets off.
  EXPECT_NE(screen.CoinsDestination->transform().localScale().x, 1.0f);
  Frames(60);
  EXPECT_EQ(Rigid() - before, 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FALSE(coins.GetChild(i).gameObject().activeSelf()) << "coin " << i << " landed";
  }
  // The punch has to settle at the authored scale, or each reward would leave the counter a little
  // larger or smaller.
  EXPECT_NEAR(screen.CoinsDestination->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(left, 1);
}

// The callback is what lets the caller go on, so it must come exactly once even with no coin to
// land. With no landing there is no vibration either.
TEST_F(CoinFlightTest, AScreenWithoutCoinsStillCountsAndEnds) {
  UIEndLevelPerType& screen = Screen(0);
  const std::uint64_t before = Rigid();
  int left = 0;
  screen.FlyingCoinsCode([&left] { ++left; });
  Frames(45);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(Rigid(), before);
}

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

// Fixture with one item whose run starts at 1 and takes 3 levels. `fill_` is the picture a layout
// must show, which lets the tests tell the layout in use from the other.
class UnlockBarTest : public WorldTest {
 protected:
  UnlockBarTest() {
    fill_ = Sprite::Create(std::make_shared<Texture2D>(4, 4, Color::white()), "Silhouette");
    holder_.unlockItemsData = {UnlockScreenLevelsData{fill_, nullptr, "NEW!", 1, 3, "SAUCER"}};
  }

  // Plain pointers into the scene built by `AddLayout`; they are valid until the test destroys the
  // root object.
  struct Layout {
    GameObject* bar;
    Image* fill;
    Image* picture;
    Text* percent;
    GameObject* full;
  };
  // A bar layout under `parent`: a one-fill progress bar, the item's picture, the counting
  // percent label and a badge for a full bar.
  Layout AddLayout(UnlockScreenUiControl& unlock, Transform& parent) {
    GameObject& bar = GameObject::Create("Bar", &parent);
    Image& fill = GameObject::Create("Fill", &bar.transform()).AddComponent<Image>();
    auto& progress = bar.AddComponent<qel::ui::ProgressBar>();
    qel::ui::ProgressBarFillData data;
    data.fillImage = Ref<Image>(fill);
    progress.fillData.push_back(std::move(data));
    Image& picture = GameObject::Create("Picture", &bar.transform()).AddComponent<Image>();
    Text& percent = GameObject::Create("Percent", &bar.transform()).AddComponent<Text>();
    auto& counter = bar.AddComponent<UnlockScreenUiObject>();
    counter.percent = Ref<Text>(percent);
    counter.numberOfValuePerSecond = 60.0f;
    GameObject& full = GameObject::Create("Full", &bar.transform());
    full.SetActive(false);
    ProgressBarInLevel layout;
    layout.progressBar = Ref<qel::ui::ProgressBar>(progress);
    layout.fillImage = Ref<Image>(picture);
    layout.percent = Ref<UnlockScreenUiObject>(counter);
    layout.fullObjects.push_back(Ref<GameObject>(full));
    // The order of `AddLayout` calls gives the index in `progressBars`. Moving `layout` does not
    // disturb the returned pointers, since they point at scene objects.
    unlock.progressBars.push_back(std::move(layout));
    return {&bar, &fill, &picture, &percent, &full};
  }

  std::shared_ptr<Sprite> fill_;
  UnlockItemsDataHolder holder_;
};

TEST_F(UnlockBarTest, TheShownLayoutFillsWithTheItemAndItsPercentCountsUp) {
  // "Level" 1 stands for index 2, a third of the run rounded up to 34; "Level" 3 stands for index
  // 4, the end of the run, where the badge for a full bar must appear as well.
  struct Case {
    int level;  // "Level" after the advance
    int percent;
    bool full;
  } cases[] = {{1, 34, false}, {3, 100, true}};
  for (const Case& c : cases) {
    GameObject& root = GameObject::Create("Unlock");
    auto& unlock = root.AddComponent<UnlockScreenUiControl>();
    unlock.holder = [this] { return &holder_; };
    unlock.delay = 0.2f;
    GameObject& hiddenScreen = GameObject::Create("Other Screen", &root.transform());
    hiddenScreen.SetActive(false);
    // This bar is active itself but sits under a hidden parent. It is also first in the list, so
    // neither its own flag nor its position may decide which layout is used.
    const Layout other = AddLayout(unlock, hiddenScreen.transform());
    const Layout shown = AddLayout(unlock, root.transform());
    GameObject& spark = GameObject::Create("Spark", &root.transform());
    spark.SetActive(false);
    unlock.activateEffectObject.push_back(Ref<GameObject>(spark));
    PlayerPrefs::SetInt("Level", c.level);

    unlock.HandleUnlock();
    ASSERT_EQ(unlock.progressBar(), &unlock.progressBars[1]) << "the layout that is up";
    EXPECT_EQ(shown.picture->sprite, fill_);
    EXPECT_NE(other.picture->sprite, fill_);
    // 12 frames are 0.4 s, in which a counter at 60 per second reaches 24 at most, below both
    // targets. `stoi` reads the digits and stops at the percent sign.
    Frames(12);
    // Counting, not jumped to the value.
    const int early = std::stoi(shown.percent->text);
    EXPECT_GT(early, 0) << c.level;
    EXPECT_LT(early, c.percent) << c.level;
    EXPECT_FALSE(spark.activeSelf()) << "the bar is still on its way";
    // Another 4 s, well over the 1.67 s that counting to 100 takes plus the 0.2 s delay.
    Frames(120);
    EXPECT_EQ(shown.percent->text, std::to_string(c.percent) + "%");
    // The tolerance leaves room for a fill of exactly one third, 0.333, beside a label rounded up
    // to 34.
    EXPECT_NEAR(shown.fill->fillAmount, static_cast<float>(c.percent) / 100.0f, 0.02f);
    EXPECT_TRUE(spark.activeSelf()) << "the bar reached its value";
    EXPECT_EQ(shown.full->activeSelf(), c.full);
    EXPECT_EQ(other.percent->text, "");
    // Removes this case's whole tree; the extra frame lets that take effect before the next case
    // builds its own.
    Destroy(&root);
    Frames(1);
  }
}

TEST_F(UnlockBarTest, ALevelNoRunCoversHidesTheBar) {
  GameObject& root = GameObject::Create("Unlock");
  auto& unlock = root.AddComponent<UnlockScreenUiControl>();
  unlock.holder = [this] { return &holder_; };
  const Layout shown = AddLayout(unlock, root.transform());
  // The single run ends at 4, so this level lies past it and there is no progress to show.
  PlayerPrefs::SetInt("Level", 7);
  unlock.HandleUnlock();
  Frames(20);
  EXPECT_FALSE(shown.bar->activeSelf());
}

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

// Fixture with a minimal bottle screen. Its button starts hidden and counts presses, so a test can
// see the screen bring it up and press it.
class BottleScreenTest : public WorldTest {
 protected:
  BottleScreen& Make() {
    GameObject& root = GameObject::Create("Bottle");
    auto& screen = root.AddComponent<BottleScreen>();
    screen.precent =
        Ref<Text>(GameObject::Create("Percent", &root.transform()).AddComponent<Text>());
    screen.fullImage =
        Ref<Image>(GameObject::Create("Fill", &root.transform()).AddComponent<Image>());
    screen.precentPerSecond = 60.0f;
    Button& button = uikit::AddButton("Button", root.transform(), {200, 80}, {0, 0}, "",
                                      uikit::kMint, [this] { ++presses_; });
    button.gameObject().SetActive(false);
    screen.btn = Ref<GameObject>(button.gameObject());
    return screen;
  }
  int presses_ = 0;
};

// The arguments are the starting percentage and the amount to add: 40 + 30 = 70. At 60 per second
// that takes 0.5 s or 15 frames, so after 8 frames the bar is on its way and after 28 it is done.
TEST_F(BottleScreenTest, TheBarFillsThenItsButtonComesUpAndPressesItselfOnce) {
  BottleScreen& screen = Make();
  screen.UpdateBar(40.0f, 30.0f);
  EXPECT_EQ(screen.precent->text, "40%");
  EXPECT_FLOAT_EQ(screen.fullImage->fillAmount, 0.4f);
  Frames(8);
  EXPECT_GT(screen.shownPercent(), 40.0f);
  EXPECT_LT(screen.shownPercent(), 70.0f);
  EXPECT_FALSE(screen.buttonShown());
  Frames(20);
  EXPECT_EQ(screen.precent->text, "70%");
  ASSERT_TRUE(screen.buttonShown());
  EXPECT_EQ(uikit::ButtonLabel(*screen.btn->GetComponent<Button>())->text, "Continue");
  EXPECT_EQ(presses_, 0);
  Frames(70);  // the 2 s countdown
  EXPECT_EQ(presses_, 1);
  // A second wait longer than the countdown shows that it does not start over after its press.
  Frames(70);
  EXPECT_EQ(presses_, 1);
}

// Level 4 lies inside the range without being its first level, and that is enough. Two frames
// would count up only about 4 percent, so the full bar must be there from the start rather than
// filled up. The caption differs too: "GET IT" instead of "Continue".
TEST_F(BottleScreenTest, TheLoaderShowsItsScreenWithAFullBar) {
  BottleScreen& screen = Make();
  screen.gameObject().SetActive(false);
  UiLevelLoader& loader = GameObject::Create("Loader").AddComponent<UiLevelLoader>();
  loader.RangeOfLevelsForScreenLoader = {{3, 5}};
  loader.LoaderScreens = {Ref<BottleScreen>(screen)};
  ASSERT_TRUE(loader.CheckAndSet(4));
  Frames(2);
  EXPECT_TRUE(screen.gameObject().activeSelf());
  EXPECT_EQ(screen.precent->text, "100%");
  EXPECT_FLOAT_EQ(screen.fullImage->fillAmount, 1.0f);
  ASSERT_TRUE(screen.buttonShown());
  EXPECT_EQ(uikit::ButtonLabel(*screen.btn->GetComponent<Button>())->text, "GET IT");
}

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

// `Show` and `Hide` switch the panel's whole object and take effect a frame later; whether the
// dialog is open is a separate state. `HidePanel` instead starts the animations inside the panel
// and returns how long to wait for them.
TEST_F(OptionsTest, ShowAndHideTakeTheWholePanelAndHidePanelPlaysTheHideAnimations) {
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  qel::ui::OptionsPanel& options = qel::ui::OptionsPanel::Build(canvas.transform());
  Frames(1);
  options.Hide();
  EXPECT_TRUE(options.gameObject().activeSelf()) << "on the next frame";
  Frames(1);
  EXPECT_FALSE(options.gameObject().activeSelf());
  options.Show();
  Frames(1);
  EXPECT_TRUE(options.gameObject().activeSelf());
  EXPECT_FALSE(options.shown()) << "the dialog stays closed";

  // With no animation under the panel there is nothing to wait for.
  EXPECT_EQ(options.HidePanel(), 0.0f);
  const auto scaled = [&options](const char* name, float duration, float delay) {
    RectTransform& rect = RectTransform::Of(GameObject::Create(name, &options.panel->transform()));
    // A size other than zero, so that the shrinking can be measured at the end.
    rect.SetSizeDelta(Vec2(100.0f));
    auto& anim = rect.gameObject().AddComponent<qel::ui::ScaleAnim>();
    anim.duration = duration;
    anim.deactivationDelay = delay;
    return &rect;
  };
  RectTransform* quick = scaled("Quick", 0.3f, 0.0f);
  scaled("Slow", 0.5f, 0.1f);
  // The wait is the longest delay plus duration, not the sum of them all: 0.3 + 0 for "Quick"
  // against 0.5 + 0.1 for "Slow" gives 0.6.
  EXPECT_FLOAT_EQ(options.HidePanel(), 0.6f);
  // 12 frames are 0.4 s, past the 0.3 s of "Quick", so its width must have reached zero.
  Frames(12);
  EXPECT_FLOAT_EQ(quick->sizeDelta().x, 0.0f);
}

}  // namespace
}  // namespace cw::test
