/*
 * Assembles the end-of-level reward UI in code: each screen is a card with title, stars, score
 * bars, reward and two buttons, with the coin balance, unlock bar and flying coins beside it on
 * the same root. The builders create boxes and images and store refs to them in the screen and
 * unlock components. The unlock control must exist first, because each reward screen appends its
 * bar layout and sparks to it; the new-item screen comes after the reward screens, so that it
 * covers them. Pieces to be shown later are built complete and then deactivated.
 */
#include "content/endscreens/reward_screens.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/endscreens/reward_star_animation.h"
#include "content/hud/hud_icons.h"
#include "framework/ui/progress_bar.h"
#include "framework/ui/scale_anim.h"
#include "framework/ui/ui_kit.h"
#include "hud/bar_with_star_in_the_end.h"
#include "hud/stars_ui.h"
#include "meta/endscreens/ui_end_level_animation_control.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "meta/endscreens/unlock_screen_ui_object.h"
#include "platform/anim/animator.h"
#include "platform/ui/ui.h"

namespace cw::content {
namespace {

using namespace uikit;

constexpr Color kBalanceInk{0.45f, 0.35f, 0.30f, 1.0f};
constexpr Color kPill{0.20f, 0.14f, 0.16f, 0.75f};
// Flying coins of a reward; the middle one punches the counter.
constexpr int kFlyingCoins = 10;
// The card's place on the screen and the reward's on the card; the flying coins start at the
// reward's coin.
constexpr Vec2 kCardSize{920, 1400};
constexpr Vec2 kCardFromCentre{0, 40};
constexpr float kRewardFromTop = 855;
constexpr float kRewardWidth = 520;
constexpr float kRewardCoinFromLeft = 80;
// Retraces the two nested boxes from the screen's centre. Across, the reward's left edge is at
// -260 and the coin 80 further in, so -180. Upwards, the card's top is at 40 + 700 = 740 and the
// reward hangs 855 below it, so -115.
constexpr Vec2 kRewardCoinFromCentre{-kRewardWidth / 2 + kRewardCoinFromLeft,
                                     kCardFromCentre.y + kCardSize.y / 2 - kRewardFromTop};

// Passing one anchor as both minimum and maximum pins the label to a point, so its size is taken
// as given and does not stretch with the parent.
Text& Label(Transform& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos,
            const std::string& text, int fontSize, Color color, bool bold = true,
            TextAnchor align = TextAnchor::MiddleCenter) {
  return AddLabel(Box(name, parent, anchor, anchor, size, pos), text, fontSize, color, align, bold);
}

// Starts empty; fillAmount, from 0 to 1, sets how much of the image shows. It takes no pointer
// hits, being decoration only.
Image& FilledImage(RectTransform& rect, Color color) {
  Image& image = AddImage(rect, UiSprites::WhitePixel(), color);
  image.type = Image::Type::Filled;
  image.fillMethod = Image::FillMethod::Horizontal;
  image.fillAmount = 0.0f;
  image.raycastTarget = false;
  return image;
}

// The three stars over the score bars; the animator pops the earned ones in.
void StarRow(Transform& card, UIEndLevelPerType& screen) {
  // The animator goes on the row itself and its clips address the children by path, so the names
  // Star0 to Star2 must match those in the star animation. The event component sits on the same
  // object as the animator, whose clips carry an event at each landing.
  RectTransform& stars = Box("Stars", card, {0.5f, 1}, {0.5f, 1}, {600, 200}, {0, -270});
  for (int i = 0; i < 3; ++i) {
    // The middle star is larger, 190 against 160, and sits 30 higher than its neighbours at x -200
    // and 200.
    const float side = i == 1 ? 190.0f : 160.0f;
    AddImage(Box("Star" + std::to_string(i), stars.transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                 {side, side}, {-200.0f + 200.0f * static_cast<float>(i), i == 1 ? 30.0f : 0.0f}),
             UiSprites::Star(), kGold);
  }
  screen.starImages = Ref<GameObject>(stars.gameObject());
  Animator& animator = stars.gameObject().AddComponent<Animator>();
  animator.SetController(RewardStarController());
  stars.gameObject().AddComponent<UiEndLevelAnimationControl>();
  screen.EndLevelUiAnimator = Ref<Animator>(animator);
}

// Decorations, creativity and colours: a bar each with its star at the end.
StarsUI& ScoreBars(Transform& card) {
  RectTransform& panel = Box("Scores", card, {0.5f, 1}, {0.5f, 1}, {820, 350}, {0, -585});
  AddImage(panel, UiSprites::RoundedRect(), Color(0.96f, 0.89f, 0.80f, 1));
  StarsUI& ui = panel.gameObject().AddComponent<StarsUI>();
  const std::array<const char*, 3> names = {"DECORATIONS", "CREATIVITY", "COLORS"};
  const std::array<Color, 3> fills = {palette::kPink, palette::kLilac, palette::kSky};
  // Three parallel arrays share one index, and this one holds the addresses of the component's own
  // fields, so the loop can set Decorations, Creativity and Colors in turn. Reordering one array
  // alone would tie a label to the wrong score.
  const std::array<Ref<BarWithStarInTheEnd>*, 3> slots = {&ui.Decorations, &ui.Creativity,
                                                          &ui.Colors};
  for (int i = 0; i < 3; ++i) {
    // Rows are centred at 105, 0 and -105, with the label 30 above and the track 12 below each
    // centre.
    const float y = 105.0f - 105.0f * static_cast<float>(i);
    Label(panel.transform(), std::string(names[i]) + " Label", {0.5f, 0.5f}, {560, 40},
          {-70, y + 30}, names[i], 30, kBalanceInk, true, TextAnchor::MiddleLeft);
    RectTransform& track =
        Box(names[i], panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 36}, {-70, y - 12});
    AddImage(track, UiSprites::RoundedRect(), palette::kTrack);
    // With anchors stretched to the track, the size is a difference: -10 each way turns 560 by 36
    // into a 550 by 26 fill, a rim of 5 all round.
    RectTransform& fill = Box("Fill", track.transform(), {0, 0}, {1, 1}, {-10, -10}, {0, 0});
    Image& fillImage = FilledImage(fill, fills[static_cast<std::size_t>(i)]);
    RectTransform& slot =
        Box("Star Slot", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {84, 84}, {300, y});
    AddImage(slot, UiSprites::Star(), Color(0.86f, 0.80f, 0.76f, 1));
    RectTransform& star = Fill("Star", slot.transform());
    AddImage(star, UiSprites::Star(), kGold);
    BarWithStarInTheEnd& bar = track.gameObject().AddComponent<BarWithStarInTheEnd>();
    bar.FullBarImage = Ref<Image>(fillImage);
    bar.star = Ref<GameObject>(star.gameObject());
    // At zero scale the gold star is unseen, and the pale slot star behind it marks the place to
    // be earned.
    star.transform().SetLocalScale(Vec3(0.0f));
    *slots[static_cast<std::size_t>(i)] = Ref<BarWithStarInTheEnd>(bar);
  }
  return ui;
}

// The reward: its coin and amount.
void Reward(Transform& card, UIEndLevelPerType& screen) {
  RectTransform& reward =
      Box("Reward", card, {0.5f, 1}, {0.5f, 1}, {kRewardWidth, 150}, {0, -kRewardFromTop});
  AddImage(reward, UiSprites::RoundedRect(), Color(0.96f, 0.86f, 0.70f, 1));
  // Uses the constant that also feeds kRewardCoinFromCentre, so the flying coins still start here
  // if the coin is moved.
  AddImage(
      Box("Coin", reward.transform(), {0, 0.5f}, {0, 0.5f}, {100, 100}, {kRewardCoinFromLeft, 0}),
      UiSprites::Coin(), kGold);
  // The text box is 520 - 140 = 380 wide and shifted 60 to the right, so it spans 130 to 510 of
  // the reward and begins where the coin ends.
  screen.NumberOfCoinsLabel = Ref<Text>(
      AddLabel(Box("Coins To Add", reward.transform(), {0, 0}, {1, 1}, {-140, 0}, {60, 0}), "+100",
               72, kInk, TextAnchor::MiddleCenter, true));
}

// This layout's unlock bar: the item's silhouette, the run's fill and its counting percent.
void UnlockBar(Transform& root, UnlockScreenUiControl& unlock) {
  RectTransform& bar = Box("Unlock Bar", root, {0.5f, 0}, {0.5f, 0}, {700, 70}, {40, 170});
  AddImage(bar, UiSprites::RoundedRect(), Color(0.20f, 0.14f, 0.16f, 0.8f));
  RectTransform& fill = Box("Fill", bar.transform(), {0, 0}, {1, 1}, {-16, -16}, {0, 0});
  Image& fillImage = FilledImage(fill, kGold);
  auto& progress = bar.gameObject().AddComponent<qel::ui::ProgressBar>();
  qel::ui::ProgressBarFillData data;
  data.fillImage = Ref<Image>(fillImage);
  data.speedCalculator.smoothTime = 0.35f;
  progress.fillData.push_back(std::move(data));

  ProgressBarInLevel layout;
  layout.progressBar = Ref<qel::ui::ProgressBar>(progress);
  Text& percent =
      AddLabel(Fill("Percent", bar.transform()), "0%", 40, kCream, TextAnchor::MiddleCenter, true);
  auto& counter = bar.gameObject().AddComponent<UnlockScreenUiObject>();
  counter.percent = Ref<Text>(percent);
  // About as fast as the bar glides.
  counter.numberOfValuePerSecond = 100.0f;
  layout.percent = Ref<UnlockScreenUiObject>(counter);

  RectTransform& icon = Box("Item", bar.transform(), {0, 0.5f}, {0, 0.5f}, {130, 130}, {-60, 0});
  AddImage(icon, UiSprites::Circle(), Color(0.99f, 0.90f, 0.78f, 1));
  RectTransform& picture =
      Box("Picture", icon.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0});
  Image& silhouette = AddImage(picture, UiSprites::Star(), Color(0.30f, 0.22f, 0.26f, 1));
  silhouette.preserveAspect = true;
  layout.fillImage = Ref<Image>(silhouette);
  // A full bar: the item's badge.
  RectTransform& ready = Box("Ready", icon.transform(), {0.5f, 0}, {0.5f, 0}, {150, 50}, {0, -8});
  AddImage(ready, UiSprites::RoundedRect(), kMint);
  AddLabel(Fill("Label", ready.transform()), "READY!", 30, kCream, TextAnchor::MiddleCenter, true);
  // Built complete but hidden; the layout lists it among the objects for a full bar.
  ready.gameObject().SetActive(false);
  layout.fullObjects.push_back(Ref<GameObject>(ready.gameObject()));

  // Sparks around the item when the bar has filled to its value.
  for (int i = 0; i < 4; ++i) {
    // 1.57 is about a quarter turn, so the four sparks sit evenly at radius 88, outside the icon's
    // own radius of 65. The first, at 0.6 radians, lands near (73, 50).
    const float a = 0.6f + 1.57f * static_cast<float>(i);
    RectTransform& spark = Box("Spark" + std::to_string(i), icon.transform(), {0.5f, 0.5f},
                               {0.5f, 0.5f}, {44, 44}, {88 * std::cos(a), 88 * std::sin(a)});
    AddImage(spark, UiSprites::Star(), Color(1.0f, 0.93f, 0.55f, 1)).raycastTarget = false;
    auto& pop = spark.gameObject().AddComponent<qel::ui::ScaleAnim>();
    pop.makeAuto = true;
    pop.duration = 0.35f;
    pop.ease = Ease::OutBack;
    // Delays of 0, 0.06, 0.12 and 0.18 stagger the sparks; with a duration of 0.35 the last one
    // ends at 0.53.
    pop.activationDelay = 0.06f * static_cast<float>(i);
    spark.gameObject().SetActive(false);
    // The control keeps a single spark list, not one per layout, so every reward screen adds four
    // more to it.
    unlock.activateEffectObject.push_back(Ref<GameObject>(spark.gameObject()));
  }
  // The layout is moved into the control, so it must be complete by here.
  unlock.progressBars.push_back(std::move(layout));
}

}  // namespace

// Takes any CoinScreen, not just a reward screen. The container is only an origin for the heap and
// stays active, while each coin is hidden on its own, so coins can be shown one by one.
void FlyingCoins(Transform& root, CoinScreen& screen, Vec2 fromCentre) {
  RectTransform& coins = Box("Coins", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, fromCentre);
  for (int i = 0; i < kFlyingCoins; ++i) {
    // A loose heap around the reward's coin.
    const float a = static_cast<float>(i) * 2.4f;
    // The angle steps by 2.4 radians, about 137 degrees, which keeps consecutive coins apart,
    // while the radius cycles through 18, 27, 36 and 45. Coin 5, for one, gets angle 12 and radius
    // 27 and lands near (23, -14).
    const float r = 18.0f + 9.0f * static_cast<float>(i % 4);
    RectTransform& coin = Box("Coin" + std::to_string(i), coins.transform(), {0.5f, 0.5f},
                              {0.5f, 0.5f}, {70, 70}, {r * std::cos(a), r * std::sin(a)});
    AddImage(coin, UiSprites::Coin(), kGold).raycastTarget = false;
    coin.gameObject().SetActive(false);
  }
  screen.Coins = Ref<GameObject>(coins.gameObject());
}

// Leaves two refs on the screen: the coin as the destination of the flying coins, and the text as
// the counter.
void CoinBalance(Transform& root, CoinScreen& screen) {
  RectTransform& pill = Box("Balance Pill", root, {1, 1}, {1, 1}, {300, 110}, {-180, -90});
  AddImage(pill, UiSprites::RoundedRect(), kPill);
  RectTransform& coin =
      Box("Coins Destination", pill.transform(), {0, 0.5f}, {0, 0.5f}, {80, 80}, {55, 0});
  AddImage(coin, UiSprites::Coin(), kGold);
  screen.CoinsDestination = Ref<GameObject>(coin.gameObject());
  // Fitted like the reward's amount: 300 - 100 = 200 wide and shifted 45, so the number spans 95
  // to 295 of the pill, starting at the coin's right edge.
  screen.CoinCounter =
      Ref<Text>(AddLabel(Box("Balance", pill.transform(), {0, 0}, {1, 1}, {-100, 0}, {45, 0}), "0",
                         52, kCream, TextAnchor::MiddleCenter, true));
}

// The badge is a child of the button, so it moves and hides with it, and it takes no pointer hits,
// leaving them to the button.
void VideoBadge(Button& button) {
  RectTransform& badge =
      Box("Video Badge", button.transform(), {1, 1}, {1, 1}, {120, 88}, {-26, -18});
  AddImage(badge, HudIcons::AdBadge(), Color::white()).raycastTarget = false;
}

UnlockScreenUiControl& BuildUnlockControl(Transform& mainCanvas) {
  GameObject& holder = GameObject::Create("Unlock Screen UI Control", &mainCanvas);
  return holder.AddComponent<UnlockScreenUiControl>();
}

void BuildUnlockItemsScreen(Transform& winCanvas, UnlockScreenUiControl& unlock) {
  RectTransform& screen = Fill("Unlock Items Screen", winCanvas);
  AddImage(Fill("Shade", screen.transform()), UiSprites::WhitePixel(), kDim);
  RectTransform& card =
      Box("Card", screen.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 900}, {0, 40});
  AddImage(card, UiSprites::RoundedRect(), kCream);
  Image& item =
      AddImage(Box("Item", card.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 300}, {0, 90}),
               UiSprites::Star(), kWax);
  item.preserveAspect = true;
  unlock.unlockItemsImage = Ref<Image>(item);
  unlock.unlockItemsName =
      Ref<Text>(Label(card.transform(), "Name", {0.5f, 0.5f}, {760, 90}, {0, -110}, "", 54, kWax));
  unlock.unlockItemsText = Ref<Text>(Label(card.transform(), "Text", {0.5f, 1}, {800, 140},
                                           {0, -110}, "NEW ITEM UNLOCKED!", 60, kInk));
  // Created with an empty action; the control receives the button itself through this ref.
  unlock.unlockItemsButton = Ref<Button>(AddButton("Continue Button", card.transform(), {520, 150},
                                                   {0, 130}, "CONTINUE", kMint, {}, {0.5f, 0}));
  unlock.unlockItemsScreen = Ref<GameObject>(screen.gameObject());
  screen.gameObject().SetActive(false);
}

UIEndLevelPerType& BuildRewardScreen(Transform& winCanvas, const std::string& name,
                                     UnlockScreenUiControl& unlock) {
  RectTransform& root = Fill(name, winCanvas);
  UIEndLevelPerType& screen = root.gameObject().AddComponent<UIEndLevelPerType>();
  RectTransform& card =
      Box("Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, kCardSize, kCardFromCentre);
  AddImage(card, UiSprites::RoundedRect(), kCream);
  // Points at the card, not the root, so the balance, unlock bar and flying coins lie outside what
  // this ref covers.
  screen.EndLevelCanvas = Ref<GameObject>(card.gameObject());
  Transform& c = card.transform();
  screen.Title =
      Ref<Text>(Label(c, "Title", {0.5f, 1}, {860, 140}, {0, -100}, "CANDLE DONE!", 78, kWax));
  StarRow(c, screen);
  screen.starsUI = Ref<StarsUI>(ScoreBars(c));
  Reward(c, screen);
  CoinBalance(root.transform(), screen);
  // The button actions copy this ref instead of holding a raw reference and test it on each press,
  // so a press with an empty ref does nothing.
  Ref<UIEndLevelPerType> self(screen);
  Button& triple = AddButton("Triple Button", c, {640, 160}, {0, 250}, "CLAIM x3", kMint,
                             [self] {
                               if (self) self->OnClick3X();
                             },
                             {0.5f, 0});
  VideoBadge(triple);
  // Mind the name: continueButton holds the x3 button, whose press runs OnClick3X, while
  // noThanksButton holds the plain decline.
  screen.continueButton = Ref<Button>(triple);
  Button& decline = AddButton("No Thanks Button", c, {420, 100}, {0, 100}, "NO THANKS",
                              Color(0.62f, 0.55f, 0.52f, 1),
                              [self] {
                                if (self) self->OnClickNoThanks();
                              },
                              {0.5f, 0});
  screen.noThanksButton = Ref<Button>(decline);
  UnlockBar(root.transform(), unlock);
  // Added after the card, balance and unlock bar, since later siblings draw on top and the coins
  // must pass over them all.
  FlyingCoins(root.transform(), screen, kRewardCoinFromCentre);
  // Hidden only once all children are in place; the returned component's object has to be
  // activated to show the screen.
  root.gameObject().SetActive(false);
  return screen;
}

}  // namespace cw::content
