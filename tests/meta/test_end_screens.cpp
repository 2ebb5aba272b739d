// The end-screen chain, the coin screens and the unlock progress.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ui/ui_kit.h"
#include "meta/endscreens/end_screen.h"
#include "meta/endscreens/ui_end_day_screen.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/endscreens/ui_level_loader.h"
#include "meta/endscreens/unlock_screen_levels_data.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "meta/options/options_panel.h"
#include "platform/ui/ui_modal.h"
#include "platform/core/input.h"
#include "platform/io/settings.h"
#include "platform/render/texture.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "services/uikit/ui_kit.h"
#include "support/world_fixture.h"

namespace cw::test {
namespace {

// A screen that records what happens to it.
struct FakeScreen : IEndScreen {
  explicit FakeScreen(std::string n, std::vector<std::string>* log)
      : name(std::move(n)), log(log) {}
  void ShowEndScreen() override { log->push_back(name); }
  void ConnectEndAction(std::function<void()> a) override { leave = std::move(a); }
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> leave;
};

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
  for (const EndScreenData& d : chain.endScreens)
    order.push_back(static_cast<FakeScreen*>(d.endScreen)->name);
  EXPECT_EQ(order, (std::vector<std::string>{"reward", "unlock", "secondDay", "day", "bonus"}));
  for (int i = 0; i < 5; ++i) {
    static_cast<FakeScreen*>(chain.CurrentEndScreen()->endScreen)->leave();
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"unlock", "secondDay", "day", "bonus"}));
  EXPECT_TRUE(done);
  EXPECT_EQ(EndScreenData::PriorityOf(static_cast<EndScreenType>(7)), 0);
}

TEST(EndScreenChain, RateUsComesWithTheLastScreen) {
  std::vector<std::string> shown;
  FakeScreen reward("reward", &shown), day("day", &shown);
  int rate = 0;
  EndScreenProcessor alone;
  alone.AddEndScreen(EndScreenType::GameEndScreen, &reward);
  alone.AddRateUs([&rate] { ++rate; });
  EXPECT_EQ(rate, 1);  // the only screen: at once

  rate = 0;
  EndScreenProcessor two;
  two.AddEndScreen(EndScreenType::GameEndScreen, &reward);
  two.AddEndScreen(EndScreenType::DayScreen, &day);
  two.AddRateUs([&rate] { ++rate; });
  EXPECT_EQ(rate, 0);
  reward.leave();
  EXPECT_EQ(rate, 1);
}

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

class CoinScreenTest : public WorldTest {
 protected:
  CoinScreenTest() {
    VornCore::ResetAll();
    vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Instant;
  }
  ~CoinScreenTest() override {
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    VornCore::ResetAll();
  }
  template <class T>
  T& Screen() {
    T& s = GameObject::Create("Screen").AddComponent<T>();
    s.AddOnClickEvent([this] { ++left_; });
    return s;
  }
  int left_ = 0;
};

TEST_F(CoinScreenTest, DecliningCreditsTheRewardOnceOntoTheStoredBalance) {
  PlayerPrefs::SetInt("Money", 40);
  auto& screen = Screen<UIEndLevelPerType>();
  screen.Init(StarsUiData(100, 100, 50), 100);
  PlayerPrefs::SetInt("Money", 90);  // the balance changed elsewhere meanwhile
  screen.OnClickNoThanks();
  screen.OnClickNoThanks();
  screen.OnClick3X();
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 190);
  Frames(60);
  EXPECT_EQ(left_, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 190);
}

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
  day.OnClickNoThanks();
  day.OnCollectDayEndBonus();
  Frames(60);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 70);
  EXPECT_EQ(left_, 1);

  left_ = 0;
  auto& collect = Screen<UIEndDayScreen>();
  collect.ShowEndScreen();
  collect.OnCollectDayEndBonus();
  Frames(60);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 320);
  EXPECT_EQ(left_, 1);
}

TEST_F(CoinScreenTest, TheUnlockScreenJoinsAfterTheRunIsComplete) {
  UnlockItemsDataHolder holder;
  holder.unlockItemsData = {UnlockScreenLevelsData{nullptr, nullptr, "NEW!", 1, 3, ""}};
  auto& unlock = GameObject::Create("Unlock").AddComponent<UnlockScreenUiControl>();
  unlock.holder = [&holder] { return &holder; };
  // Asked with offset 1 before "Level" advances: true only when the run ends.
  const bool expected[] = {false, false, true, false};
  for (int level = 0; level < 4; ++level) {
    PlayerPrefs::SetInt("Level", level);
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
  screen.SetActive(false);
  unlock.unlockItemsScreen = Ref<GameObject>(screen);
  unlock.unlockItemsText =
      Ref<Text>(GameObject::Create("Text", &screen.transform()).AddComponent<Text>());
  unlock.unlockItemsName =
      Ref<Text>(GameObject::Create("Name", &screen.transform()).AddComponent<Text>());
  unlock.unlockItemsImage =
      Ref<Image>(GameObject::Create("Item", &screen.transform()).AddComponent<Image>());
  PlayerPrefs::SetInt("Level", 2);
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
  VornPrivacySettings::SetConsent(false);
  options.PrivacyAndTerms();
  EXPECT_TRUE(options.privacySettingsButton->gameObject().activeSelf());
  EXPECT_FALSE(options.termsOfUseButton->gameObject().activeSelf());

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
  GameObject& question = GameObject::Create("Question", &canvas.transform());
  ModalDialog::Make(question);
  Frames(1);
  escape();
  EXPECT_TRUE(options.shown());
  EXPECT_TRUE(question.activeSelf());
  question.SetActive(false);
  escape();
  EXPECT_FALSE(options.shown());
}

}  // namespace
}  // namespace cw::test

namespace cw::test {
namespace {

class LoaderRecordTest : public WorldTest {};

TEST_F(LoaderRecordTest, AStoredRecordThatCannotBeReadIsAFreshOne) {
  const char* bad[] = {"{not json", "[1,2]", "{\"indexLoader\":\"two\"}", ""};
  for (const char* text : bad) {
    PlayerPrefs::SetString(UiLevelLoaderData::kKey, text);
    const UiLevelLoaderData record = UiLevelLoaderData::Load();
    EXPECT_EQ(record.indexLoader, 0) << text;
    EXPECT_EQ(record.OldPercentage, 0) << text;
  }
  UiLevelLoader& loader = GameObject::Create("Loader").AddComponent<UiLevelLoader>();
  loader.RangeOfLevelsForScreenLoader = {{3, 5}, {8, 10}};
  EXPECT_FALSE(loader.CheckAndSet(2));
  EXPECT_TRUE(loader.CheckAndSet(3));
  EXPECT_FALSE(loader.CheckAndSet(4));
  EXPECT_EQ(UiLevelLoaderData::Load().indexLoader, 1);
  EXPECT_TRUE(loader.CheckAndSet(9));
  EXPECT_FALSE(loader.CheckAndSet(50));
}

}  // namespace
}  // namespace cw::test
