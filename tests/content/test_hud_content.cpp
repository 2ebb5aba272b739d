/*
 * Checks the authored HUD content first as plain data and then as a live HUD. The data tests cover
 * the colour catalogue and the mix of free, day-locked and advertisement-only options. The live
 * tests instantiate the template, compare its mold options with the recipes they came from, and
 * drive it with injected pointer events. The fixture supplies the screen size, a session on day 1
 * and an advertisement handler, all of which are in place before the HUD exists.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/hud/hud_options.h"
#include "content/hud/hud_template.h"
#include "hud/bars_control.h"
#include "hud/color_data.h"
#include "hud/guide_script.h"
#include "hud/hud_ads.h"
#include "hud/hud_level.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

TEST(HudContent, TheCatalogueHasThirtyOneDistinctColours) {
  const auto catalogue = ColorDataContainer::Load();
  ASSERT_TRUE(catalogue.has_value());
  ASSERT_EQ(catalogue->colorData.size(), static_cast<std::size_t>(kColorTypeCount));
  std::set<int> types;
  std::set<std::tuple<int, int, int>> colours;
  for (const ColorData& entry : catalogue->colorData) {
    types.insert(static_cast<int>(entry.colorType));
    colours.insert({static_cast<int>(entry.color.r * 255.0f + 0.5f),
                    static_cast<int>(entry.color.g * 255.0f + 0.5f),
                    static_cast<int>(entry.color.b * 255.0f + 0.5f)});
  }
  EXPECT_EQ(types.size(), static_cast<std::size_t>(kColorTypeCount));
  EXPECT_EQ(colours.size(), static_cast<std::size_t>(kColorTypeCount));
  // The named colours are what their names say.
  const Color red = catalogue->Get(ColorType::Red)->color;
  EXPECT_GT(red.r, red.g + 0.3f);
  const Color black = catalogue->Get(ColorType::Black)->color;
  // The three channels together can reach 3, so the limit of 0.7 demands a dark colour without
  // insisting on pure black.
  EXPECT_LT(black.r + black.g + black.b, 0.7f);
}

// Every bar offers what a designer would: mostly free early, some locked by
// day, one or two for an advertisement only; names unique within a bar.
template <class Recipe>
void ExpectDesignedBar(const std::vector<Recipe>& options, std::size_t atLeast) {
  EXPECT_GE(options.size(), atLeast);
  std::set<std::string> names;
  int freeOnDayOne = 0, byDay = 0, adsOnly = 0;
  for (const Recipe& o : options) {
    names.insert(o.name);
    // The advertisement flag is tested before the day, so an option with the flag and an unlock
    // day of 1 counts as advertisement-only and not as free. Each option lands in exactly one
    // group.
    if (o.onlyAdsCanUnlock) {
      ++adsOnly;
    } else if (o.unlockAtDay <= 1) {
      ++freeOnDayOne;
    } else {
      ++byDay;
    }
  }
  // The set drops repeated names, so a smaller size means a duplicate.
  EXPECT_EQ(names.size(), options.size());
  EXPECT_GE(freeOnDayOne, 1);
  EXPECT_GE(freeOnDayOne, adsOnly);
  EXPECT_GE(adsOnly, 1);
  EXPECT_LE(adsOnly, 2);
  EXPECT_GE(byDay + adsOnly, 1);
}

TEST(HudContent, EveryBarHasItsOptions) {
  ExpectDesignedBar(content::MoldOptions(), 16);
  ExpectDesignedBar(content::PopitOptions(), 9);
  ExpectDesignedBar(content::DecorationOptions(), 5);
  ExpectDesignedBar(content::LighterOptions(), 4);
  ExpectDesignedBar(content::FireworkOptions(), 3);
  ExpectDesignedBar(content::StandOptions(), 10);
  // The colour lists are checked for length only; the lock rules above are not applied to them.
  EXPECT_GE(content::WaxColorOptions().size(), 12u);
  EXPECT_GE(content::HotWaterColorOptions().size(), 12u);
}

class HudTemplateTest : public test::WorldTest {
 protected:
  // Day 1 decides which options start locked, so the session must be set before a test
  // instantiates the HUD. The handler only counts rewarded requests and never calls the callback
  // it is given, so no reward is granted.
  HudTemplateTest() {
    Screen::SetSize(1080, 1920);
    HudLevel level;
    level.dayNumber = 1;
    HudSession::Set(level);
    HudAds::SetHandler({[this](std::function<void()>, const std::string&, int) { ++rewarded; },
                        [](const std::string&, int) {}});
  }
  // The handler captures this fixture and must not stay installed after it.
  ~HudTemplateTest() override {
    HudSession::Clear();
    HudAds::SetHandler({});
  }
  int rewarded = 0;
};

TEST_F(HudTemplateTest, TheHudWiresEveryBarAndItsOptionsStartAsAuthored) {
  content::HudTemplate().Instantiate();
  Frames(2);
  BarsControl* bars = BarsControl::Instance();
  ASSERT_NE(bars, nullptr);
  for (bool wired :
       {bool(bars->roundBar), bool(bars->runnerCandleBar),
        bool(bars->roundBarControlWithStarsSystem), bool(bars->uiDotsBarControl),
        bool(bars->daysBar), bool(bars->uiWaxColorBar), bool(bars->uiColorChoose),
        bool(bars->uiLighterBar), bool(bars->uiFireworksBar), bool(bars->uiDecorationsBar),
        bool(bars->uiPopitBar), bool(bars->uiSandBar), bool(bars->uiStandChooseBar)}) {
    EXPECT_TRUE(wired);
  }
  // Hidden until a level step shows them.
  EXPECT_FALSE(bars->roundBar->gameObject().activeSelf());
  EXPECT_FALSE(bars->uiWaxColorBar->gameObject().activeSelf());
  EXPECT_FALSE(Logged(LogLevel::Warning, "colour options must be free"));

  bars->uiSandBar->gameObject().SetActive(true);
  Frames(1);
  const auto molds = bars->uiSandBar->GetTheUiSelectObjectAllOption();
  ASSERT_EQ(molds.size(), content::MoldOptions().size());
  // Options are matched to recipes by index, so the bar has to keep the authored order.
  for (std::size_t i = 0; i < molds.size(); ++i) {
    const auto& recipe = content::MoldOptions()[i];
    EXPECT_EQ(molds[i]->GetOption(), recipe.value);
    EXPECT_EQ(molds[i]->GetEventName(), "ChooseSandMold" + recipe.name);
    // On day 1 an option is locked if it needs an advertisement or its unlock day is 2 or later.
    EXPECT_EQ(molds[i]->IsLock(), recipe.onlyAdsCanUnlock || recipe.unlockAtDay > 1) << recipe.name;
  }
  const auto stands = bars->uiStandChooseBar->GetTheUiSelectObjectAllOption();
  EXPECT_EQ(stands.front()->GetEventName(), "StandPlate");

  // A tap on an option on screen picks it through the event system.
  std::vector<MoldType> picked;
  bars->uiSandBar->onSetOptioEvent.Add(this, [&picked](MoldType m) { picked.push_back(m); });
  Frames(20);  // slid in
  // The position is read only once the bar has stopped sliding; an earlier reading would aim the
  // tap at a place the option has left. It serves directly as pointer coordinates.
  const Vec3 at = molds[1]->transform().position();
  InputInjector::PointerDown(0, Vec2(at));
  // Press and release get a frame each, so the event system sees both halves of the tap.
  Frames(1);
  InputInjector::PointerUp(0, Vec2(at));
  Frames(1);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], MoldType::Fries);
  // Choosing an unlocked mold must not ask for an advertisement.
  EXPECT_EQ(rewarded, 0);
}

// The button must be inactive both before the screen is shown and after it has been used, or it
// would swallow taps meant for the level.
TEST_F(HudTemplateTest, TheStartScreenTakesNoTapsWhileItIsDown) {
  content::HudTemplate().Instantiate();
  Frames(2);
  GuideScript* guide = GuideScript::Instance();
  ASSERT_NE(guide, nullptr);
  ButtonInstructions& screen = *guide->buttonInstructions;
  EXPECT_FALSE(screen.AllScreenStartButton->gameObject().activeInHierarchy());
  int started = 0;
  HudLevel level;
  level.currentLevel = 3;
  screen.ShowStartScreen(level, [&started] { ++started; });
  Frames(5);
  EXPECT_TRUE(screen.AllScreenStartButton->gameObject().activeInHierarchy());
  // A point near a corner of the 1080 by 1920 screen, far from the centre, shows that the button
  // covers more than the middle.
  InputInjector::PointerDown(0, Vec2(100, 1700));  // anywhere
  Frames(1);
  InputInjector::PointerUp(0, Vec2(100, 1700));
  // The extra frames give the screen time to go down and would also reveal a second start from the
  // same tap.
  Frames(20);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(screen.AllScreenStartButton->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace cw
