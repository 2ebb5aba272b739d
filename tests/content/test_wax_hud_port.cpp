// The wax-mold level's HUD in the shipped game, driven as the level and the automatic player
// drive it: what is offered, where it can be pressed, and what a press answers.

#include <gtest/gtest.h>

#include <vector>

#include "content/hud/hud_template.h"
#include "content/hud/wax_hud_port.h"
#include "content/level_kinds.h"
#include "hud/bars_control.h"
#include "hud/guide_script.h"
#include "hud/hud_ads.h"
#include "hud/hud_level.h"
#include "hud/popups_script.h"
#include "levelflow/level_data.h"
#include "meta/store/candle_preview.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "support/world_fixture.h"
#include "waxmold/wax_level_seams.h"

namespace cw {
namespace {

// A session asking for one colour from the far end of the bar.
class AskingSession : public Component, public WaxLevelSession {
  CW_COMPONENT(AskingSession)
 public:
  AskingSession() = default;
  AskingSession(const AskingSession&) = default;
  int CurrentLevel() const override { return 3; }
  bool IsRvLevel() const override { return false; }
  MoldType LevelMold() const override { return MoldType::Like; }
  int LevelTemplateIndex() const override { return -1; }
  std::vector<WaxColor> RequestedColors() const override {
    return {WaxColor{static_cast<int>(ColorType::Set1_4), Color::white(), "Set1_4"}};
  }
  std::vector<WaxColor> ColorCatalogue() const override { return {}; }
  bool RemoteSwitch(std::string_view, bool fallback) const override { return fallback; }
  void Interstitial(const std::string&, std::function<void()> then) override { then(); }
  void RewardedAd(const std::string&, int, std::function<void()>) override {}
  void DesignEvent(const std::string&, const std::string&) override {}
  void TakePicture(const std::string&, Vec3, Quat, float) override {}
  void Win(const WaxScore&, int) override {}
};
CW_REGISTER_COMPONENT(AskingSession);

class WaxHudPortTest : public test::WorldTest {
 protected:
  WaxHudPortTest() {
    Screen::SetSize(1080, 1920);
    HudLevel level;
    level.dayNumber = 1;
    HudSession::Set(level);
    HudAds::SetHandler(
        {[this](std::function<void()>, const std::string&, int) { ++rewarded; },
         [this](const std::string& location, int) { impressions.push_back(location); }});
    GameObject& hud = content::HudTemplate().Instantiate();
    port = &hud.AddComponent<content::WaxHudPort>();
    port->Build();
    Frames(2);
  }
  ~WaxHudPortTest() override {
    HudSession::Clear();
    HudAds::SetHandler({});
  }

  void Tap(Vec2 at) {
    InputInjector::PointerDown(0, at);
    Frames(1);
    InputInjector::PointerUp(0, at);
    Frames(1);
  }

  content::WaxHudPort* port = nullptr;
  int rewarded = 0;
  std::vector<std::string> impressions;
};

TEST_F(WaxHudPortTest, AFirstLevelsGuidesSayInWordsWhatTheHandShows) {
  GuideScript* guide = GuideScript::Instance();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->hintHolder && guide->hintText);
  const struct {
    WaxGuide guide;
    const char* words;
  } cases[] = {{WaxGuide::HandSandDrag, "Hold to press"},
               {WaxGuide::DotsHandSwipeLeft, "Drag to aim \u2014 hold to pour"},
               {WaxGuide::DotsHandSwipeRight, "Drag the wick into the wax"},
               {WaxGuide::HandInfinity, "Drag the flame to the wick"}};
  for (const auto& c : cases) {
    port->ShowGuide(c.guide, Vec2(540, 900));
    Frames(1);
    EXPECT_TRUE(guide->hintHolder->activeInHierarchy()) << c.words;
    EXPECT_EQ(guide->hintText->text, c.words);
    // The words go with the hand.
    port->HideGuide();
    Frames(2);
    EXPECT_FALSE(guide->hintHolder->activeSelf()) << c.words;
  }
  // Later levels show the hand alone.
  HudLevel later = *HudSession::Current();
  later.currentLevel = 3;
  HudSession::Set(later);
  port->ShowGuide(WaxGuide::HandSandDrag, Vec2(540, 900));
  Frames(1);
  EXPECT_FALSE(guide->hintHolder->activeSelf());
}

TEST_F(WaxHudPortTest, TheMoldBarOffersOnlyTheLevelsMoldsAndAnswersATap) {
  std::vector<MoldType> picked;
  port->ShowMoldBar({MoldType::Knife, MoldType::Dumbbell, MoldType::Like},
                    [&picked](MoldType m) { picked.push_back(m); });
  // Not pressable while the bar slides in.
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Knife)));
  Frames(25);
  for (MoldType offered : {MoldType::Knife, MoldType::Dumbbell, MoldType::Like}) {
    EXPECT_TRUE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(offered)));
  }
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Fries)));
  // The offered order is the bar's order.
  const Vec2 knife =
      *port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Knife));
  const Vec2 like = *port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Like));
  EXPECT_LT(knife.x, like.x);
  Tap(like);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], MoldType::Like);
  port->HideMoldBar();
  Frames(25);
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Like)));
  EXPECT_EQ(rewarded, 0);
}

TEST_F(WaxHudPortTest, LockedExtraMoldsGiveWayToFreeOnes) {
  // The level's own mold (the quiet session's Dumbbell) stays; the ads-only Squid and the
  // day-5 Wood are swapped for molds a player can take on day 1.
  port->ShowMoldBar({MoldType::Squid, MoldType::Dumbbell, MoldType::Wood}, [](MoldType) {});
  Frames(25);
  int shown = 0;
  for (UiSandChoose* option : BarsControl::Instance()->uiSandBar->GetTheUiSelectObjectAllOption()) {
    if (!option->gameObject().activeSelf()) continue;
    ++shown;
    EXPECT_TRUE(option->IsUnlocked()) << ToString(option->popitType);
    EXPECT_TRUE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(option->popitType)));
  }
  EXPECT_EQ(shown, 3);
  EXPECT_TRUE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Dumbbell)));
}

TEST_F(WaxHudPortTest, TheColourBarShowsWhatFitsAndTheFinishButtonPastNinety) {
  // No session in this scene: nothing is requested, so the bar keeps its order and the colour
  // at the far end of the row is behind the mask.
  std::vector<int> picked;
  int finished = 0;
  port->ShowColorBar(
      {}, [&picked](const WaxColor& c) { picked.push_back(c.colorType); },
      [&finished] { ++finished; });
  Frames(25);
  EXPECT_TRUE(port->ScreenPoint(WaxHudTarget::ColorOption, static_cast<int>(ColorType::Pink)));
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::ColorOption, static_cast<int>(ColorType::Set1_4)));
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::FinishButton, 0));
  port->SetFinishButtonFor(85.0f);
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::FinishButton, 0));
  port->SetFinishButtonFor(91.0f);
  Frames(2);
  const auto finish = port->ScreenPoint(WaxHudTarget::FinishButton, 0);
  ASSERT_TRUE(finish);
  Tap(*port->ScreenPoint(WaxHudTarget::ColorOption, static_cast<int>(ColorType::Blue)));
  Tap(*finish);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], static_cast<int>(ColorType::Blue));
  EXPECT_EQ(finished, 1);
  // After the bar is gone, its old handlers are not called again.
  port->HideColorBar();
  BarsControl::Instance()->uiWaxColorBar->OnFinishPressed();
  EXPECT_EQ(finished, 1);
}

TEST_F(WaxHudPortTest, TheRequestedColourIsMovedWhereItCanBePressed) {
  GameObject::Create("Session").AddComponent<AskingSession>();
  port->ShowColorBar(
      {}, [](const WaxColor&) {}, [] {});
  Frames(25);
  const auto wanted =
      port->ScreenPoint(WaxHudTarget::ColorOption, static_cast<int>(ColorType::Set1_4));
  const auto other =
      port->ScreenPoint(WaxHudTarget::ColorOption, static_cast<int>(ColorType::Pink));
  ASSERT_TRUE(wanted);
  ASSERT_TRUE(other);
  EXPECT_LT(wanted->x, other->x);
}

TEST_F(WaxHudPortTest, TheSandOfferIsReportedAndDeclinedOnce) {
  int watched = 0, declined = 0;
  port->ShowSandOffer(
      {"Mint", Color(0.6f, 0.9f, 0.8f, 1.0f), false}, [&watched] { ++watched; },
      [&declined] { ++declined; });
  ASSERT_EQ(impressions.size(), 1u);
  EXPECT_EQ(impressions[0], "ChangeSandMint");
  Frames(15);
  const auto no = port->ScreenPoint(WaxHudTarget::SandDecline, 0);
  ASSERT_TRUE(no);
  Tap(*no);
  Tap(*no);
  EXPECT_EQ(declined, 1);
  EXPECT_EQ(watched, 0);
  port->HideSandOffer();
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::SandDecline, 0));
}

TEST_F(WaxHudPortTest, AStickerPopsOneAtATime) {
  auto& stickers = *port->popups->popups_Stickers;
  port->ShowSticker();
  ASSERT_TRUE(stickers.current);
  GameObject* first = stickers.current.get();
  EXPECT_TRUE(first->activeSelf());
  stickers.SetPopup(PopupStickerType::Hell);
  EXPECT_FALSE(first->activeSelf() && first != stickers.current.get());
  int shown = 0;
  for (auto* list : {&stickers.Good, &stickers.WrongAnswer, &stickers.Hell}) {
    for (const Ref<GameObject>& s : *list) shown += s->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  Frames(90);  // it shrinks away by itself
  EXPECT_FALSE(stickers.current->activeSelf());
}

TEST_F(WaxHudPortTest, TheRequestBubbleShowsTheLevelKindsOwnCandle) {
  content::RegisterLevelKinds();
  struct Case {
    LevelType type;
    int hotWaterType;
    CandlePreviewSet set;
    int index;
  };
  const Case cases[] = {
      {LevelType::Popit, 0, CandlePreviewSet::Popit, 0},
      {LevelType::HotWaterCandle, 3, CandlePreviewSet::HotWater, 3},
      {LevelType::WaxMoldCandle, 0, CandlePreviewSet::Mold, static_cast<int>(MoldType::Like)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    LevelData level;
    level.levelType = c.type;
    level.moldType = MoldType::Like;
    level.hotwaterCandleLevelData.type = c.hotWaterType;
    const CandlePreview look = content::WaxHudPort::RequestLook(&level);
    EXPECT_EQ(look.set, c.set);
    EXPECT_EQ(look.index, c.index);
  }
  EXPECT_EQ(content::WaxHudPort::RequestLook(nullptr).set, CandlePreviewSet::None);
}

}  // namespace
}  // namespace cw
