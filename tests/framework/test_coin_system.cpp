/*
 * Checks the coin code from number formatting up to the stored balance. The bank is a singleton
 * reached through CoinManager::Instance, driven here by direct calls or by coin events, and its
 * in-memory TotalCoins is compared with what ReadCoins returns. Counters hold a current and a
 * target value; they are stepped by Advance with a fixed time or by the world's frames. Where a
 * component listens for events, it is added and configured first and given one frame before
 * anything is sent to it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/coins/abbreviation_utility.h"
#include "framework/coins/coin_collect_ui.h"
#include "framework/coins/coin_manager.h"
#include "framework/coins/coin_ui.h"
#include "framework/coins/number_counter.h"
#include "framework/events/coin_events.h"
#include "framework/saving/main_user_data_saver.h"
#include "framework/saving/save_utility.h"
#include "framework/ui/generic_text.h"
#include "framework/ui/ui_coin_end_level_counter.h"
#include "platform/io/storage.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using qel::coin::AbbreviationUtility;
using qel::coin::CoinCollectUi;
using qel::coin::CoinManager;
using qel::coin::CoinUI;
using qel::coin::NumberCounter;

TEST(AbbreviateNumber, FollowsTheTable) {
  struct Case {
    float number;
    const char* text;
  };
  // From a thousand up, thousands keep two decimals, while millions are split into whole millions
  // and whole thousands: 2500000 gives 2M and 500k. A zero remainder is dropped, so 2000000 is
  // just 2M. The rows 1010 and 1020 bracket the point where the fraction starts to show. Negative
  // numbers follow the same scale with a leading minus.
  const Case cases[] = {
      {999.0f, "999"},       {12.5f, "12.5"},      {1500.0f, "1.50k"},      {1234.0f, "1.23k"},
      {1010.0f, "1k"},       {1020.0f, "1.02k"},   {2500000.0f, "2M 500k"}, {2000000.0f, "2M"},
      {3000000000.0f, "3B"}, {-1500.0f, "-1.50k"}, {-2000000.0f, "-2M"},    {-999.0f, "-999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AbbreviationUtility::AbbreviateNumber(c.number), c.text) << c.number;
  }
}

class CoinTest : public test::WorldTest {
 protected:
  // The directory must exist before the bank writes its balance. The failed-write test deletes the
  // save folder again to provoke an error.
  CoinTest() { qel::game::MainUserDataSaver::CreateDirectoryIfNotExists(); }
};

TEST_F(CoinTest, AnExactPaymentIsEnoughAndASmallerBalanceIsRefused) {
  CoinManager& bank = CoinManager::Instance();
  bank.AddCoins(50, true);
  EXPECT_TRUE(bank.HasCoins(50));
  EXPECT_FALSE(bank.HasCoins(51));
  // A payment above the balance is refused whole: 51 from 50 takes nothing and leaves a warning.
  bank.ReduceCoins(51, true);
  EXPECT_TRUE(Logged(LogLevel::Warning, "Doesnt have enough money! Returning."));
  EXPECT_EQ(bank.TotalCoins, 50);
  bank.ReduceCoins(50, true);
  EXPECT_EQ(bank.TotalCoins, 0);
  EXPECT_EQ(CoinManager::ReadCoins(), 0);
}

TEST_F(CoinTest, CachedCoinsAreStoredBySaveAndTheEventsDriveTheBank) {
  CoinManager& bank = CoinManager::Instance();
  // The second argument decides whether the new balance is written at once. After these calls 25
  // is in memory but 20 is stored, until SaveCoins writes the rest.
  bank.AddCoins(20, true);
  bank.AddCoins(5, false);
  EXPECT_EQ(CoinManager::ReadCoins(), 20);
  bank.SaveCoins();
  EXPECT_EQ(CoinManager::ReadCoins(), 25);

  qel::events::coin::AddCoinEvent::Send(10, true);
  qel::events::coin::ReduceCoinEvent::Send(5, true);
  // The request is answered through the argument object itself: 25 + 10 - 5 = 30.
  RequestCoinEventArgs args;
  qel::events::coin::RequestCoinEvent::Send(args);
  EXPECT_EQ(args.numberOfCoins, 30);
  EXPECT_EQ(CoinManager::ReadCoins(), 30);
}

TEST_F(CoinTest, AFailedWriteIsLoggedAndTheBalanceKept) {
  // With the folder gone the write fails, yet the coins stay in memory.
  Storage::DeleteDirectory(qel::saving::SaveUtility::FolderPath());
  CoinManager& bank = CoinManager::Instance();
  bank.AddCoins(7, true);
  EXPECT_TRUE(Logged(LogLevel::Error, "could not be written"));
  EXPECT_EQ(bank.TotalCoins, 7);
}

TEST_F(CoinTest, ACounterNeverPassesItsTargetEitherWay) {
  GameObject& o = GameObject::Create("Counter");
  auto& text = o.AddComponent<Text>();
  auto& generic = o.AddComponent<qel::ui::GenericText>();
  generic.plainText = &text;
  auto& counter = o.AddComponent<NumberCounter>();
  counter.counter = &generic;
  Frames(1);
  counter.SetDirectly(10);
  // From 10 to 40 is 30 coins, due within 30 steps of 1/30 s. The 15 further steps, with the
  // running maximum, catch an overshoot even if it is corrected later.
  counter.targetValue = 40;
  int highest = 0;
  for (int i = 0; i < 45; ++i) {
    counter.Advance(1.0f / 30.0f);
    highest = std::max(highest, counter.currentValue);
    if (i == 29) {
      EXPECT_EQ(counter.currentValue, 40) << "after one second";
    }
  }
  EXPECT_EQ(highest, 40);
  EXPECT_EQ(text.text, "40");

  counter.targetValue = 10;
  int lowest = 40;
  for (int i = 0; i < 45; ++i) {
    counter.Advance(1.0f / 30.0f);
    lowest = std::min(lowest, counter.currentValue);
  }
  EXPECT_EQ(lowest, 10);
  EXPECT_EQ(counter.currentValue, 10);
}

TEST_F(CoinTest, ACounterWithoutSpeedJumpsToItsTarget) {
  // None of these speeds can bring the counter closer to its target, so a single Advance must land
  // on 75 instead of stalling or running away.
  for (float speed : {0.0f, -5.0f, NAN}) {
    GameObject& o = GameObject::Create("Counter");
    auto& counter = o.AddComponent<NumberCounter>();
    counter.numberOfValuePerSecond = speed;
    counter.postFix = " coins";
    counter.targetValue = 75;
    counter.Advance(1.0f / 30.0f);
    EXPECT_EQ(counter.currentValue, 75) << speed;
    EXPECT_EQ(counter.DisplayText(), "75 coins");
  }
}

TEST_F(CoinTest, ACoinLabelStartsFromTheBankAndCountsToItsUpdates) {
  CoinManager::Instance().AddCoins(100, true);
  GameObject& o = GameObject::Create("Coins");
  auto& counter = o.AddComponent<CoinUI>();
  counter.abbreviate = true;
  Frames(1);
  EXPECT_EQ(counter.currentValue, 100);
  // The amount sent is an increase, not a new total: 100 + 1500 = 1600, and the label passes it on
  // to the bank.
  qel::events::coin::UpdateCoinEvent::Send(1500);
  EXPECT_EQ(counter.targetValue, 1600);
  EXPECT_EQ(CoinManager::Instance().TotalCoins, 1600);
  // Zero speed makes the next frame jump to the target, so the text is final.
  counter.numberOfValuePerSecond = 0.0f;
  Frames(1);
  EXPECT_EQ(counter.DisplayText(), "1.60k");

  // Disabled, it no longer follows the events.
  o.SetActive(false);
  qel::events::coin::UpdateCoinEvent::Send(5);
  EXPECT_EQ(counter.targetValue, 1600);
}

TEST_F(CoinTest, TheEndLevelCounterMultipliesTheLevelsCoinsIntoTheBank) {
  CoinManager::Instance().AddCoins(10, true);
  GameObject& o = GameObject::Create("EndCounter");
  auto& label = o.AddComponent<Text>();
  auto& counter = o.AddComponent<qel::ui::UICoinEndLevelCounter>();
  counter.numberOfCollectedCoins = &label;
  Frames(1);
  qel::events::coin::UpdateCoinEvent::Send(40);  // the level's coins: shown, not banked
  EXPECT_EQ(label.text, "40");
  EXPECT_EQ(CoinManager::Instance().TotalCoins, 10);
  // The event carries the multiplier: 10 banked + 40 * 3 = 130, which is also stored.
  qel::events::coin::AddCoinToTheCounterEvent::Send(3);
  EXPECT_EQ(counter.targetValue, 130);
  EXPECT_EQ(CoinManager::ReadCoins(), 130);
}

TEST_F(CoinTest, ACollectedCoinCountsAtOnceAndItsIconFliesToTheCounter) {
  const Template coin("FlyingCoin", [](GameObject& root) { RectTransform::Of(root); });
  GameObject& canvas = GameObject::Create("Canvas");
  canvas.AddComponent<Canvas>();
  RectTransform& target = RectTransform::Create("Counter", &canvas.transform());
  target.Place(Vec2(1.0f), Vec2(1.0f), Vec2(80.0f), Vec2(-60.0f));
  auto& flyer = canvas.AddComponent<CoinCollectUi>();
  flyer.coinTemplate = &coin;
  flyer.CoinCounter = &target;
  auto& label = target.gameObject().AddComponent<CoinUI>();  // the counter banks what it is sent
  CoinManager::Instance();
  Frames(1);
  qel::events::coin::CoinCollectEvent::Send(Vec3(0.0f));
  EXPECT_EQ(label.targetValue, 1);
  EXPECT_EQ(CoinManager::Instance().TotalCoins, 1);
  // The two children are the counter and the flying icon. The coin is already banked while the
  // icon is in flight, and after 35 more frames only the counter remains.
  EXPECT_EQ(canvas.childCount(), 2u);
  Frames(35);
  EXPECT_EQ(canvas.childCount(), 1u);
}

}  // namespace
}  // namespace cw
