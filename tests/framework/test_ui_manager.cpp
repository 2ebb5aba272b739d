/*
 * Tests the UI layer from screen switching and element lookup through show and hide animations to
 * the buttons of the reward screen. UiManagerTest supplies a canvas and helpers that build rects,
 * screens and tap targets on it; RewardScreenTest adds recorders for coin and level events. Input
 * is injected as pointer presses, and events are sent directly and checked without a frame in
 * between. Timing is counted in frames of 1/30 s, so many checks come in pairs: one frame before
 * the moment, then the moment itself. Several tests set the time scale to 0 to prove that the UI
 * runs on unscaled time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/events/events.h"
#include "framework/ui/add_scale_anim.h"
#include "framework/ui/animated_ui_element.h"
#include "framework/ui/bonus_scale_button.h"
#include "framework/ui/fade_anim.h"
#include "framework/ui/generic_text.h"
#include "framework/ui/load_current_progression_button.h"
#include "framework/ui/move_at_open_anim.h"
#include "framework/ui/no_thanks_button.h"
#include "framework/ui/scale_anim.h"
#include "framework/ui/transform_scale_anim.h"
#include "framework/ui/ui_end_level_control.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_scale_anim_maker.h"
#include "framework/ui/ui_screen.h"
#include "platform/anim/anim.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/core/time.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using Manager = qel::ui::UIManager;
using Screen = qel::ui::UIScreen;
using Element = qel::ui::UIElement;
using Animated = qel::ui::AnimatedUIElement;

// Screen 1080x1920 draws the canvas at scale 1: canvas (0,0) is screen (540,960).
constexpr Vec2 kCentre(540, 960);
constexpr int kFramesPerSecond = 30;

// Counts how often its object was switched on.
class UiEnableProbe : public Component {
  CW_COMPONENT(UiEnableProbe)
 public:
  int enabled = 0;

 protected:
  void OnEnable() override { ++enabled; }
};

class UiManagerTest : public test::WorldTest {
 protected:
  UiManagerTest() {
    // The qualifier is needed because Screen alone names the UIScreen alias here. With this size
    // one canvas unit is one pixel, so offsets in canvas units can be added to kCentre unchanged.
    cw::Screen::SetSize(1080, 1920);
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }

  Transform* Root() { return &canvas->transform(); }

  RectTransform& Rect(const std::string& name, Vec2 size, Vec2 position = Vec2(0),
                      Transform* parent = nullptr) {
    RectTransform& rt = RectTransform::Create(name, parent != nullptr ? parent : Root());
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    return rt;
  }

  Screen& AddScreen(ScreenCode code, bool active) {
    GameObject& go = Rect(std::string(ToString(code)), Vec2(1080, 1920)).gameObject();
    // Activity is set before the component is added, so an inactive screen is never briefly
    // enabled with a Screen on it.
    go.SetActive(active);
    auto& screen = go.AddComponent<Screen>();
    screen.screenCode = code;
    return screen;
  }

  // A button at the canvas centre that a tap there clicks.
  Button& TapTarget(const std::string& name) {
    RectTransform& rt = Rect(name, Vec2(300, 120));
    rt.gameObject().AddComponent<Image>();
    return rt.gameObject().AddComponent<Button>();
  }

  // Takes two frames, one for the press and one for the release. Tests that count frames around a
  // tap have to include them.
  void Tap(Vec2 p = kCentre) {
    InputInjector::PointerDown(0, p);
    Frames(1);
    InputInjector::PointerUp(0, p);
    Frames(1);
  }

  // A 400x300 panel with a size animation, shown to the end and then told to hide:
  // its switch-off is pending.
  RectTransform& HidingPanel() {
    RectTransform& panel = Rect("Panel", Vec2(400, 300));
    panel.gameObject().AddComponent<qel::ui::ScaleAnim>();
    auto& element = panel.gameObject().AddComponent<Animated>();
    element.Show();
    // 15 frames are the 0.5 s the size animation takes. No frame passes after Hide, so callers
    // start at the very beginning of the hide.
    Frames(15);
    element.Hide();
    return panel;
  }

  static void Seconds(float s, const std::function<void(int)>& each) {
    // Adding one half rounds to the nearest frame, so a product just under a whole number does not
    // lose one: 4.0 s gives 120.5, cut to 120.
    for (int i = 0; i < static_cast<int>(s * kFramesPerSecond + 0.5f); ++i) each(i);
  }

  GameObject* canvas = nullptr;
};

// --- screens ---------------------------------------------------------------------

TEST_F(UiManagerTest, FirstFrameOpensTheStartScreenAndSetScreenClosesBeforeItOpens) {
  Screen& start = AddScreen(ScreenCode::Start, false);
  Screen& win = AddScreen(ScreenCode::LevelEndWin, false);
  Screen& gameplay = AddScreen(ScreenCode::GamePlay, false);
  Screen& generic = AddScreen(ScreenCode::Generic, true);
  auto& winProbe = win.gameObject().AddComponent<UiEnableProbe>();
  // The manager is added after the screens because it gathers them as it is created; the count is
  // checked before any frame has run.
  Manager& manager = canvas->AddComponent<Manager>();
  EXPECT_EQ(manager.uiScreens.size(), 4u);  // inactive screens are collected too
  EXPECT_EQ(manager.currentScreen(), ScreenCode::None);

  std::vector<std::string> journal;
  manager.ScreenClosed.Add(
      nullptr, [&](ScreenCode c) { journal.push_back("closed " + std::string(ToString(c))); });
  manager.ScreenOpened.Add(
      nullptr, [&](ScreenCode c) { journal.push_back("opened " + std::string(ToString(c))); });

  Frames(1);
  // Even the first opening is preceded by a close notice, and it carries Start although the
  // current screen was None until then.
  EXPECT_EQ(journal, (std::vector<std::string>{"closed Start", "opened Start"}));
  EXPECT_EQ(manager.currentScreen(), ScreenCode::Start);
  EXPECT_TRUE(start.gameObject().activeSelf());
  // Screens of other codes keep what the editor gave them.
  EXPECT_TRUE(generic.gameObject().activeSelf());
  EXPECT_FALSE(win.gameObject().activeSelf());

  journal.clear();
  // The event is handled inside Send, so the results can be checked without running a frame.
  qel::events::ui::SetScreenEvent::Send(ScreenCode::LevelEndWin);
  EXPECT_EQ(journal, (std::vector<std::string>{"closed Start", "opened LevelEndWin"}));
  EXPECT_EQ(manager.currentScreen(), ScreenCode::LevelEndWin);
  EXPECT_FALSE(start.gameObject().activeSelf());
  EXPECT_TRUE(win.gameObject().activeSelf());
  EXPECT_EQ(winProbe.enabled, 1);
  EXPECT_FALSE(gameplay.gameObject().activeSelf());

  // The current screen again: closed and reopened, so it is enabled once more.
  manager.SetScreen(ScreenCode::LevelEndWin);
  EXPECT_TRUE(win.gameObject().activeSelf());
  EXPECT_EQ(winProbe.enabled, 2);

  // A disabled manager no longer listens.
  manager.SetEnabled(false);
  // The event is still sent, but the current screen and the GamePlay object must stay as they
  // were.
  qel::events::ui::SetScreenEvent::Send(ScreenCode::GamePlay);
  EXPECT_EQ(manager.currentScreen(), ScreenCode::LevelEndWin);
  EXPECT_FALSE(gameplay.gameObject().activeSelf());
}

TEST_F(UiManagerTest, ElementsAreFoundByIdAmongThoseListedAtCreation) {
  auto& photo = Rect("Photo", Vec2(100)).gameObject().AddComponent<Element>();
  photo.id = "candleShapingReferencePhoto";
  GameObject& popUpObject = Rect("PopUp", Vec2(100)).gameObject();
  // Switched off before the manager exists, to show that lookup by id also reaches inactive
  // elements.
  popUpObject.SetActive(false);
  auto& popUp = popUpObject.AddComponent<Animated>();
  popUp.id = "rvPopUp";
  Manager& manager = canvas->AddComponent<Manager>();
  // Created after the manager, so it is not in the manager's list and looking it up must fail,
  // even though a frame runs first.
  auto& late = Rect("Late", Vec2(100)).gameObject().AddComponent<Element>();
  late.id = "late";
  Frames(1);

  EXPECT_EQ(manager.GetUIElement("candleShapingReferencePhoto"), &photo);
  EXPECT_EQ(manager.GetUIElement("rvPopUp"), &popUp);
  EXPECT_EQ(manager.GetAnimatedUIElement("rvPopUp"), &popUp);
  EXPECT_FALSE(Logged(LogLevel::Error, "Can't find"));

  struct Miss {
    const char* id;
    bool animated;
  };
  // Three ways to miss: "late" came after the manager, "rvpopup" differs from "rvPopUp" in case,
  // and the photo exists but is a plain element, so the animated lookup refuses it.
  for (const Miss& miss :
       {Miss{"late", false}, Miss{"rvpopup", false}, Miss{"candleShapingReferencePhoto", true}}) {
    SCOPED_TRACE(miss.id);
    // Without this a message left by an earlier row could satisfy the log check of the next one.
    ClearLogs();
    const bool found = miss.animated ? manager.GetAnimatedUIElement(miss.id) != nullptr
                                     : manager.GetUIElement(miss.id) != nullptr;
    EXPECT_FALSE(found);
    EXPECT_TRUE(Logged(LogLevel::Error, std::string("Can't find ui element with id : ") + miss.id));
  }

  qel::events::ui::SetActiveUIElementEvent::Send("rvPopUp", true);
  EXPECT_TRUE(popUpObject.activeSelf());
  manager.DeactivateUIElement("rvPopUp");
  EXPECT_FALSE(popUpObject.activeSelf());
  manager.ActivateUIElement("nope");  // logged, nothing else happens
  EXPECT_TRUE(Logged(LogLevel::Error, "Can't find ui element with id : nope"));
}

// --- animated elements ----------------------------------------------------------------

TEST_F(UiManagerTest, ShowWaitsForTheLongestAnimationAndHideSwitchesOffOnUnscaledTime) {
  Time::SetTimeScale(0.0f);  // paused game: the UI still animates
  RectTransform& panel = Rect("Panel", Vec2(400, 300));
  auto& fade = panel.gameObject().AddComponent<qel::ui::FadeAnim>();
  CanvasGroup& group = panel.gameObject().AddComponent<CanvasGroup>();
  RectTransform& badge = Rect("Badge", Vec2(200, 100), Vec2(0), &panel.transform());
  auto& grow = badge.gameObject().AddComponent<qel::ui::ScaleAnim>();
  grow.duration = 0.3f;
  grow.activationDelay = 0.4f;
  auto& element = panel.gameObject().AddComponent<Animated>();
  // The panel starts switched off, so Show has to activate it as well as start its animations.
  panel.gameObject().SetActive(false);

  // The result is the largest sum of delay and duration: the badge needs 0.4 + 0.3 = 0.7 s, the
  // fade 0.5 s. Animations on child objects count too.
  EXPECT_FLOAT_EQ(element.Show(), 0.7f);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(element.Show(), 0.0f);  // already showing
  // Start values are applied inside Show, before a frame runs, and also to the badge that is still
  // waiting for its delay. Otherwise it would be visible at full size until its turn.
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_EQ(badge.sizeDelta(), Vec2(0.0f));
  Frames(11);  // not yet 0.4 s: the delayed badge has not started
  EXPECT_EQ(badge.sizeDelta(), Vec2(0.0f));
  EXPECT_GT(group.alpha, 0.5f);
  Frames(10);  // 0.7 s
  EXPECT_EQ(group.alpha, 1.0f);
  EXPECT_EQ(badge.sizeDelta(), Vec2(200, 100));

  // Hiding takes 0.5 s for the fade against 0.3 s for the badge; the badge's 0.4 s delay is left
  // out. A second Hide returns 0 because the element is already hiding.
  EXPECT_FLOAT_EQ(element.Hide(), 0.5f);  // the longest duration; delays do not count
  EXPECT_FLOAT_EQ(element.Hide(), 0.0f);
  // 14 frames are about 0.47 s, so the panel is still on; the 15th completes 0.5 s and switches it
  // off.
  Frames(14);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  Frames(1);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(element.showing);
  (void)fade;
}

TEST_F(UiManagerTest, ShowCancelsTheSwitchOffOfAnEarlierHide) {
  RectTransform& panel = HidingPanel();
  auto& element = *panel.gameObject().GetComponent<Animated>();
  // 0.2 s into a hide of 0.5 s, so the switch-off is due 9 frames later.
  Frames(6);
  EXPECT_FLOAT_EQ(element.Show(), 0.5f);
  // Runs well past those 9 frames. If Show had left the old switch-off pending, the panel would go
  // dark in this stretch.
  Frames(30);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  EXPECT_EQ(panel.sizeDelta(), Vec2(400, 300));
}

TEST_F(UiManagerTest, CopyOfAnElementLeavesTheOriginalsPendingHideAlone) {
  RectTransform& panel = HidingPanel();
  // Copied while the original's switch-off is pending. Showing the copy must cancel nothing on the
  // original, which still goes off 15 frames after its own Hide.
  GameObject& copy = Instantiate(panel.gameObject(), Root());
  copy.GetComponent<Animated>()->Show();
  Frames(15);
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_TRUE(copy.activeSelf());
}

TEST_F(UiManagerTest, EachAnimationRunsFromItsStartValuesToItsEndValuesAndBack) {
  // One row per kind of animation. add puts the animation on a fresh rect, and read turns the
  // animated value into a Vec3 so that one loop can compare alpha, size, scale and position.
  struct Case {
    const char* name;
    std::function<void(RectTransform&)> add;
    std::function<Vec3(RectTransform&)> read;
    // Read at four moments: right after Show, 15 frames later, once settled, and 15 frames after
    // Hide.
    Vec3 atStart, afterDuration, settled, hidden;
    // Counted from Show, not from the end of the duration. It is 0.5 where nothing moves after the
    // first 15 frames, which leaves no extra frames to wait.
    float settleSeconds;
  };
  const auto size = [](RectTransform& r) { return Vec3(r.sizeDelta(), 0.0f); };
  const std::vector<Case> cases = {
      {"fade",
       [](RectTransform& r) {
         r.gameObject().AddComponent<CanvasGroup>();
         r.gameObject().AddComponent<qel::ui::FadeAnim>();
       },
       [](RectTransform& r) {
         return Vec3(r.gameObject().GetComponent<CanvasGroup>()->alpha, 0, 0);
       },
       Vec3(0), Vec3(1, 0, 0), Vec3(1, 0, 0), Vec3(0), 0.5f},
      {"rect size", [](RectTransform& r) { r.gameObject().AddComponent<qel::ui::ScaleAnim>(); },
       size, Vec3(0), Vec3(200, 100, 0), Vec3(200, 100, 0), Vec3(0), 0.5f},
      {"local scale",
       [](RectTransform& r) {
         // Set before the animation is added; the expected end value is this 2, not 1, so the
         // object's own scale is what it grows to.
         r.transform().SetLocalScale(Vec3(2.0f));
         r.gameObject().AddComponent<qel::ui::TransformScale>();
       },
       [](RectTransform& r) { return r.transform().localScale(); }, Vec3(0), Vec3(2), Vec3(2),
       Vec3(0), 0.5f},
      {"slide in",
       [](RectTransform& r) {
         auto& move = r.gameObject().AddComponent<qel::ui::MoveAtOpenAnim>();
         // Just the start is given. The end is the rect's own anchored position, (50, 80) as
         // created in the loop below.
         move.startPosition = Vec2(-600, 80);
       },
       [](RectTransform& r) { return Vec3(r.anchoredPosition(), 0.0f); }, Vec3(-600, 80, 0),
       Vec3(50, 80, 0), Vec3(50, 80, 0), Vec3(-600, 80, 0), 0.5f},
      {"pulse", [](RectTransform& r) { r.gameObject().AddComponent<qel::ui::AddScaleAnim>(); },
       size, Vec3(200, 100, 0), Vec3(260, 130, 0), Vec3(200, 100, 0), Vec3(200, 100, 0), 2.0f},
  };
  Time::SetTimeScale(0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Size and position differ from zero and from the start values, so an animation that never ran
    // could not pass as finished.
    RectTransform& r = Rect(c.name, Vec2(200, 100), Vec2(50, 80));
    c.add(r);
    auto& element = r.gameObject().AddComponent<Animated>();
    element.Show();
    EXPECT_EQ(c.read(r), c.atStart);
    Frames(15);
    const Vec3 mid = c.read(r);
    // The first reading allows a small tolerance, since the pulse is still in mid-course here; the
    // settled and hidden values below must match exactly.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(mid[i], c.afterDuration[i], 1e-3f);
    // For the pulse this is (2.0 - 0.5) * 30 = 45 more frames, for the other rows 0.
    Frames(static_cast<int>((c.settleSeconds - 0.5f) * kFramesPerSecond));
    EXPECT_EQ(c.read(r), c.settled);
    element.Hide();
    Frames(15);
    EXPECT_FALSE(r.gameObject().activeSelf());
    EXPECT_EQ(c.read(r), c.hidden);
  }
}

TEST_F(UiManagerTest, MakeAutoAnimationPlaysWheneverItsObjectIsSwitchedOn) {
  RectTransform& r = Rect("Auto", Vec2(200, 100));
  r.gameObject().AddComponent<CanvasGroup>();
  auto& fade = r.gameObject().AddComponent<qel::ui::FadeAnim>();
  // There is no animated element on this object, so nobody calls Show: switching the object on has
  // to start the fade by itself.
  fade.makeAuto = true;
  CanvasGroup& group = *r.gameObject().GetComponent<CanvasGroup>();
  r.gameObject().SetActive(false);
  // A value that is neither the start nor the end, so the 0 read after switching on must come from
  // the animation's own reset.
  group.alpha = 0.3f;
  r.gameObject().SetActive(true);
  EXPECT_EQ(group.alpha, 0.0f);
  Frames(15);
  EXPECT_EQ(group.alpha, 1.0f);
}

TEST_F(UiManagerTest, ScaleAnimMakerPopsAtItsMomentAndWhenAskedByItsId) {
  RectTransform& r = Rect("Star", Vec2(100));
  auto& maker = r.gameObject().AddComponent<qel::ui::UIScaleAnimMaker>();
  // Setting this after AddComponent is early enough, because the Start moment comes with the first
  // frame.
  maker.executeTime = ExecuteTimeType::Start;
  maker.startScale = Vec3(0.2f);
  maker.targetScale = Vec3(1.5f);
  maker.delay = 0.5f;
  maker.id = "star";
  Time::SetTimeScale(0.0f);

  // The start scale is applied when the animation is triggered, not when its delay is over.
  Frames(1);
  EXPECT_EQ(r.transform().localScale(), Vec3(0.2f));
  // 14 frames in all, about 0.47 s, just short of the 0.5 s delay.
  Frames(13);  // still within the delay
  EXPECT_EQ(r.transform().localScale(), Vec3(0.2f));
  Frames(31);  // 1.5 s after the first frame began
  EXPECT_EQ(r.transform().localScale(), Vec3(1.5f));

  // A foreign id changes nothing. The maker's own id puts it back to the start scale at once,
  // without a frame.
  maker.OnScaleAnim("moon");
  EXPECT_EQ(r.transform().localScale(), Vec3(1.5f));
  maker.OnScaleAnim("star");
  EXPECT_EQ(r.transform().localScale(), Vec3(0.2f));
}

// --- buttons and texts ---------------------------------------------------------------

TEST_F(UiManagerTest, ButtonElementClicksOnlyWhileItsButtonIsInteractable) {
  Button& button = TapTarget("Continue");
  // No click listener is added by hand: the component has to react to the Button on its own
  // object.
  button.gameObject().AddComponent<qel::ui::LoadCurrentProgressionButton>();
  int loads = 0;
  qel::events::level::LoadCurrentProgressionEvent::Subscribe(nullptr, [&] { ++loads; });
  Tap();
  EXPECT_EQ(loads, 1);
  // The button is 300 wide, so it ends 150 units from its centre and 400 is clearly outside.
  Tap(kCentre + Vec2(400, 0));  // beside the button
  EXPECT_EQ(loads, 1);
  button.interactable = false;
  Tap();
  EXPECT_EQ(loads, 1);
}

TEST_F(UiManagerTest, GenericTextWritesTheLabelItSelects) {
  GameObject& go = Rect("Label", Vec2(300, 80)).gameObject();
  Text& plain = go.AddComponent<Text>();
  Text& fancy = Rect("Fancy", Vec2(300, 80)).gameObject().AddComponent<Text>();
  auto& label = go.AddComponent<qel::ui::GenericText>();
  label.plainText = &plain;
  label.advancedText = &fancy;
  label.SetText("12");
  EXPECT_EQ(plain.text, "12");
  label.useAdvancedText = true;
  label.SetText("34");
  EXPECT_EQ(plain.text, "12");
  EXPECT_EQ(fancy.text, "34");
  EXPECT_EQ(label.text(), "34");
  // useAdvancedText is still set, so the selection now points to no label. It does not fall back
  // to the plain one, and reading gives an empty string.
  label.advancedText.reset();
  label.SetText("56");  // no label: nothing to write
  EXPECT_EQ(label.text(), "");
}

// --- the multiplier reward screen -----------------------------------------------------------

class RewardScreenTest : public UiManagerTest {
 protected:
  RewardScreenTest() {
    qel::events::coin::UpdateCoinEvent::Subscribe(nullptr, [this](int n) { updates.push_back(n); });
    qel::events::coin::AddCoinToTheCounterEvent::Subscribe(nullptr,
                                                           [this](int n) { counted.push_back(n); });
    qel::events::level::LoadCurrentProgressionEvent::Subscribe(nullptr, [this] { ++loads; });
  }

  // A bar with the indicator at its centre and the bonus button wired to a tap target.
  qel::ui::BonusScaleButton& BonusBar() {
    RectTransform& bar = Rect("Bar", Vec2(500, 40), Vec2(0, 400));
    indicator = &Rect("Indicator", Vec2(10, 40), Vec2(0), &bar.transform());
    label = &Rect("Label", Vec2(200, 80), Vec2(0, 300)).gameObject().AddComponent<Text>();
    Button& button = TapTarget("Claim");
    // The fields are filled in before the component comes to life, so it never starts with unset
    // references or limits.
    world().BeginConstruction();
    auto& bonus = button.gameObject().AddComponent<qel::ui::BonusScaleButton>();
    bonus.indector = indicator;
    bonus.multiplyLabel = label;
    // The limits are distances from the centre in canvas units. Below green pays 5, below yellow
    // 4, below orange 3 and everything farther out 2; red marks where the sweep turns.
    bonus.green = 45;
    bonus.yellow = 95;
    bonus.orange = 145;
    bonus.red = 200;
    bonus.speed = 300;  // 10 canvas units a frame
    world().EndConstruction();
    button.onClick.AddListener([&bonus] { bonus.SendLoadNextLevelEvent(); });
    return bonus;
  }

  float IndicatorX() const { return indicator->anchoredPosition().x; }

  RectTransform* indicator = nullptr;
  Text* label = nullptr;
  std::vector<int> updates;
  std::vector<int> counted;
  int loads = 0;
};

TEST_F(RewardScreenTest, MultiplierFallsWithTheDistanceFromTheCentre) {
  auto& bonus = BonusBar();
  // Each limit is tested from both sides: 44.9 still pays 5, while exactly 45 already pays 4. 400
  // lies beyond red and still pays 2.
  const std::pair<float, int> table[] = {{0, 5},  {44.9f, 5}, {45, 4},  {94, 4},
                                         {95, 3}, {144, 3},   {145, 2}, {400, 2}};
  for (const auto& [distance, multiplier] : table) {
    SCOPED_TRACE(distance);
    EXPECT_EQ(bonus.MultiplierAt(distance), multiplier);
  }
}

TEST_F(RewardScreenTest, IndicatorWaitsTwoSecondsThenSweepsBetweenTheRedMarks) {
  BonusBar();
  Frames(1);  // first frame: subscribed, routine started
  qel::events::coin::UpdateCoinEvent::Send(50);
  EXPECT_EQ(label->text, "50");
  // Together with the first frame this makes 60 frames, or 2 s, and the indicator has not moved
  // yet. The next frame takes the first step of 10.
  Frames(2 * kFramesPerSecond - 1);
  EXPECT_EQ(IndicatorX(), 0.0f);
  Frames(1);
  EXPECT_NEAR(IndicatorX(), 10.0f, 1e-3f);  // starts to the right
  EXPECT_EQ(label->text, "250");            // 5 x 50 at the centre

  float lowest = 0.0f, highest = 0.0f;
  bool turnedLeft = false;
  float previous = IndicatorX();
  // 120 frames cover a whole sweep: from 10 to 210 takes 20 steps, down to -210 another 42, and
  // back up 42 more, 104 in all.
  Seconds(4.0f, [&](int) {
    Frames(1);
    const float x = IndicatorX();
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
    turnedLeft = turnedLeft || x < previous;
    previous = x;
  });
  EXPECT_TRUE(turnedLeft);
  EXPECT_NEAR(highest, 210.0f, 0.01f);  // one step past red, then back
  EXPECT_NEAR(lowest, -210.0f, 0.01f);
}

TEST_F(RewardScreenTest, TapPaysTheMultiplierUnderTheIndicatorOnceAndLoadsThreeSecondsLater) {
  auto& bonus = BonusBar();
  Frames(1);
  qel::events::coin::UpdateCoinEvent::Send(50);
  // Drops the 50 just sent, so that the list later holds nothing but the payout.
  updates.clear();
  // 59 frames finish the 2 s wait and 7 more move the indicator 10 units each.
  Frames(2 * kFramesPerSecond - 1 + 7);  // indicator at 70
  ASSERT_NEAR(IndicatorX(), 70.0f, 1e-3f);
  Tap();  // the press frame moves it to 80; the click comes before the next move
  EXPECT_FALSE(bonus.indicatorRunning());
  // At 80 the distance lies between 45 and 95, so the multiplier is 4 and the payout 4 x 50 = 200.
  // The counter event carries the multiplier, not the amount.
  EXPECT_EQ(updates, (std::vector<int>{200}));
  EXPECT_EQ(counted, (std::vector<int>{4}));
  EXPECT_EQ(label->text, "200");  // the paid amount
  const float stoppedAt = IndicatorX();

  // Time is stopped after the click, so the load can arrive only if its delay ignores the time
  // scale.
  Time::SetTimeScale(0.0f);
  // 88 frames plus the click's own make 89, one short of 3 s; the next frame is the 90th and
  // loads.
  Frames(3 * kFramesPerSecond - 2);  // the click's own frame counted too
  EXPECT_EQ(loads, 0);
  Frames(1);
  EXPECT_EQ(loads, 1);
  Tap();  // a second tap pays nothing and loads nothing
  // Waits another full delay, so that a second load, had the tap started one, would show up in the
  // count.
  Frames(3 * kFramesPerSecond);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(updates.size(), 1u);
  EXPECT_EQ(counted.size(), 1u);
  EXPECT_EQ(IndicatorX(), stoppedAt);
}

TEST_F(RewardScreenTest, NoThanksCountsOnceAndLoadsThreeSecondsLater) {
  Button& button = TapTarget("NoThanks");
  auto& noThanks = button.gameObject().AddComponent<qel::ui::NoThanksButton>();
  button.onClick.AddListener([&noThanks] { noThanks.SendLoadNextLevelEvent(); });
  Time::SetTimeScale(0.0f);
  Tap();
  // Declining still sends the counter event, with 1 in place of a multiplier.
  EXPECT_EQ(counted, (std::vector<int>{1}));
  Frames(3 * kFramesPerSecond - 2);
  EXPECT_EQ(loads, 0);
  Frames(1);
  EXPECT_EQ(loads, 1);
  // The button can still be tapped, but the second tap must neither count nor load, even after a
  // further 3 s.
  Tap();
  Frames(3 * kFramesPerSecond);
  EXPECT_EQ(counted.size(), 1u);
  EXPECT_EQ(loads, 1);
}

TEST_F(RewardScreenTest, EndLevelControlHoldsBackNoThanksAndPlaysGemsForEveryCount) {
  GameObject& noThanks = TapTarget("NoThanks").gameObject();
  GameObject& screen = Rect("Reward", Vec2(1080, 1920)).gameObject();
  // Switched off while it is being wired, so that the wait begins at the SetActive(true) below,
  // with noThanksButton already set.
  screen.SetActive(false);
  auto& animator = screen.AddComponent<Animator>();
  animator.SetController(AnimatorControllerBuilder("Reward")
                             .State("Idle", AnimationClip::Create("Idle", 1.0f, true))
                             .State("GemsFlying", AnimationClip::Create("GemsFlying", 1.0f, false))
                             .Build());
  auto& control = screen.AddComponent<qel::ui::UiEndLevelControl>();
  control.noThanksButton = &noThanks;
  Time::SetTimeScale(0.0f);

  screen.SetActive(true);
  EXPECT_FALSE(noThanks.activeSelf());
  // Half of the 6 s wait.
  Frames(3 * kFramesPerSecond);
  // Shown again half-way: the wait starts over.
  screen.SetActive(false);
  screen.SetActive(true);
  // 179 frames, one short of 6 s. Had the first wait survived the switch-off, its remaining 3 s
  // would have ended in this stretch and shown the button too early.
  Frames(6 * kFramesPerSecond - 1);
  EXPECT_FALSE(noThanks.activeSelf());
  Frames(1);
  EXPECT_TRUE(noThanks.activeSelf());

  Time::SetTimeScale(1.0f);
  const auto state = [&] { return animator.GetCurrentAnimatorStateInfo(0); };
  EXPECT_TRUE(state().IsName("Idle"));
  qel::events::coin::AddCoinToTheCounterEvent::Send(3);
  // Half a second into a clip of 1 s puts the progress near 0.5, and the 0.4 checked below leaves
  // room for a frame or two.
  Frames(kFramesPerSecond / 2);
  EXPECT_TRUE(state().IsName("GemsFlying"));
  EXPECT_GT(state().normalizedTime, 0.4f);
  // Every coin starts the flight over.
  qel::events::coin::AddCoinToTheCounterEvent::Send(1);
  // One frame is about 0.03 of the clip. Without a restart the progress would be above 0.5, so the
  // limit of 0.1 tells the two apart.
  Frames(1);
  EXPECT_TRUE(state().IsName("GemsFlying"));
  EXPECT_LT(state().normalizedTime, 0.1f);

  // The control stays and keeps listening. With its animator gone, the next coin event has to end
  // in a warning.
  Destroy(&animator);
  Frames(1);
  qel::events::coin::AddCoinToTheCounterEvent::Send(2);
  EXPECT_TRUE(Logged(LogLevel::Warning, "no animation controller"));
}

}  // namespace
}  // namespace cw
