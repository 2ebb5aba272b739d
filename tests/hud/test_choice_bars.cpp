/*
 * Checks how bars of options lock, unlock, select and report a choice. The tests build a bar with
 * MakeBar, press an option's button or call the bar directly, then compare the values sent through
 * onSetOptioEvent with the option's lock and selection state. Unlocks also go through PlayerPrefs,
 * and advertisement requests land in the fixture's lists. The automatic choosers and the receiver
 * are tested on top of the same bars, with frames run where they need time to act.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hud/choose_object_receiver.h"
#include "hud/color_data_provider.h"
#include "hud/decorations_auto_choose_bar.h"
#include "hud/stand_bar_auto_chooser.h"
#include "hud/ui_decorations_bar.h"
#include "hud/ui_sand_bar.h"
#include "hud/ui_stand_choose_bar.h"
#include "hud/ui_wax_color_bar.h"
#include "hud/wax_color_bar_auto_chooser.h"
#include "hud_fixture.h"
#include "platform/io/settings.h"
#include "services/audio/vibration.h"

namespace cw {
namespace {

using test::HudTest;

class ChoiceBarTest : public HudTest {};

TEST_F(ChoiceBarTest, LockRuleFollowsDayAdsOnlyAndTheStoredFlag) {
  struct Case {
    int unlockAtDay;
    bool adsOnly;
    bool stored;
    int day;
    bool unlocked;
    const char* label;
  };
  // The day bound is inclusive: with unlockAtDay 3, day 2 is locked and day 3 is free. An ads-only
  // option ignores the day, so day 40 still leaves it locked. A stored flag wins over both rules.
  const Case cases[] = {
      {3, false, false, 1, false, "UNLOCK ON DAY 3"},
      {3, false, false, 2, false, "UNLOCK ON DAY 3"},
      {3, false, false, 3, true, ""},
      {3, false, true, 1, true, ""},
      {12, false, false, 11, false, "UNLOCK ON DAY 12"},
      {1, true, false, 1, false, ""},
      {1, true, false, 40, false, ""},
      {1, true, true, 2, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlockAtDay << (c.adsOnly ? " ads-only" : "") << " day "
                                    << c.day << (c.stored ? " stored" : ""));
    // A flag stored by one case would unlock the option in the next, since each case builds an
    // option with the same key.
    PlayerPrefs::DeleteAll();
    SetDay(c.day);
    impressions.clear();
    // Written before the bar is built, so the new option finds it. The key ends in the option's
    // index in its bar.
    if (c.stored) PlayerPrefs::SetInt("ChooseSandMoldOption0", 1);
    UiSandBar& bar = MakeBar<UiSandBar, UiSandChoose>("Sand", 1, [&](UiSandChoose& o, int) {
      o.unlockAtDay = c.unlockAtDay;
      o.onlyAdsCanUnlock = c.adsOnly;
    });
    UiSandChoose& option = *bar.GetTheUiSelectObjectAllOption().at(0);
    EXPECT_EQ(option.IsUnlocked(), c.unlocked);
    EXPECT_EQ(option.IsLock(), !c.unlocked);
    if (!c.unlocked) {
      EXPECT_EQ(LockLabel(option), c.label);
      // One impression for a locked option, whether the day or an advertisement holds the lock.
      // The reported level is currentLevel + 1, here 4 + 1 = 5.
      ASSERT_EQ(impressions.size(), 1u);
      EXPECT_EQ(impressions[0].location, "WaxMoldCandleChooseSandMoldOption0");
      EXPECT_EQ(impressions[0].level, 5);
    }
    Destroy(&bar.gameObject());
    Frames(1);
  }
}

TEST_F(ChoiceBarTest, ARewardedUnlockSelectsStoresAndSurvivesARestart) {
  std::vector<MoldType> picked;
  // Builds the same bar twice, before and after the simulated restart, so only stored data can
  // make the two differ.
  auto build = [&] {
    return &MakeBar<UiSandBar, UiSandChoose>("Sand", 3, [](UiSandChoose& o, int i) {
      o.popitType = static_cast<MoldType>(i);
      if (i == 2) o.onlyAdsCanUnlock = true;
    });
  };
  UiSandBar* bar = build();
  bar->onSetOptioEvent.Add(this, [&picked](MoldType m) { picked.push_back(m); });
  auto options = bar->GetTheUiSelectObjectAllOption();

  watchAds = false;  // refused: nothing happens
  options[2]->button->Invoke();
  EXPECT_TRUE(picked.empty());
  EXPECT_TRUE(options[2]->IsLock());
  ASSERT_EQ(rewarded.size(), 1u);
  EXPECT_EQ(rewarded[0].location, "WaxMoldCandleChooseSandMoldOption2");
  EXPECT_EQ(rewarded[0].level, 5);

  options[0]->button->Invoke();  // a free one needs no advertisement
  EXPECT_EQ(rewarded.size(), 1u);
  watchAds = true;
  options[2]->button->Invoke();
  // The refused press added nothing, so the two entries are the free option 0 and then the
  // rewarded option 2.
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[1], MoldType::AmongAs);
  EXPECT_FALSE(options[2]->IsLock());
  EXPECT_EQ(PlayerPrefs::GetInt("ChooseSandMoldOption2"), 1);
  // Only the newest choice is highlighted.
  EXPECT_FALSE(options[0]->IsSelected());
  EXPECT_TRUE(options[2]->IsSelected());

  Destroy(&bar->gameObject());
  Frames(1);
  // Closes the settings store, so the second bar has to read the flag back instead of relying on
  // the open store.
  PlayerPrefs::Close();
  bar = build();
  // Option 2 can be unlocked by an advertisement only, so being free here proves that the flag was
  // kept.
  EXPECT_TRUE(bar->GetTheUiSelectObjectAllOption()[2]->IsUnlocked());
}

TEST_F(ChoiceBarTest, WithoutASubscriberAPickPlaysNoFeedback) {
  UiSandBar& bar = MakeBar<UiSandBar, UiSandChoose>("Sand", 2, nullptr);
  // Compared with a count taken beforehand because the Vibration instance is shared and may
  // already have counted requests.
  const auto before = Vibration::Instance().requestCount();
  bar.GetTheUiSelectObjectAllOption()[1]->button->Invoke();
  EXPECT_EQ(Vibration::Instance().requestCount(), before);
  // Selection does not depend on having a subscriber; only the feedback does.
  EXPECT_TRUE(bar.GetTheUiSelectObjectAllOption()[1]->IsSelected());
}

TEST_F(ChoiceBarTest, AutomaticChoosersPickTheFirstFreeOptionAndNeverAskForAnAd) {
  std::vector<DecorationType> picked;
  UiDecorationsBar& bar = MakeBar<UiDecorationsBar, UiDecorationsChoose>(
      "Decorations", 3, [](UiDecorationsChoose& o, int i) {
        o.decorationType = static_cast<DecorationType>(i);
        // The session is on day 2, so option 0 is locked and option 1, Butterfly, is the first
        // free one.
        if (i == 0) o.unlockAtDay = 9;
      });
  bar.onSetOptioEvent.Add(this, [&picked](DecorationType d) { picked.push_back(d); });
  // The bar is switched off while the chooser is added, so the delay is set before the chooser
  // becomes active.
  bar.gameObject().SetActive(false);
  auto& chooser = bar.gameObject().AddComponent<DecorationsAutoChooseBar>();
  chooser.delay = 0.5f;
  bar.gameObject().SetActive(true);
  // At 30 frames a second the delay of 0.5 s is 15 frames: 10 frames are too few, 20 are enough.
  Frames(10);
  EXPECT_TRUE(picked.empty());
  Frames(10);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], DecorationType::Butterfly);
  EXPECT_TRUE(rewarded.empty());

  // Nothing free: nothing pressed.
  UIStandChooseBar& stands = MakeBar<UIStandChooseBar, UIStandChooseItem>(
      "Stands", 2, [](UIStandChooseItem& o, int) { o.onlyAdsCanUnlock = true; });
  int standPicks = 0;
  stands.onSetOptioEvent.Add(this, [&standPicks](StandType) { ++standPicks; });
  auto& standChooser = stands.gameObject().AddComponent<StandBarAutoChooser>();
  EXPECT_EQ(standChooser.OptionToPress(), nullptr);
  // About 1.3 s, to show that the chooser also leaves the locked options alone when it runs by
  // itself.
  Frames(40);
  EXPECT_EQ(standPicks, 0);
  EXPECT_TRUE(rewarded.empty());
}

TEST_F(ChoiceBarTest, TheWaxChooserPicksTheRequestedColour) {
  HudLevel level = *HudSession::Current();
  level.requestedColors = {ColorType::Pink, ColorType::Blue};
  HudSession::Set(level);
  // Red comes first in the bar but was not requested, so a chooser that simply took the first free
  // option would fail here.
  const ColorType types[] = {ColorType::Red, ColorType::Pink, ColorType::Blue};
  UiWaxColorBar& bar = MakeBar<UiWaxColorBar, UiWaxColor>(
      "Wax", 3, [&](UiWaxColor& o, int i) { o.colorType = types[i]; });
  auto& chooser = bar.gameObject().AddComponent<WaxColorBarAutoChooser>();
  UiWaxColor* option = chooser.OptionToPress();
  ASSERT_NE(option, nullptr);
  EXPECT_EQ(option->colorType, ColorType::Pink);
  // The catalogue colour of the option, loaded from the asset.
  const Color shown = option->GetOption().color;
  const Color stored = ColorDataProvider::GetColor(ColorType::Pink)->color;
  EXPECT_FLOAT_EQ(shown.r, stored.r);
  EXPECT_FLOAT_EQ(shown.g, stored.g);
  EXPECT_LT(shown.g, 0.9f);  // not the white fallback
}

TEST_F(ChoiceBarTest, GettingTheWaxOptionsChangesNoLock) {
  UiWaxColorBar& bar = MakeBar<UiWaxColorBar, UiWaxColor>("Wax", 2, nullptr);
  UiWaxColorBar& other = MakeBar<UiWaxColorBar, UiWaxColor>("Hot", 2, nullptr);
  // The lock is set by hand; reading the options of either bar afterwards must not reset it.
  bar.GetTheUiSelectObjectAllOption()[0]->SetLock(true);
  EXPECT_EQ(other.GetAllOption().size(), 2u);
  EXPECT_TRUE(bar.GetTheUiSelectObjectAllOption()[0]->IsLock());
}

TEST_F(ChoiceBarTest, TheWaxFinishButtonShowsPastNinety) {
  RectTransform& finish = Element("Finish", nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), {10, 10});
  Button& button = finish.gameObject().AddComponent<Button>();
  UiWaxColorBar& bar = MakeBar<UiWaxColorBar, UiWaxColor>("Wax", 1, nullptr);
  bar.finishButton = &button;
  bar.NeedToSetTheFinishButton(0.0f);
  // Hidden by hand so that the checks start from a known state. The bound is strict: 90 leaves the
  // button hidden and 90.5 shows it.
  button.gameObject().SetActive(false);
  bar.NeedToSetTheFinishButton(90.0f);
  EXPECT_FALSE(button.gameObject().activeSelf());
  bar.NeedToSetTheFinishButton(90.5f);
  EXPECT_TRUE(button.gameObject().activeSelf());
}

TEST_F(ChoiceBarTest, SwitchOptionPositionReLaysTheRow) {
  UiSandBar& bar = MakeBar<UiSandBar, UiSandChoose>(
      "Sand", 3, [](UiSandChoose& o, int i) { o.popitType = static_cast<MoldType>(i); });
  // Values 0, 1, 2 become 2, 1, 0: the two ends swap and the middle option stays.
  bar.SwitchOptionPosition(0, 2);
  EXPECT_EQ(bar.GetAllOption(),
            (std::vector<MoldType>{MoldType::AmongAs, MoldType::Dumbbell, MoldType::Fries}));
  // Indices outside the three options, too high or negative, must be ignored without changing the
  // order.
  bar.SwitchOptionPosition(5, 1);
  bar.SwitchOptionPosition(0, -1);
  bar.SetLockOff(7);
  EXPECT_EQ(bar.GetAllOption().front(), MoldType::AmongAs);
}

// Collects, in order of arrival, the stand values that the base class passes on from the bars.
class StandReceiver : public ChooseObjectReceiver<UIStandChooseBar, StandType, UIStandChooseItem> {
  CW_COMPONENT(StandReceiver)
 public:
  std::vector<StandType> got;
  void OnObjectSelected(StandType value) override { got.push_back(value); }
};

TEST_F(ChoiceBarTest, ReceiversHearEveryBarOfTheirTypeAndStandsHaveEventNames) {
  // Values start at 1 while indices start at 0, so option 1 carries Stand2 and a mix-up of index
  // and value would show.
  auto setup = [](UIStandChooseItem& o, int i) { o.standType = static_cast<StandType>(i + 1); };
  UIStandChooseBar& first = MakeBar<UIStandChooseBar, UIStandChooseItem>("A", 2, setup);
  UIStandChooseBar& second = MakeBar<UIStandChooseBar, UIStandChooseItem>("B", 2, setup);
  // Switched off before the receiver exists, so the receiver has to find inactive bars as well.
  second.gameObject().SetActive(false);
  auto& receiver = GameObject::Create("Receiver").AddComponent<StandReceiver>();
  Frames(1);
  first.GetTheUiSelectObjectAllOption()[1]->button->Invoke();
  // No button is pressed here: setting the value on the bar must reach the receiver too.
  second.SetOptionData(StandType::Stand7);
  EXPECT_EQ(receiver.got, (std::vector<StandType>{StandType::Stand2, StandType::Stand7}));
  // The name uses the option's index, 0, and not its stand value, which is 1.
  EXPECT_EQ(first.GetTheUiSelectObjectAllOption()[0]->GetEventName(), "StandOption0");
}

}  // namespace
}  // namespace cw
