// The wax-mold level's HUD in the shipped game, driven as the level and the automatic player
// drive it: what is offered, where it can be pressed, and what a press answers.

#include <gtest/gtest.h>

#include <vector>

#include "content/hud/hud_session_port.h"
#include "content/hud/hud_template.h"
#include "content/hud/wax_hud_port.h"
#include "content/level_kinds.h"
#include "framework/accessibility/accessibility.h"
#include "hud/bars_control.h"
#include "hud/color_symbol.h"
#include "hud/color_symbol_badge.h"
#include "hud/guide_script.h"
#include "hud/hud_ads.h"
#include "hud/hud_level.h"
#include "hud/popups_script.h"
#include "hud/second_color_scale_animation_tutorial.h"
#include "hud/ui_jiggle_animation.h"
#include "levelflow/colour_pick.h"
#include "levelflow/level_data.h"
#include "meta/store/candle_preview.h"
#include "meta/store/store_ui_candle_bubble.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/io/settings.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_text.h"
#include "support/world_fixture.h"
#include "waxmold/pour_wax_base.h"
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
    // Set1_4 is the colour that has no screen point in a bar shown without a session, so asking
    // for it proves the bar was reordered for the request.
    return {WaxColor{static_cast<int>(ColorType::Set1_4), Color::white(), "Set1_4"}};
  }
  std::vector<WaxColor> ColorCatalogue() const override { return {}; }
  bool RemoteSwitch(std::string_view, bool fallback) const override { return fallback; }
  // The continuation runs at once, as if the interstitial had already closed, so a caller waiting
  // on it is not held up.
  void Interstitial(const std::string&, std::function<void()> then) override { then(); }
  // The reward callback is dropped, so nothing that depends on a watched video happens through
  // this session.
  void RewardedAd(const std::string&, int, std::function<void()>) override {}
  void DesignEvent(const std::string&, const std::string&) override {}
  void TakePicture(const std::string&, Vec3, Quat, float) override {}
  void Win(const WaxScore&, int) override {}
};
CW_REGISTER_COMPONENT(AskingSession);

// A level with nothing to pour into: only its colour hint matters here.
class HintLevel : public PourWaxBase {
  CW_COMPONENT(HintLevel)
};
CW_REGISTER_COMPONENT(HintLevel);

// Each test gets a HUD made from the shipped template with a built port on it. The session and the
// ad handler are static and outlive a test, so the constructor sets both and the destructor takes
// both away.
class WaxHudPortTest : public test::WorldTest {
 protected:
  WaxHudPortTest() {
    // Screen points in these tests are pixels of this portrait screen: a guide at (540, 900) is
    // centred across its width.
    Screen::SetSize(1080, 1920);
    HudLevel level;
    level.dayNumber = 1;
    HudSession::Set(level);
    // The first handler counts rewarded requests and never runs the callback it is given, so no
    // test earns a reward by accident. The second keeps only the location name of each impression,
    // in the order they arrive.
    HudAds::SetHandler(
        {[this](std::function<void()>, const std::string&, int) { ++rewarded; },
         [this](const std::string& location, int) { impressions.push_back(location); }});
    GameObject& hud = content::HudTemplate().Instantiate();
    port = &hud.AddComponent<content::WaxHudPort>();
    port->Build();
    // Two frames pass before the test body so that the new HUD objects have been updated before
    // they are asked for anything.
    Frames(2);
  }
  // The ad handlers capture this fixture, so they must be gone before it is; a later call would
  // otherwise reach a dead object.
  ~WaxHudPortTest() override {
    HudSession::Clear();
    HudAds::SetHandler({});
  }

  // Press and release fall in separate frames at the same point, so the HUD sees the pointer down
  // in one update and up in the next. With both in a single frame the press could go unnoticed.
  void Tap(Vec2 at) {
    InputInjector::PointerDown(0, at);
    Frames(1);
    InputInjector::PointerUp(0, at);
    Frames(1);
  }

  // A plain pointer to a component that lives on the HUD object; the fixture does not own or
  // delete it.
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
  // Every guide is shown and hidden again before the next, so words left over from the previous
  // case would fail the check on hidden words.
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
  // Only the level number changes in this copy of the current session. The same HandSandDrag guide
  // had words in the loop above, so their absence now comes from the level.
  later.currentLevel = 3;
  HudSession::Set(later);
  port->ShowGuide(WaxGuide::HandSandDrag, Vec2(540, 900));
  Frames(1);
  EXPECT_FALSE(guide->hintHolder->activeSelf());
}

TEST_F(WaxHudPortTest, ThePourAimCarriesItsColoursSymbolWhileSymbolsAreOn) {
  GameObject* disc = port->pourAim.get();
  ASSERT_NE(disc, nullptr);
  // The symbol switch is a global setting, so its value is kept here and put back at the end of
  // the test for the tests that follow.
  const bool before = Accessibility::colorSymbols();
  const Color blue(0.2f, 0.4f, 0.95f, 1.0f);
  const PourAim aim{Vec2(400.0f, 900.0f), 40.0f, static_cast<int>(ColorType::Blue), blue};
  Accessibility::SetColorSymbols(false);
  port->ShowPourAim(aim);
  // With symbols off even a valid aim leaves the disc inactive, and this is checked straight after
  // the call without a frame in between.
  EXPECT_FALSE(disc->activeSelf()) << "no symbols asked for";

  Accessibility::SetColorSymbols(true);
  port->ShowPourAim(aim);
  Frames(1);
  ASSERT_TRUE(disc->activeInHierarchy());
  const auto* badge = disc->GetComponentInChildren<ColorSymbolBadge>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->shown(), ColorType::Blue);
  ASSERT_TRUE(badge->label && badge->label->gameObject().activeInHierarchy());
  EXPECT_EQ(badge->label->text, std::string(ColorSymbol(ColorType::Blue)));
  // Beside the ring (up and to the right), not over the middle where the wax lands.
  const Rect shown = RectTransform::Of(*disc).screenRect();
  // The aim is at (400, 900) with radius 40, so the disc's centre must lie beyond x = 420 and, in
  // the next check, above y = 920. Half a radius is a loose bound that leaves room to restyle the
  // badge.
  EXPECT_GT(shown.center().x, aim.screenPoint.x + aim.radius * 0.5f);
  EXPECT_GT(shown.center().y, aim.screenPoint.y + aim.radius * 0.5f);
  EXPECT_FALSE(shown.Contains(aim.screenPoint));

  // The aim follows the stream; it goes with the finger.
  port->ShowPourAim(PourAim{Vec2(600.0f, 700.0f), 40.0f, static_cast<int>(ColorType::Red), blue});
  Frames(1);
  // The second aim says Red but still carries the blue colour value, so this proves the symbol is
  // chosen by the colour type and not by the tint.
  EXPECT_EQ(badge->shown(), ColorType::Red);
  // The disc has to move along with the new aim at x = 600; a badge left near the first aim at 400
  // would fail here.
  EXPECT_GT(RectTransform::Of(*disc).screenRect().center().x, 600.0f);
  port->ShowPourAim(std::nullopt);
  EXPECT_FALSE(disc->activeSelf());
  Accessibility::SetColorSymbols(before);
}

TEST_F(WaxHudPortTest, TheMoldBarOffersOnlyTheLevelsMoldsAndAnswersATap) {
  std::vector<MoldType> picked;
  port->ShowMoldBar({MoldType::Knife, MoldType::Dumbbell, MoldType::Like},
                    [&picked](MoldType m) { picked.push_back(m); });
  // Not pressable while the bar slides in.
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Knife)));
  // Twenty-five frames are enough for the bar to finish sliding in; only then do its options have
  // a point to press.
  Frames(25);
  for (MoldType offered : {MoldType::Knife, MoldType::Dumbbell, MoldType::Like}) {
    EXPECT_TRUE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(offered)));
  }
  // Fries was not in the offered list, so it must have no point even though the bar itself is now
  // in place.
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Fries)));
  // The offered order is the bar's order.
  const Vec2 knife =
      *port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Knife));
  const Vec2 like = *port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Like));
  // Knife was offered first and Like last, so Knife must stand further left.
  EXPECT_LT(knife.x, like.x);
  Tap(like);
  ASSERT_EQ(picked.size(), 1u);
  EXPECT_EQ(picked[0], MoldType::Like);
  port->HideMoldBar();
  Frames(25);
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Like)));
  // Neither showing the bar nor picking a mold may ask for a rewarded video.
  EXPECT_EQ(rewarded, 0);
}

// The whole bar: the level's mold (here the ads-only Squid) in front with its lock, the others
// in the bar's order, the locked ones locked.
TEST_F(WaxHudPortTest, TheWholeMoldBarShowsWithTheLevelsMoldFirst) {
  UiSandBar* bar = BarsControl::Instance()->uiSandBar.get();
  // Squid is placed first by hand and the loop adds the others as the bar holds them. The same
  // walk fills barOrder without Squid, which is later compared with everything after the first
  // shown option.
  std::vector<MoldType> molds{MoldType::Squid};
  std::vector<MoldType> barOrder;
  for (UiSandChoose* option : bar->GetTheUiSelectObjectAllOption()) {
    if (option->popitType != MoldType::Squid) molds.push_back(option->popitType);
    if (option->popitType != MoldType::Squid) barOrder.push_back(option->popitType);
  }
  // Squid and fifteen others: this fails if the bar gains or loses a mold, before the order is
  // looked at.
  ASSERT_EQ(molds.size(), 16u);
  port->ShowMoldBar(molds, [](MoldType) {});
  Frames(25);
  std::vector<MoldType> shown;
  // The options are read again because showing the bar has changed their order; the earlier walk
  // saw them as they stood before.
  for (UiSandChoose* option : bar->GetTheUiSelectObjectAllOption()) {
    EXPECT_TRUE(option->gameObject().activeSelf()) << ToString(option->popitType);
    shown.push_back(option->popitType);
  }
  ASSERT_EQ(shown.size(), 16u);
  EXPECT_EQ(shown.front(), MoldType::Squid);
  EXPECT_EQ(std::vector<MoldType>(shown.begin() + 1, shown.end()), barOrder);
  UiSandChoose* squid = bar->GetTheUiSelectObjectAllOption().front();
  EXPECT_FALSE(squid->IsUnlocked());
  EXPECT_TRUE(squid->IsLock());
  // A lock does not take the option out of reach: it still answers with a point, so it can be
  // pressed.
  EXPECT_TRUE(port->ScreenPoint(WaxHudTarget::MoldOption, static_cast<int>(MoldType::Squid)));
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
  // Pink near the front has a point and Set1_4 has none, because an option hidden by the mask must
  // not be offered to the automatic player as something to press.
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::ColorOption, static_cast<int>(ColorType::Set1_4)));
  EXPECT_FALSE(port->ScreenPoint(WaxHudTarget::FinishButton, 0));
  // The two values stand on either side of ninety: 85 keeps the button away and 91 brings it out.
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
  // The press is sent straight to the bar, since the hidden button has no point to tap. The count
  // stays at 1 only if hiding let go of the handlers, which refer to locals of whoever showed the
  // bar.
  BarsControl::Instance()->uiWaxColorBar->OnFinishPressed();
  EXPECT_EQ(finished, 1);
}

TEST_F(WaxHudPortTest, TheRequestedColourIsMovedWhereItCanBePressed) {
  // The session has to be in the scene before the bar is shown, because its request decides which
  // colour is brought forward.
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
  // Having a point is not enough: the requested colour must also stand left of Pink, which was
  // reachable without any request.
  EXPECT_LT(wanted->x, other->x);
}

TEST_F(WaxHudPortTest, TheSandOfferIsReportedAndDeclinedOnce) {
  int watched = 0, declined = 0;
  port->ShowSandOffer(
      {"Mint", Color(0.6f, 0.9f, 0.8f, 1.0f), false}, [&watched] { ++watched; },
      [&declined] { ++declined; });
  ASSERT_EQ(impressions.size(), 1u);
  // The reported location is ChangeSand followed by the name of the offered sand, here Mint.
  EXPECT_EQ(impressions[0], "ChangeSandMint");
  Frames(15);
  const auto no = port->ScreenPoint(WaxHudTarget::SandDecline, 0);
  ASSERT_TRUE(no);
  Tap(*no);
  // The second tap lands on the same point, where the button was found before the first. The
  // answer must still be given once, so declined stays at 1.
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
  // The new sticker may happen to be the same object as the first, and then it is rightly active.
  // Only a first sticker that is active without being the current one is an error.
  EXPECT_FALSE(first->activeSelf() && first != stickers.current.get());
  int shown = 0;
  // All three lists are counted together, so a sticker left showing from another list is caught as
  // well.
  for (auto* list : {&stickers.Good, &stickers.WrongAnswer, &stickers.Hell}) {
    for (const Ref<GameObject>& s : *list) shown += s->activeSelf() ? 1 : 0;
  }
  EXPECT_EQ(shown, 1);
  Frames(90);  // it shrinks away by itself
  EXPECT_FALSE(stickers.current->activeSelf());
}

// The level's colour hint hears the pour: past a third the button of the requested colour not yet
// poured jiggles (and the hint is stored as seen) until that colour's tick shows.
TEST_F(WaxHudPortTest, ThePourFeedsTheColourHintUntilTheMissingColourIsPoured) {
  // The session is changed before the level is created below, so the hint finds two requested
  // colours when it starts.
  HudLevel level = *HudSession::Current();
  level.currentLevel = 2;
  level.numberOfColors = 2;
  level.requestedColors = {ColorType::Red, ColorType::Blue};
  HudSession::Set(level);
  port->ShowColorBar(
      {}, [](const WaxColor&) {}, [] {});
  port->ShowRequest({WaxColor{static_cast<int>(ColorType::Red), Color(1, 0, 0, 1), "Red"},
                     WaxColor{static_cast<int>(ColorType::Blue), Color(0, 0, 1, 1), "Blue"}},
                    false);
  Frames(25);
  UIJiggleAnimation* blue = nullptr;
  for (UiWaxColor* option :
       BarsControl::Instance()->uiWaxColorBar->GetTheUiSelectObjectAllOption()) {
    if (option->colorType == ColorType::Blue) blue = option->GetComponent<UIJiggleAnimation>();
  }
  ASSERT_NE(blue, nullptr);
  // Both passes use the same bar and bubble but a fresh level, so whatever the first pass leaves
  // behind has to be cleared at the top of the loop.
  for (bool stopped : {false, true}) {
    SCOPED_TRACE(stopped ? "the pour ends first" : "the colour is poured");
    // The first pass stores the hint as seen. Without deleting the key, the check for 1 in the
    // second pass would succeed even if nothing had been written.
    PlayerPrefs::DeleteKey(SecondColorScaleAnimationTutorial::Key);
    // Index 1 is Blue, the second colour of the request. The first pass ends with its tick
    // showing, which would tell the hint in the second pass that Blue was already poured.
    if (GameObject* tick = port->requestBubble->CandleColor[1].V.get()) tick->SetActive(false);
    GameObject& root = GameObject::Create("Level");
    HintLevel& wax = root.AddComponent<HintLevel>();
    Frames(3);
    Ref<SecondColorScaleAnimationTutorial> hint(wax.colorHint());
    ASSERT_TRUE(hint);
    // Ticking Red leaves Blue as the only requested colour not yet poured, so Blue's button is the
    // one that must jiggle.
    port->TickRequest(static_cast<int>(ColorType::Red));
    // A third of the pour is about 33.3, so 25 must leave the button still and 35 must start it.
    PourWaxBase::pourWaxProgress.Invoke(25.0f);
    EXPECT_FALSE(blue->isPlaying);
    PourWaxBase::pourWaxProgress.Invoke(35.0f);
    EXPECT_TRUE(blue->isPlaying);
    EXPECT_EQ(PlayerPrefs::GetInt(SecondColorScaleAnimationTutorial::Key), 1);
    if (stopped) {
      // Stopping the pour ends the jiggle at once, without a frame passing and with Blue still not
      // poured.
      PourWaxBase::stopPourWax.Invoke();
      EXPECT_FALSE(blue->isPlaying);
    } else {
      port->TickRequest(static_cast<int>(ColorType::Blue));
      Frames(2);
      EXPECT_FALSE(blue->isPlaying);
      // Once the last colour is ticked the hint itself goes away, which this reference shows by
      // turning false.
      EXPECT_FALSE(hint);
    }
    // The pour events are static, so a level left alive would go on hearing them in the next pass.
    // The two frames give the destruction time to take effect.
    Destroy(&root);
    Frames(2);
  }
}

// With one requested colour there is nothing to hint at: the hint goes and stores nothing.
TEST_F(WaxHudPortTest, AOneColourLevelHasNoColourHint) {
  HudLevel level = *HudSession::Current();
  level.requestedColors = {ColorType::Red};
  HudSession::Set(level);
  // The key is cleared so that the final 0 shows that this level wrote nothing, whatever was
  // stored earlier.
  PlayerPrefs::DeleteKey(SecondColorScaleAnimationTutorial::Key);
  HintLevel& wax = GameObject::Create("Level").AddComponent<HintLevel>();
  Frames(3);
  EXPECT_EQ(wax.colorHint(), nullptr);
  // Fifty is well past the third at which a level with two colours would start its hint.
  PourWaxBase::pourWaxProgress.Invoke(50.0f);
  EXPECT_EQ(PlayerPrefs::GetInt(SecondColorScaleAnimationTutorial::Key), 0);
}

// The level record reorders the HUD's own bars: the picked colours to the front of the colour
// bar (then one of the first two options to the front) and the level's mold to the front of the
// mold bar.
TEST_F(WaxHudPortTest, TheLevelRecordReordersTheHudsBars) {
  auto& session = BarsControl::Instance()->gameObject().AddComponent<content::HudSessionPort>();
  ColorChoiceBar* colours = session.waxColorBar();
  ASSERT_NE(colours, nullptr);
  ASSERT_NE(session.secondColorBar(), nullptr);
  const std::vector<int> before = colours->optionColors();
  // With at least four options the last two are different from the first two, so finding them at
  // the front afterwards can only come from a move.
  ASSERT_GE(before.size(), 4u);
  const std::vector<int> candidates{before[before.size() - 1], before[before.size() - 2]};
  // Two are picked from two candidates, so both are certain to be chosen and only their order is
  // left to chance.
  const std::vector<LevelColorData> picked = PickColours(candidates, 2, colours);
  ASSERT_EQ(picked.size(), 2u);
  const std::vector<int> after = colours->optionColors();
  for (const LevelColorData& c : picked) {
    // Either place is accepted because, after the picks are brought forward, one of the first two
    // options is moved to the front again.
    EXPECT_TRUE(after[0] == c.colorData || after[1] == c.colorData) << c.colorData;
  }
  // Reordering must neither lose an option nor add one.
  EXPECT_EQ(after.size(), before.size());
  session.MoveMoldToFront(MoldType::Wood);
  EXPECT_EQ(BarsControl::Instance()->uiSandBar->GetTheUiSelectObjectAllOption().front()->popitType,
            MoldType::Wood);
}

// The bottle's swipe hand shows at 0.6 without its trail of dots; the wick's at 0.6 with them.
TEST_F(WaxHudPortTest, TheSwipeHandsAreSmallAndOnlyTheWicksHasItsDots) {
  GuideScript* guide = GuideScript::Instance();
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->dotAnimatorHolder);
  ASSERT_FALSE(guide->dots.empty());
  for (bool wick : {false, true}) {
    port->ShowGuide(wick ? WaxGuide::DotsHandSwipeRight : WaxGuide::DotsHandSwipeLeft,
                    Vec2(540, 900));
    Frames(1);
    const Vec3 scale = guide->dotAnimatorHolder->transform().localScale();
    EXPECT_FLOAT_EQ(scale.x, 0.6f);
    EXPECT_FLOAT_EQ(scale.y, 0.6f);
    for (const Ref<Image>& dot : guide->dots) {
      if (dot) {
        // The loop flag is also the expected state: dots off for the bottle's hand in the first
        // pass, on for the wick's in the second.
        EXPECT_EQ(dot->enabled(), wick);
      }
    }
    port->HideGuide();
    Frames(2);
  }
}

TEST_F(WaxHudPortTest, TheRequestBubbleShowsTheLevelKindsOwnCandle) {
  // The kinds must be registered first, since the look of the request is taken from the level's
  // kind.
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
    // Every case carries the mold Like, so an index of 0 for Popit and 3 for HotWaterCandle shows
    // that the mold is used only where the kind calls for it.
    level.levelType = c.type;
    level.moldType = MoldType::Like;
    level.hotwaterCandleLevelData.type = c.hotWaterType;
    const CandlePreview look = content::WaxHudPort::RequestLook(&level);
    EXPECT_EQ(look.set, c.set);
    EXPECT_EQ(look.index, c.index);
  }
  // Without a level there is no candle to show, and the answer is the empty set instead of a
  // crash.
  EXPECT_EQ(content::WaxHudPort::RequestLook(nullptr).set, CandlePreviewSet::None);
}

}  // namespace
}  // namespace cw
