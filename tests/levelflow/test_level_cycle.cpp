// The level cycle end to end: boot, levels of the fixture type played by the
// automatic player through pointer input, then the stored state and the
// analytics lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "content/levels/level_catalogue.h"
#include "hud/button_instructions.h"
#include "hud/guide_script.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/cycle_harness.h"
#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "levelflow/main_ui_script.h"
#include "levelflow/real_loading_screen_initializer.h"
#include "platform/core/scene.h"
#include "platform/engine/engine_services.h"
#include "platform/io/settings.h"
#include "platform/ui/ui.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "services/remote/remote_config_helper.h"

namespace cw::test {
namespace {

using nlohmann::json;

// The analytics lines reduced to what they say, in order.
std::vector<std::string> Story(const std::vector<json>& lines) {
  std::vector<std::string> out;
  for (const json& j : lines) {
    const std::string kind = j["kind"];
    if (kind == "mission_started") {
      out.push_back("start " + std::to_string(j["missionID"].get<int>()) + " coins " +
                    std::to_string(j["params"]["CoinBalance"].get<int>()));
    } else if (kind == "mission_complete") {
      out.push_back("complete coins " + std::to_string(j["params"]["CoinBalance"].get<int>()));
    } else if (kind == "level_up") {
      out.push_back("level up " + std::to_string(j["level"].get<int>()));
    } else if (kind == "progression") {
      out.push_back("stats " + j["status"].get<std::string>() + " " + j["name"].get<std::string>());
    } else if (kind == "design") {
      out.push_back("design " + j["name"].get<std::string>());
    } else if (kind == "ad_request") {
      out.push_back(j["format"].get<std::string>() + " " + j["location"].get<std::string>());
    } else if (kind == "event") {
      std::string line = j["name"].get<std::string>();
      const json& p = j["params"];
      if (p.contains("location")) line += " " + p["location"].get<std::string>();
      if (p.contains("lastMissionID")) line += " " + std::to_string(p["lastMissionID"].get<int>());
      if (p.contains("VIPLevelID")) line += " vip " + std::to_string(p["VIPLevelID"].get<int>());
      out.push_back(line);
    }
  }
  return out;
}

// The start screen's skip button when it can be pressed.
Button* SkipButtonOnScreen() {
  GuideScript* guide = GuideScript::Instance();
  ButtonInstructions* start = guide != nullptr ? guide->buttonInstructions.get() : nullptr;
  if (start == nullptr || !start->skipButton || !start->skipButton->IsInteractable()) {
    return nullptr;
  }
  return start->skipButton.get();
}

json Report(const std::vector<std::string>& lines, std::size_t i) {
  return json::parse(lines.at(i));
}

TEST_F(CycleTest, ThreeLevelsFromAFreshDataFolder) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(3), 0);

  ASSERT_EQ(lines_.size(), 4u);  // three levels and the summary
  for (int i = 0; i < 3; ++i) {
    const json r = Report(lines_, static_cast<std::size_t>(i));
    EXPECT_EQ(r["level"], i + 1);
    EXPECT_EQ(r["type"], "FixtureCandle");
    EXPECT_EQ(r["vip"], false);
    EXPECT_EQ(r["coins"], 100);  // the reward once, the day bonus declined
    EXPECT_EQ(r["stars"], 3);
  }
  EXPECT_EQ(json::parse(lines_.back())["summary"]["finished"], 3);

  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 300);
  EXPECT_EQ(PlayerPrefs::GetInt("FixtureLevels"), 3);
  EXPECT_FALSE(PlayerPrefs::HasKey("rvLevelIndex"));
  EXPECT_EQ(qel::ui::RealLoadingScreenInitializer::mainSceneLoads, 1);

  const std::vector<json> lines = Analytics();
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]["seq"], i + 1);
  const std::vector<std::string> expected = {
      // Level 1 starts at once (no start screen, no start interstitial).
      "start 1 coins 0", "stats start Level1", "rvImpression Click3XButtonEndLevelScreen 1",
      "complete coins 0", "stats complete Level1", "level up 2", "interstitial level_end",
      "interstitial FixtureCandle Start Button", "start 2 coins 100", "stats start Level2",
      "rvImpression Click3XButtonEndLevelScreen 2", "complete coins 100", "stats complete Level2",
      "level up 3", "interstitial level_end", "interstitial FixtureCandle Start Button",
      "start 3 coins 200", "stats start Level3", "rvImpression Click3XButtonEndLevelScreen 3",
      "complete coins 200", "stats complete Level3", "level up 4",
      // Level 3 ends the first day: the day bonus is offered (and declined).
      "rvImpression CollectEndDayBonus 3", "interstitial level_end"};
  EXPECT_EQ(Story(lines), expected);
}

TEST_F(CycleTest, TenLevelsInARow) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(10), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 10);
  // Three authored levels, played in order and wrapping: the last was index 0.
  EXPECT_EQ(PlayerPrefs::GetInt("FixtureLevels"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 1000);
}

TEST_F(CycleTest, AVipLevelIsInsertedAndLeavesTheLevelCounter) {
  FixtureCatalogue catalogue;
  catalogue.vipBefore = {2};
  InstallFixture(catalogue);
  StartProcess();
  ASSERT_EQ(Play(3), 0);

  ASSERT_GE(lines_.size(), 3u);
  EXPECT_EQ(Report(lines_, 0)["vip"], false);
  const json vip = Report(lines_, 1);
  EXPECT_EQ(vip["vip"], true);
  EXPECT_EQ(vip["level"], 2);
  EXPECT_EQ(vip["coins"], 600);  // 100 and the VIP 500
  const json after = Report(lines_, 2);
  EXPECT_EQ(after["vip"], false);
  EXPECT_EQ(after["level"], 2);  // the regular level with the same number follows

  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("rvLevelIndex"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("FixtureLevels"), 2);  // the VIP level advanced no counter
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 800);

  const std::vector<std::string> story = Story(Analytics());
  auto has = [&story](const std::string& s) {
    return std::find(story.begin(), story.end(), s) != story.end();
  };
  EXPECT_TRUE(has("interstitial VIP LEVEL FixtureCandle Start Button"));
  EXPECT_TRUE(has("VIPLevelStarted 1 vip 1"));
  EXPECT_TRUE(has("design VipLevel:Start:Level1"));
  EXPECT_TRUE(has("VIPLevelCompleted 1 vip 1"));
  EXPECT_TRUE(has("design VipLevel:Complete:Level1"));
  EXPECT_EQ(std::count(story.begin(), story.end(), std::string("level up 2")), 1);
}

// A kind that starts in its own scene: the controller fades to it, survives the switch with
// the UI, the scene builds the level from the record, the win is reported through the same
// controller, and the reload returns to the main scene.
TEST_F(CycleTest, AKindInItsOwnSceneIsStartedThereAndWonThroughTheSameController) {
  FixtureCatalogue catalogue;
  catalogue.ownScene = true;
  InstallFixture(catalogue);
  StartProcess();
  GameManager* gm = nullptr;
  FixtureLevel* level = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    gm = GameManager::instance.get();
    level = FindObjectOfType<FixtureLevel>();
    return gm != nullptr && level != nullptr && !CrossfadeScenes::IsSwitching();
  }));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), kFixtureScene);
  EXPECT_EQ(gm->levelObject(), nullptr) << "the scene, not the controller, made the level";
  EXPECT_NE(MainUiScript::Instance(), nullptr) << "the UI survived the switch";
  const Ref<GameManager> before(gm);
  level->OnTapped();
  EXPECT_TRUE(gm->hasWon());
  ASSERT_TRUE(RunUntil([] { return PlayerPrefs::GetInt("Level") == 1; }));
  EXPECT_TRUE(before) << "the same controller took the win";
  EXPECT_EQ(PlayerPrefs::GetInt(kFixtureCounter), 1);
  // Leaving the end screens reloads the main scene.
  before->Reload("level_end");
  ASSERT_TRUE(RunUntil([] {
    GameManager* next = GameManager::instance.get();
    return next != nullptr && next->CurrentLevel == 1 && !CrossfadeScenes::IsSwitching();
  }));
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");
}

TEST_F(CycleTest, ASkipAdvancesTheCountersWithoutEndScreens) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  player_.reset();
  // Level 2's start screen: the player presses skip.
  Button* skip = nullptr;
  ASSERT_TRUE(RunUntil([&skip] {
    if (CrossfadeScenes::IsSwitching()) return false;
    skip = SkipButtonOnScreen();
    // It grows in after a delay; a tap before then lands on the start screen.
    return skip != nullptr && skip->transform().localScale().x >= 0.69f;
  }));
  // A tap on the skip button skips: the full-screen start catcher under it must not take it.
  Tap(skip->gameObject().GetComponent<RectTransform>()->screenRect().center());
  ASSERT_TRUE(RunUntil([] {
    GameManager* gm = GameManager::instance.get();
    return gm != nullptr && gm->currentLevelData && gm->CurrentLevel == 2;
  }));
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("FixtureLevels"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 100);
  const std::vector<std::string> story = Story(Analytics());
  // Skipping costs a rewarded video; the reload's interstitial follows its reward.
  const std::vector<std::string> tail(story.end() - 3, story.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"rewarded SkipLevel FixtureCandle", "interstitial Skip",
                                            "rvWatched SkipLevel FixtureCandle 1"}));
  EXPECT_EQ(std::count(story.begin(), story.end(), std::string("complete coins 100")), 0);
}

TEST_F(CycleTest, ARestartInTheMiddleOfALevelResumesIt) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  player_.reset();
  // Start level 2 and kill the process while it runs.
  Button* start = nullptr;
  ASSERT_TRUE(RunUntil([&start] {
    if (CrossfadeScenes::IsSwitching()) return false;
    start = app::StartButtonOnScreen();
    return start != nullptr;
  }));
  Tap(start->gameObject().GetComponent<RectTransform>()->screenRect().center());
  ASSERT_TRUE(RunUntil([] { return GameManager::instance->levelStarted(); }, 60));
  const std::size_t linesBefore = Analytics().size();
  EndProcess();

  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 100);
  StartProcess();
  lines_.clear();
  ASSERT_EQ(Play(1), 0);
  EXPECT_EQ(Report(lines_, 0)["level"], 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("FixtureLevels"), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 200);
  // The analytics log goes on where it stopped.
  const std::vector<json> lines = Analytics();
  ASSERT_GT(lines.size(), linesBefore);
  EXPECT_EQ(lines[linesBefore]["seq"], linesBefore + 1);
}

TEST_F(CycleTest, SimulatedAdsAreClosedByThePlayerAndTheCycleGoesOn) {
  InstallFixture();
  StartProcess();
  vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Simulated;
  vorn::PublisherSettings::Current().interstitialSeconds = 1.0f;
  ASSERT_EQ(Play(3), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 300);
}

TEST_F(CycleTest, ABuildWithoutPlayableLevelsSaysSoAndTheAutoPlayerFails) {
  // A catalogue whose level orders hold no playable level type.
  content::SetCatalogueAuthor([](GameAssets& assets) {
    assets.levelsOrders = {LevelsOrderABTest{}, LevelsOrderABTest{}};
  });
  StartProcess();
  EXPECT_EQ(Play(1, 600), 1);
  GameManager* gm = GameManager::instance.get();
  ASSERT_NE(gm, nullptr);
  EXPECT_FALSE(gm->currentLevelData->playable);
  EXPECT_NE(lines_.front().find("cannot be played"), std::string::npos);
}

TEST_F(CycleTest, TheLoadingBarStartsAtATenthAndNeverPassesFull) {
  InstallFixture();
  StartProcess();
  std::vector<float> fills;
  ASSERT_TRUE(RunUntil([&fills] {
    for (auto* loader : FindObjectsOfType<qel::ui::RealLoadingScreenInitializer>(true)) {
      if (loader->scene && loader->fill) fills.push_back(loader->fill->fillAmount);
    }
    return GameManager::instance.get() != nullptr;
  }));
  ASSERT_FALSE(fills.empty());
  EXPECT_FLOAT_EQ(fills.front(), 0.1f);
  for (float f : fills) EXPECT_LE(f, 1.0f);
  // The load's last progress plus a tenth is clamped to full.
  GameObject& bar = GameObject::Create("Bar");
  auto& init = bar.AddComponent<qel::ui::LoadingScreenInitializer>();
  init.fill = Ref<Image>(bar.AddComponent<Image>());
  init.SetFill(1.1f);
  EXPECT_FLOAT_EQ(init.fill->fillAmount, 1.0f);
}

TEST_F(CycleTest, TapsDuringAFadeReachNothing) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  player_.reset();
  ASSERT_TRUE(CrossfadeScenes::IsSwitching());
  ASSERT_FALSE(GameManager::instance->levelStarted());
  Button* start = app::StartButtonOnScreen();
  ASSERT_NE(start, nullptr);
  Tap(start->gameObject().GetComponent<RectTransform>()->screenRect().center());
  EXPECT_FALSE(GameManager::instance->levelStarted());
}

TEST_F(CycleTest, TheDarkScreenBetweenTheEndScreenAndHomeSaysItIsLoading) {
  InstallFixture();
  StartProcess();
  ASSERT_EQ(Play(1), 0);
  player_.reset();
  ASSERT_TRUE(RunUntil([] { return !CrossfadeScenes::IsSwitching(); }));
  // The end screen's way home, followed from its first frame: the indicator shows only
  // over the fully faded screen.
  ASSERT_NE(GameManager::instance.get(), nullptr);
  GameManager::instance->Reload("level_end");
  bool shown = false;
  bool shownOverPicture = false;
  ASSERT_TRUE(RunUntil([&] {
    for (CrossfadeScenes* fader : FindObjectsOfType<CrossfadeScenes>()) {
      GameObject* indicator = fader->loadingIndicator.get();
      if (indicator == nullptr || !indicator->activeInHierarchy()) continue;
      shown = true;
      if (fader->m_ImageBackground->color.a < 0.99f) shownOverPicture = true;
    }
    return !CrossfadeScenes::IsSwitching();
  }));
  EXPECT_TRUE(shown);
  EXPECT_FALSE(shownOverPicture);
  for (CrossfadeScenes* fader : FindObjectsOfType<CrossfadeScenes>()) {
    ASSERT_TRUE(fader->loadingIndicator);
    EXPECT_FALSE(fader->loadingIndicator->activeSelf());
  }
}

TEST_F(CycleTest, RemoteConfigurationThatNeverAnswersBootsAfterTheTimeOut) {
  InstallFixture();
  StartProcess();
  vorn::PublisherSettings::Current().remoteNeverAnswers = true;
  // Restart so the never-answering fetch is the one that runs.
  world_.reset();
  VornCore::ResetAll();
  RemoteConfigHelper::ResetStatics();
  world_ = std::make_unique<World>(EngineServices());
  SceneManager::LoadScene(content::kBootScene);
  EXPECT_FALSE(RunUntil([] { return GameManager::instance.get() != nullptr; }, 140));
  EXPECT_TRUE(RunUntil([] { return GameManager::instance.get() != nullptr; }, 60));
  EXPECT_EQ(qel::ui::RealLoadingScreenInitializer::mainSceneLoads, 1);
}

}  // namespace
}  // namespace cw::test
