/*
 * Assembles the in-level HUD from code: choice bars, progress bars, day and step dots, guide
 * hands, prompt, check-list and start screen. BuildHud puts BarsControl and GuideScript on the
 * root, and the section builders create their nodes and store the resulting components in one of
 * those two, which makes them the way into the finished tree. Later siblings lie on top, so the
 * order of creation matters throughout. Templates are function-local statics, so their addresses
 * can be stored. BuildStarsResult is separate and builds the result card under a given parent.
 */
#include "content/hud/hud_template.h"

#include <string>
#include <vector>

#include "content/hud/hud_animations.h"
#include "content/hud/hud_art.h"
#include "content/hud/hud_icons.h"
#include "content/hud/hud_options.h"
#include "hud/bars_control.h"
#include "hud/color_data_provider.h"
#include "hud/decorations_auto_choose_bar.h"
#include "hud/guide_script.h"
#include "hud/option_row_scroller.h"
#include "hud/stand_bar_auto_chooser.h"
#include "hud/time_selector_per_level_type.h"
#include "hud/ui_jiggle_animation.h"
#include "hud/wax_color_bar_auto_chooser.h"

namespace cw::content {
namespace {

using namespace hudart;

// The side of a square option card, in canvas units. BarPanel derives the window height and the
// row width from it, so changing it resizes them too.
constexpr float kOption = 170.0f;
constexpr float kSpacing = 18.0f;
constexpr float kBarWidth = 1030.0f;
constexpr float kBarHeight = 330.0f;
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kTop{0.5f, 1.0f};
// Where choice bars rest and where they slide from.
constexpr Vec2 kBarShown{0.0f, 235.0f};
// Half a bar's height is 165, so with its centre 260 below the screen edge its top is still 95
// below. Even the DONE pill, which rises 52 above the bar, stays out of sight. At the shown
// position the bar covers 70 to 400 above the edge.
constexpr Vec2 kBarHidden{0.0f, -260.0f};

// --- option cards ----------------------------------------------------------------
// The card of one option: background, icon, selection outline, lock overlay
// with its message, advertisement badge and the attention wobble.
template <class O>
O& OptionCard(Transform* row, const std::string& name, Color tint, std::shared_ptr<Sprite> icon) {
  // Children are added back to front: outline, card, icon, lock, badge. Keep the outline and card
  // as the first two, because WaxBar inserts its colour blob by index right after them.
  RectTransform& rt =
      Node(name, row, Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f), Vec2(kOption), Vec2(0.0f));
  // The row's layout group reads its card sizes from here.
  LayoutElement& layout = rt.gameObject().AddComponent<LayoutElement>();
  layout.preferredWidth = kOption;
  layout.preferredHeight = kOption;
  // The selection ring sits behind the card and shows around its edge.
  RectTransform& outline = Stretch("Outline", &rt.transform(), -9.0f);
  // The negative inset makes the ring stand out 9 units around the card. Its alpha starts at 0, so
  // it is invisible until the option raises it through the outline pointer.
  Image& ring = Rounded(outline, Color(kPink.r, kPink.g, kPink.b, 0.0f), 1.6f);
  ring.raycastTarget = false;
  RectTransform& cardRt = Stretch("Card", &rt.transform());
  Rounded(cardRt, tint, 1.3f);
  SoftShadow(cardRt.gameObject(), 6.0f, 0.12f);
  Button& button = rt.gameObject().AddComponent<Button>();
  button.transition = Button::Transition::Scale;
  O& option = rt.gameObject().AddComponent<O>();
  option.outline = &ring;
  // Wax colours pass no icon; WaxBar adds a coloured blob of its own instead.
  if (icon) {
    RectTransform& iconRt = Stretch("Icon", &rt.transform(), 20.0f);
    Picture(iconRt, std::move(icon), kWhite).raycastTarget = false;
  }

  RectTransform& lock = Stretch("Lock", &rt.transform());
  // The shade takes no raycasts, so a press on a locked card still reaches the option's button.
  Rounded(lock, Color(0.36f, 0.27f, 0.40f, 0.5f), 1.3f).raycastTarget = false;
  RectTransform& padlock =
      At("Padlock", &lock.transform(), Vec2(0.5f, 0.5f), Vec2(58.0f), Vec2(0, 30));
  Picture(padlock, UiSprites::Lock(), kWhite).raycastTarget = false;
  SoftShadow(padlock.gameObject(), 3.0f, 0.3f);
  RectTransform& message = Node("Message", &lock.transform(), Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f),
                                Vec2(-16.0f, 64.0f), Vec2(0.0f, 40.0f));
  // Left empty here, since the message depends on how the option is locked.
  Text& text = Label(message, "", 23, kWhite);
  text.lineSpacing = 0.85f;
  text.gameObject().AddComponent<Outline>().effectColor = Color(0.3f, 0.2f, 0.3f, 0.35f);
  lock.gameObject().SetActive(false);
  option.lock = &lock.gameObject();

  RectTransform& badge =
      At("AdBadge", &rt.transform(), Vec2(1.0f, 1.0f), Vec2(74.0f, 54.0f), Vec2(-14, -12));
  Picture(badge, HudIcons::AdBadge(), kWhite).raycastTarget = false;
  badge.gameObject().SetActive(false);
  option.lockByAdsObject = &badge.gameObject();

  // The animator is attached but disabled, so the card stays still until something enables it
  // through option.animator.
  Animator& attention = rt.gameObject().AddComponent<Animator>();
  attention.SetController(AttentionController());
  attention.SetEnabled(false);
  option.animator = &attention;
  return option;
}

// Copies only the unlock rules. The option's value is written separately by IconBar's setter,
// because the field for it has a different name in each option type.
template <class O, class V>
void Author(O& option, const OptionRecipe<V>& recipe) {
  option.unlockAtDay = recipe.unlockAtDay;
  option.onlyAdsCanUnlock = recipe.onlyAdsCanUnlock;
}

// --- bars --------------------------------------------------------------------------
struct BarFrame {
  // These point at nodes that belong to the HUD tree. The struct only carries them from BarPanel
  // to the code that fills the row and to FinishBar.
  RectTransform* root;
  Transform* row;
  RectTransform* startPos;
  Text* title;
};

// A bar panel with its title, a masked, draggable row of `count` options and
// the point it slides in from.
BarFrame BarPanel(Transform* hud, const std::string& name, const std::string& title, int count) {
  // The start point is a child of the HUD and not of the bar; as a child it would move along with
  // the bar that is meant to slide in from it.
  RectTransform& start = At(name + "Start", hud, kBottom, Vec2(10.0f), kBarHidden);
  RectTransform& root = At(name, hud, kBottom, Vec2(kBarWidth, kBarHeight), kBarShown);
  Rounded(root, kPanel, 2.0f);
  SoftShadow(root.gameObject(), 12.0f, 0.16f);
  RectTransform& titleRt = Node("Title", &root.transform(), Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f),
                                Vec2(-80.0f, 70.0f), Vec2(0.0f, -48.0f));
  Text& titleText = Label(titleRt, title, 46, kInk);

  // The window is 170 + 36 = 206 high and its centre is 24 + 103 = 127 above the bar's lower edge,
  // so it covers 24 to 230 and leaves the title free.
  RectTransform& window =
      Node("Window", &root.transform(), Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f),
           Vec2(-40.0f, kOption + 36.0f), Vec2(0.0f, 24.0f + (kOption + 36.0f) / 2.0f));
  // Cuts off cards that scroll past the window's sides.
  window.gameObject().AddComponent<RectMask2D>();
  Image& catcher = window.gameObject().AddComponent<Image>();
  catcher.color = Color(1, 1, 1, 0);  // takes drags between the cards
  // Cards, the gaps between them and 18 units at each end. Five cards need 850 + 72 + 36 = 958 and
  // fit the 990-wide window; six need 1020 + 90 + 36 = 1146 and have to be scrolled.
  const float width = count * kOption + (count - 1) * kSpacing + 2 * 18.0f;
  // Anchor and pivot are both at the left edge, so position 0 shows the first card and extra width
  // grows to the right.
  RectTransform& row = Node("Row", &window.transform(), Vec2(0.0f, 0.5f), Vec2(0.0f, 0.5f),
                            Vec2(width, kOption + 20.0f), Vec2(0.0f), Vec2(0.0f, 0.5f));
  HorizontalLayoutGroup& layout = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = kSpacing;
  layout.padding.left = 18.0f;
  layout.childAlignment = TextAnchor::MiddleLeft;
  CanvasGroup& group = row.gameObject().AddComponent<CanvasGroup>();
  OptionRowScroller& scroller = window.gameObject().AddComponent<OptionRowScroller>();
  scroller.content = &row;
  scroller.contentGroup = &group;
  return {&root, &row.transform(), &start, &titleText};
}

// Puts the bar component on the panel, gives it the point to slide from and switches the panel
// off. WaxBar and IconBar call it after the row has been filled.
template <class B>
B& FinishBar(const BarFrame& frame) {
  B& bar = frame.root->gameObject().template AddComponent<B>();
  bar.startPos = &frame.startPos->gameObject();
  bar.timeToMove = 0.45f;
  frame.root->gameObject().SetActive(false);
  return bar;
}

const Color kColorCard{0.99f, 0.95f, 0.93f, 1.0f};

// Builds a colour bar with one card per entry of `colors`, in that order. ChoiceBars uses it for
// both the wax and the hot water colours, so a change here affects the two bars.
UiWaxColorBar& WaxBar(Transform* hud, const std::string& name,
                      const std::vector<ColorType>& colors) {
  BarFrame frame = BarPanel(hud, name, "CHOOSE COLORS", static_cast<int>(colors.size()));
  for (ColorType type : colors) {
    UiWaxColor& option =
        OptionCard<UiWaxColor>(frame.row, std::string(ToString(type)), kColorCard, nullptr);
    RectTransform& blob = Stretch("Color", &option.transform(), 22.0f);
    // OptionCard was given no icon, so its children are outline (0), card (1), lock (2) and badge
    // (3), and the new blob is last. Moving it to index 2 puts it above the card but under the
    // lock and badge, which it would otherwise cover.
    blob.transform().SetSiblingIndex(2);
    // The circle stays white here; the option receives both the image and its colour type, which
    // is what it needs to tint it.
    Image& image = Picture(blob, UiSprites::Circle(), kWhite);
    image.raycastTarget = false;
    SoftShadow(blob.gameObject(), 4.0f, 0.18f);
    RectTransform& shine =
        At("Shine", &blob.transform(), Vec2(0.32f, 0.7f), Vec2(34.0f, 22.0f), Vec2(0.0f));
    Picture(shine, UiSprites::Circle(), Color(1, 1, 1, 0.55f)).raycastTarget = false;
    option.color = &image;
    option.colorType = type;
    option.symbol = Ref<ColorSymbolBadge>(ColorSymbolBadge::AddTo(blob.gameObject(), 60));
    option.gameObject().template AddComponent<UIJiggleAnimation>();
  }
  Button& finish = PillButton("Finish", &frame.root->transform(), Vec2(1.0f, 1.0f),
                              Vec2(190.0f, 84.0f), Vec2(-120.0f, 10.0f), kMint, "DONE", 40);
  UiWaxColorBar& bar = FinishBar<UiWaxColorBar>(frame);
  bar.finishButton = &finish;
  bar.title = frame.title;
  // The chooser's delay equals delayForWax below; the component that holds both delays adds a
  // shorter one, 0.8, in delayFrHotCandle.
  auto& chooser = bar.gameObject().AddComponent<WaxColorBarAutoChooser>();
  chooser.delay = 1.2f;
  auto& delays = bar.gameObject().AddComponent<TimeSelectorPerLevelType>();
  delays.delayForWax = 1.2f;
  delays.delayFrHotCandle = 0.8f;
  return bar;
}

// The common builder for bars whose cards show a picture. `set` writes the recipe's value into the
// option, and `icon` receives the recipe and its position, because the lighter and firework values
// are template pointers and their pictures are picked by position.
template <class B, class O, class V, class Setter, class IconOf>
B& IconBar(Transform* hud, const std::string& name, const std::string& title,
           const std::vector<OptionRecipe<V>>& recipes, Color tint, Setter set, IconOf icon) {
  BarFrame frame = BarPanel(hud, name, title, static_cast<int>(recipes.size()));
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    O& option =
        OptionCard<O>(frame.row, recipes[i].name, tint, icon(recipes[i], static_cast<int>(i)));
    Author(option, recipes[i]);
    set(option, recipes[i].value);
  }
  return FinishBar<B>(frame);
}

const Color kMoldCard{0.93f, 0.90f, 0.99f, 1.0f};
const Color kPopitCard{1.0f, 0.92f, 0.94f, 1.0f};
const Color kDecorationCard{1.0f, 0.96f, 0.86f, 1.0f};
const Color kLighterCard{0.90f, 0.96f, 1.0f, 1.0f};
const Color kFireworkCard{0.99f, 0.92f, 0.98f, 1.0f};
const Color kStandCard{0.90f, 0.98f, 0.94f, 1.0f};

void ChoiceBars(Transform* hud, BarsControl& bars) {
  bars.uiWaxColorBar = &WaxBar(hud, "WaxColorBar", WaxColorOptions());
  bars.uiColorChoose = &WaxBar(hud, "HotWaterColorBar", HotWaterColorOptions());
  bars.uiSandBar = &IconBar<UiSandBar, UiSandChoose>(
      hud, "SandBar", "CHOOSE A MOLD", MoldOptions(), kMoldCard,
      [](UiSandChoose& o, MoldType v) { o.popitType = v; },
      [](const OptionRecipe<MoldType>& s, int) { return HudIcons::Mold(s.value); });
  bars.uiPopitBar = &IconBar<UiPopitBar, UiPopitChoose>(
      hud, "PopitBar", "CHOOSE A SHAPE", PopitOptions(), kPopitCard,
      [](UiPopitChoose& o, PopitType v) { o.popitType = v; },
      [](const OptionRecipe<PopitType>& s, int) { return HudIcons::Popit(s.value); });
  // Kept in a local as well, because the confirm button and the auto chooser are added to this bar
  // further down.
  UiDecorationsBar& decorations = IconBar<UiDecorationsBar, UiDecorationsChoose>(
      hud, "DecorationsBar", "DECORATE", DecorationOptions(), kDecorationCard,
      [](UiDecorationsChoose& o, DecorationType v) { o.decorationType = v; },
      [](const OptionRecipe<DecorationType>& s, int) { return HudIcons::Decoration(s.value); });
  bars.uiDecorationsBar = &decorations;
  bars.uiLighterBar = &IconBar<UiLighterBar, UiLighterChoose>(
      hud, "LighterBar", "CHOOSE A LIGHTER", LighterOptions(), kLighterCard,
      [](UiLighterChoose& o, const Template* v) { o.lighter = v; },
      [](const OptionRecipe<const Template*>&, int i) {
        // The lighter pictures are numbered differently from the recipes: the second recipe takes
        // picture 2, the third takes picture 1, and the rest keep their own index. Reordering
        // LighterOptions() means adjusting this mapping.
        return HudIcons::Lighter(i == 1 ? 2 : i == 2 ? 1 : i);
      });
  bars.uiFireworksBar = &IconBar<UiFireworksBar, UiFireworksChoose>(
      hud, "FireworksBar", "CHOOSE FIREWORKS", FireworkOptions(), kFireworkCard,
      [](UiFireworksChoose& o, const Template* v) { o.firework = v; },
      [](const OptionRecipe<const Template*>&, int i) { return HudIcons::Firework(i); });
  UIStandChooseBar& stands = IconBar<UIStandChooseBar, UIStandChooseItem>(
      hud, "StandBar", "CHOOSE A STAND", StandOptions(), kStandCard,
      [](UIStandChooseItem& o, StandType v) { o.standType = v; },
      [](const OptionRecipe<StandType>& s, int) { return HudIcons::Stand(s.value); });
  bars.uiStandChooseBar = &stands;

  // The decoration and stand bars have their own confirm buttons.
  Button& done = PillButton("Finish", &decorations.transform(), Vec2(1.0f, 1.0f),
                            Vec2(190.0f, 84.0f), Vec2(-120.0f, 10.0f), kMint, "DONE", 40);
  decorations.finishButton = &done;
  Button& ok = PillButton("Ok", &stands.transform(), Vec2(1.0f, 1.0f), Vec2(170.0f, 84.0f),
                          Vec2(-110.0f, 10.0f), kMint, "OK", 42);
  stands.okButton = &ok;
  decorations.gameObject().AddComponent<DecorationsAutoChooseBar>().delay = 1.5f;
  stands.gameObject().AddComponent<StandBarAutoChooser>().delay = 1.5f;
}

// --- progress bars --------------------------------------------------------------------
// A pill track with a sliding fill under a mask, and its percentage bubble.
template <class B>
B& ProgressPill(Transform* hud, const std::string& name, Vec2 position, Color fill) {
  // The root is the white pill itself, and is handed to the bar component as RoundBar so the whole
  // control can be reached as one object.
  RectTransform& root = At(name, hud, kTop, Vec2(640.0f, 74.0f), position);
  Rounded(root, kWhite, 74.0f / 56.0f);
  SoftShadow(root.gameObject(), 8.0f, 0.16f);
  // An inset of 11 on each side leaves 74 - 22 = 52 units of height, the number used for the
  // corners of the track and the fill.
  RectTransform& track = Stretch("Track", &root.transform(), 11.0f);
  Rounded(track, kTrack, 52.0f / 56.0f);
  // The fill is as large as the track and shows progress by its position, so the part that sticks
  // out must be clipped.
  track.gameObject().AddComponent<RectMask2D>();
  RectTransform& fillRt = Stretch("Fill", &track.transform());
  Rounded(fillRt, fill, 52.0f / 56.0f);
  RectTransform& gloss = Node("Gloss", &fillRt.transform(), Vec2(0.0f, 0.55f), Vec2(1.0f, 0.85f),
                              Vec2(-36.0f, 0.0f), Vec2(0.0f));
  Rounded(gloss, Color(1, 1, 1, 0.35f), 0.3f);
  // The bubble hangs off the right end, covering 20 to 170 units beyond it. It is a child of the
  // root and not of the track, whose mask would hide it.
  RectTransform& bubble =
      At("Percent", &root.transform(), Vec2(1.0f, 0.5f), Vec2(150.0f, 74.0f), Vec2(95.0f, 0.0f));
  Rounded(bubble, fill, 74.0f / 56.0f);
  SoftShadow(bubble.gameObject(), 6.0f, 0.16f);
  RectTransform& labelRt = Stretch("Label", &bubble.transform());
  Text& label = Label(labelRt, "0%", 40, kWhite);
  label.gameObject().AddComponent<Outline>().effectColor = Color(0.3f, 0.2f, 0.3f, 0.2f);
  B& bar = root.gameObject().AddComponent<B>();
  bar.BarImage = &track;
  bar.FullBarImage = &fillRt;
  bar.text = &label;
  bar.RoundBar = &root.gameObject();
  return bar;
}

void StarMarks(RoundBarControlWithStarsSystem& bar) {
  const float at[] = {0.08f, 0.5f, 0.95f};
  // Despite the variable's name this is the pill's root, the parent of the masked track. The stars
  // are 70 high against the track's 52, and inside the mask they would be cut.
  Transform* track = bar.BarImage->transform().parent();
  for (int i = 0; i < 3; ++i) {
    // Maps the fractions into the pill with a margin of 6% at each end: 0.08 becomes about 0.13,
    // 0.5 stays 0.5 and 0.95 becomes about 0.90. On the 640-wide pill that is roughly 83, 320 and
    // 573 units from the left.
    RectTransform& star = At("Star" + std::to_string(i + 1), track,
                             Vec2(at[i] * 0.88f + 0.06f, 0.5f), Vec2(70.0f), Vec2(0.0f, 0.0f));
    Picture(star, UiSprites::Star(), Color(0.86f, 0.82f, 0.88f, 1.0f)).raycastTarget = false;
    SoftShadow(star.gameObject(), 4.0f, 0.2f);
    RectTransform& gold = Stretch("Fill", &star.transform(), 6.0f);
    Picture(gold, UiSprites::Star(), kGold).raycastTarget = false;
    // At zero scale the gold star is invisible and only the grey one shows; scaling it up reveals
    // it.
    gold.transform().SetLocalScale(Vec3(0.0f, 0.0f, 1.0f));
  }
  Animator& animator = bar.gameObject().AddComponent<Animator>();
  animator.SetController(StarBarController());
  bar.animator = &animator;
}

// --- dots ----------------------------------------------------------------------------
const Template& DotTemplate(bool big) {
  // Both templates are statics, so the address DotsRow stores stays valid after this function
  // returns. Each dot has a base circle plus a half and a full marker, both off at first and
  // switched through UiDotsBarElement.
  static const Template small("StepDot", [](GameObject& root) {
    RectTransform& rt = RectTransform::Of(root);
    rt.SetSizeDelta(Vec2(40.0f));
    root.AddComponent<LayoutElement>().preferredWidth = 40.0f;
    Picture(rt, UiSprites::Circle(), kTrack);
    auto& dot = root.AddComponent<UiDotsBarElement>();
    RectTransform& half = Stretch("Half", &root.transform(), 4.0f);
    Image& h = Picture(half, UiSprites::Circle(), kLemon);
    // Filled horizontally to 0.5, the circle shows as half a disc.
    h.type = Image::Type::Filled;
    h.fillMethod = Image::FillMethod::Horizontal;
    h.fillAmount = 0.5f;
    RectTransform& full = Stretch("Full", &root.transform(), 4.0f);
    Picture(full, UiSprites::Circle(), kMint);
    half.gameObject().SetActive(false);
    full.gameObject().SetActive(false);
    dot.half = &half.gameObject();
    dot.full = &full.gameObject();
  });
  static const Template large("DayDot", [](GameObject& root) {
    RectTransform& rt = RectTransform::Of(root);
    rt.SetSizeDelta(Vec2(58.0f));
    root.AddComponent<LayoutElement>().preferredWidth = 58.0f;
    Picture(rt, UiSprites::Circle(), kTrack);
    auto& dot = root.AddComponent<UiDotsBarElement>();
    RectTransform& half = Stretch("Half", &root.transform(), 6.0f);
    // The big dot shows its half state as a ring around the base instead of a half disc.
    Picture(half, UiSprites::Ring(), kPink);
    RectTransform& full = Stretch("Full", &root.transform(), 5.0f);
    Picture(full, UiSprites::Circle(), kPink);
    // A child of the full marker, so the tick appears and disappears with it.
    RectTransform& tick = Stretch("Tick", &full.transform(), 10.0f);
    Picture(tick, UiSprites::CheckMark(), kWhite);
    half.gameObject().SetActive(false);
    full.gameObject().SetActive(false);
    dot.half = &half.gameObject();
    dot.full = &full.gameObject();
  });
  return big ? large : small;
}

// Builds an empty row: the dots component gets the holder and the template to make its own dots
// from, and the layout group spaces them evenly about the middle. Only the big version has a panel
// behind it.
template <class D>
D& DotsRow(Transform* hud, const std::string& name, Vec2 position, Vec2 size, bool big) {
  RectTransform& root = At(name, hud, kTop, size, position);
  if (big) {
    Rounded(root, kPanel, size.y / 56.0f);
    SoftShadow(root.gameObject(), 6.0f, 0.14f);
  }
  RectTransform& holder = Stretch("Dots", &root.transform(), 0.0f);
  HorizontalLayoutGroup& layout = holder.gameObject().AddComponent<HorizontalLayoutGroup>();
  layout.spacing = big ? 22.0f : 16.0f;
  layout.childAlignment = TextAnchor::MiddleCenter;
  D& dots = root.gameObject().AddComponent<D>();
  dots.DotsHolder = &holder.gameObject();
  dots.DotTemplate = &DotTemplate(big);
  return dots;
}

// --- guide, prompt, check-list ------------------------------------------------------------
// The "no ads" note the NoAds guide shows for three seconds.
const Template& NoAdsNote() {
  static const Template note("NoAdsNote", [](GameObject& root) {
    RectTransform& rt = RectTransform::Of(root);
    rt.Place(Vec2(0.5f), Vec2(0.5f), Vec2(660.0f, 130.0f), Vec2(0.0f, 200.0f));
    Rounded(rt, kLemon, 130.0f / 56.0f);
    SoftShadow(root, 10.0f, 0.2f);
    Label(Stretch("Text", &root.transform(), 10.0f), "NO ADS, JUST FUN!", 46, kWhite)
        .gameObject()
        .AddComponent<Outline>()
        .effectColor = Color(0.6f, 0.4f, 0.1f, 0.35f);
    // The scale is set before the tween starts, so the note grows from 0.6 to 1, running slightly
    // past full size because of the OutBack ease.
    root.transform().SetLocalScale(Vec3(0.6f));
    DOScale(root.transform(), 1.0f, 0.35f).SetEase(Ease::OutBack);
  });
  return note;
}

// Sets up two animated pointers, a single hand and a hand with a trail of dots, plus the hint
// text. Hands and dots start with alpha 0, so their objects can stay active without being seen.
void Guide(Transform* hud, GuideScript& guide) {
  guide.noAdsTemplate = &NoAdsNote();
  RectTransform& hand = At("GuideHand", hud, kBottom, Vec2(10.0f), Vec2(-40.0f, 190.0f));
  RectTransform& pointer = At("Pointer", &hand.transform(), Vec2(0.5f), Vec2(170.0f), Vec2(0.0f));
  // Moves the pivot near the picture's upper edge and left of its middle, so that placing, turning
  // and scaling the hand work from that point. The trail's hand uses the same pivot.
  pointer.SetPivot(Vec2(0.35f, 0.95f));
  Picture(pointer, HudIcons::Hand(), Color(1, 1, 1, 0)).raycastTarget = false;
  Animator& handAnimator = hand.gameObject().AddComponent<Animator>();
  handAnimator.SetController(HandController());
  guide.handAnimator = &handAnimator;

  RectTransform& trail = At("GuideTrail", hud, Vec2(0.5f), Vec2(10.0f), Vec2(0.0f));
  // The dots stand 100 units apart starting at -200, so a row of five is centred on the trail.
  // guide.dots keeps the same order as the names.
  for (int i = 0; i < kTrailDots; ++i) {
    RectTransform& dot = At("Dot" + std::to_string(i), &trail.transform(), Vec2(0.5f), Vec2(34.0f),
                            Vec2(-200.0f + 100.0f * static_cast<float>(i), -20.0f));
    Image& image = Picture(dot, UiSprites::Circle(), Color(kPink.r, kPink.g, kPink.b, 0.0f));
    image.raycastTarget = false;
    SoftShadow(dot.gameObject(), 3.0f, 0.25f);
    guide.dots.emplace_back(&image);
  }
  // Created after the dots, so the hand passes over them.
  RectTransform& trailPointer =
      At("Pointer", &trail.transform(), Vec2(0.5f), Vec2(150.0f), Vec2(0.0f));
  trailPointer.SetPivot(Vec2(0.35f, 0.95f));
  Picture(trailPointer, HudIcons::Hand(), Color(1, 1, 1, 0)).raycastTarget = false;
  Animator& trailAnimator = trail.gameObject().AddComponent<Animator>();
  trailAnimator.SetController(TrailController());
  guide.dotAnimator = &trailAnimator;
  guide.dotAnimatorHolder = &trail.gameObject();

  // The words that go with the hand for a first-time player.
  // Above the choice bars at the bottom and above the hand.
  RectTransform& hint = At("GuideHint", hud, kBottom, Vec2(780.0f, 100.0f), Vec2(0.0f, 560.0f));
  Rounded(hint, Color(0.22f, 0.13f, 0.18f, 0.8f), 100.0f / 56.0f).raycastTarget = false;
  Text& hintText = Label(Stretch("Text", &hint.transform(), 8.0f), "", 46, kWhite);
  hintText.raycastTarget = false;
  hint.gameObject().SetActive(false);
  guide.hintText = Ref<Text>(hintText);
  guide.hintHolder = Ref<GameObject>(hint.gameObject());
}

// The Instructions component sits on a holder that stays active, and only the text box is switched
// on and off. The check-list below is split the same way between holder and panel.
void Prompt(Transform* hud, GuideScript& guide) {
  GameObject& holder = GameObject::Create("Instructions", hud);
  RectTransform::Of(holder).StretchToParent();
  Instructions& instructions = holder.AddComponent<Instructions>();
  RectTransform& box =
      At("TextBox", &holder.transform(), kBottom, Vec2(860.0f, 110.0f), Vec2(0.0f, 520.0f));
  Rounded(box, Color(1, 1, 1, 0.94f), 110.0f / 56.0f);
  SoftShadow(box.gameObject(), 8.0f, 0.16f);
  RectTransform& text = Stretch("Text", &box.transform(), 20.0f);
  // The text is set later and its length varies, so it shrinks to fit the box.
  Label(text, "", 44, kInk).resizeTextForBestFit = true;
  box.gameObject().SetActive(false);
  instructions.TextBox = &box.gameObject();
  guide.instructions = &instructions;
}

void CheckList(Transform* hud, GuideScript& guide) {
  GameObject& holder = GameObject::Create("CheckList", hud);
  RectTransform::Of(holder).StretchToParent();
  CheckListBar& list = holder.AddComponent<CheckListBar>();
  RectTransform& panel = At("Panel", &holder.transform(), Vec2(1.0f, 1.0f), Vec2(250.0f, 140.0f),
                            Vec2(-150.0f, -560.0f));
  Rounded(panel, kPanel, 1.6f);
  SoftShadow(panel.gameObject(), 8.0f, 0.16f);
  for (int i = 0; i < 2; ++i) {
    // Two icons 96 wide, centred at -58 and 58, leave a gap of 20 between them.
    RectTransform& icon = At("Icon" + std::to_string(i), &panel.transform(), Vec2(0.5f),
                             Vec2(96.0f), Vec2(-58.0f + 116.0f * static_cast<float>(i), 0.0f));
    // Both icons begin with the same picture; the list keeps the images so that it can swap in
    // others.
    Image& image = Picture(icon, HudIcons::Decoration(DecorationType::Emojis), kWhite);
    RectTransform& tick =
        At("Check", &icon.transform(), Vec2(1.0f, 0.0f), Vec2(52.0f), Vec2(-6.0f, 6.0f));
    Picture(tick, UiSprites::Circle(), kMint);
    RectTransform& mark = Stretch("Mark", &tick.transform(), 9.0f);
    Picture(mark, UiSprites::CheckMark(), kWhite);
    tick.gameObject().SetActive(false);
    (i == 0 ? list.icon0 : list.icon1) = &image;
    (i == 0 ? list.correct0 : list.correct1) = &tick.gameObject();
  }
  // Filled in enum order, so a DecorationType value works directly as an index into emojiIcons.
  for (int d = 0; d < kDecorationTypeCount; ++d) {
    list.emojiIcons.push_back(HudIcons::Decoration(static_cast<DecorationType>(d)));
  }
  panel.gameObject().SetActive(false);
  list.panel = &panel.gameObject();
  guide._CheckListBar = &list;
}

// --- start screen ----------------------------------------------------------------------------
void StartScreen(Transform* hud, GuideScript& guide) {
  // Holds the ordinary start screen and the VIP screen side by side under one ButtonInstructions.
  // The VIP card, buttons and tap catcher are all children of the VIP node, so switching rvScreen
  // shows or hides them together.
  GameObject& holder = GameObject::Create("StartScreen", hud);
  RectTransform::Of(holder).StretchToParent();
  ButtonInstructions& screen = holder.AddComponent<ButtonInstructions>();
  screen.animationTime = 0.35f;
  screen.startButtonFactorSize = Vec3(1.0f);

  // The VIP screen sits under the VIP buttons.
  RectTransform& vip = Stretch("VipScreen", &holder.transform());
  Image& dim = vip.gameObject().AddComponent<Image>();
  dim.color = Color(0.30f, 0.20f, 0.34f, 0.55f);
  RectTransform& card =
      At("Card", &vip.transform(), Vec2(0.5f), Vec2(880.0f, 760.0f), Vec2(0.0f, 120.0f));
  Rounded(card, Color(1.0f, 0.98f, 0.95f, 1.0f), 3.0f);
  SoftShadow(card.gameObject(), 16.0f, 0.2f);
  RectTransform& ribbon =
      At("Ribbon", &card.transform(), kTop, Vec2(620.0f, 130.0f), Vec2(0.0f, 0.0f));
  Rounded(ribbon, kLemon, 130.0f / 56.0f);
  SoftShadow(ribbon.gameObject(), 8.0f, 0.2f);
  Label(Stretch("Text", &ribbon.transform()), "VIP LEVEL", 66, kWhite)
      .gameObject()
      .AddComponent<Outline>()
      .effectColor = Color(0.6f, 0.4f, 0.1f, 0.35f);
  // The middle star is larger, 200 against 150, and sits 30 units higher than its neighbours.
  for (int i = 0; i < 3; ++i) {
    const float x = -200.0f + 200.0f * static_cast<float>(i);
    RectTransform& star = At("Star" + std::to_string(i), &card.transform(), Vec2(0.5f),
                             Vec2(i == 1 ? 200.0f : 150.0f), Vec2(x, i == 1 ? 110.0f : 80.0f));
    Picture(star, UiSprites::Star(), kGold);
    SoftShadow(star.gameObject(), 6.0f, 0.2f);
  }
  Label(Node("Subtitle", &card.transform(), Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f),
             Vec2(-100.0f, 160.0f), Vec2(0.0f, 250.0f)),
        "A SPECIAL CANDLE,\nJUST FOR YOU!", 46, kInk);
  screen.rvScreen = &vip.gameObject();

  // Full-screen taps count as the start button.
  auto fullScreen = [](Transform* parent, const std::string& name) {
    // The image has alpha 0 but is still needed, as a button without a graphic receives no taps.
    // The transition is off because there is nothing visible to animate.
    RectTransform& rt = Stretch(name, parent);
    Image& catcher = rt.gameObject().AddComponent<Image>();
    catcher.color = Color(1, 1, 1, 0);
    Button& b = rt.gameObject().AddComponent<Button>();
    b.transition = Button::Transition::None;
    return &b;
  };
  // The catchers are made before the pill buttons, which therefore lie above them and receive
  // their own presses; otherwise a tap on SKIP or NO, THANKS would count as a start. The VIP
  // catcher comes after the card, so taps on the card do start the level.
  screen.AllScreenStartButton = fullScreen(&holder.transform(), "AllScreenStart");
  screen.rvAllScreenStartButton = fullScreen(&vip.transform(), "VipAllScreenStart");
  vip.transform().SetAsLastSibling();

  screen.startButton =
      &PillButton("StartButton", &holder.transform(), Vec2(0.5f), Vec2(600.0f, 180.0f),
                  Vec2(0.0f, -330.0f), kMint, "LET'S PLAY!", 76);
  Button& skip = PillButton("SkipButton", &holder.transform(), Vec2(0.5f), Vec2(300.0f, 110.0f),
                            Vec2(0.0f, -560.0f), kLilac, "SKIP", 48);
  RectTransform& skipBadge =
      At("AdBadge", &skip.transform(), Vec2(1.0f, 1.0f), Vec2(78.0f, 56.0f), Vec2(-6.0f, -4.0f));
  Picture(skipBadge, HudIcons::AdBadge(), kWhite).raycastTarget = false;
  screen.skipButton = &skip;

  Button& vipStart =
      PillButton("VipStartButton", &vip.transform(), Vec2(0.5f), Vec2(620.0f, 180.0f),
                 Vec2(0.0f, -400.0f), kPink, "LET'S PLAY!", 76);
  RectTransform& vipBadge = At("AdBadge", &vipStart.transform(), Vec2(0.0f, 1.0f),
                               Vec2(100.0f, 72.0f), Vec2(30.0f, -10.0f));
  Picture(vipBadge, HudIcons::AdBadge(), kWhite).raycastTarget = false;
  screen.rvStartButton = &vipStart;
  Button& noThanks =
      PillButton("NoThanksButton", &vip.transform(), Vec2(0.5f), Vec2(340.0f, 96.0f),
                 Vec2(0.0f, -600.0f), Color(0.75f, 0.70f, 0.78f, 1.0f), "NO, THANKS", 40);
  screen.rvNoThanksButton = &noThanks;
  // HudSessionPort reaches the start screen through this field.
  guide.buttonInstructions = &screen;
}

void BuildHud(GameObject& root) {
  Canvas& canvas = root.AddComponent<Canvas>();
  // Draws the HUD above canvases with a lower order.
  canvas.sortingOrder = 10;
  Transform* hud = &root.transform();
  // Both components must exist before the builders below run, as these write into them.
  BarsControl& bars = root.AddComponent<BarsControl>();
  GuideScript& guide = root.AddComponent<GuideScript>();

  qel::ui::DaysBar& days =
      DotsRow<qel::ui::DaysBar>(hud, "DaysBar", Vec2(0.0f, -90.0f), Vec2(520.0f, 96.0f), true);
  // The lengths of successive days: the first ends after 3 levels, the second after 7 in total and
  // the third after 12.
  days.NumberOfLevelsInDay = {3, 4, 5};
  RectTransform& gift =
      At("Bonus", &days.transform(), Vec2(1.0f, 0.5f), Vec2(92.0f), Vec2(30.0f, 0.0f));
  Picture(gift, UiSprites::Star(), kGold);
  SoftShadow(gift.gameObject(), 5.0f, 0.2f);
  days.bonus = &gift.gameObject();
  bars.daysBar = &days;
  bars.uiDotsBarControl =
      &DotsRow<UiDotsBarControl>(hud, "StepDots", Vec2(0.0f, -190.0f), Vec2(500.0f, 50.0f), false);

  bars.roundBar = &ProgressPill<RoundBarControl>(hud, "ProgressBar", Vec2(-60.0f, -285.0f), kMint);
  // Has the same place as the progress bar above and differs only in colour, so the two would
  // cover each other if shown together. Both are shifted 60 to the left to make room for the
  // percentage bubble.
  bars.runnerCandleBar =
      &ProgressPill<RoundBarControl>(hud, "RunnerBar", Vec2(-60.0f, -285.0f), kPeach);
  RoundBarControlWithStarsSystem& stars =
      ProgressPill<RoundBarControlWithStarsSystem>(hud, "StarBar", Vec2(-60.0f, -400.0f), kPink);
  StarMarks(stars);
  bars.roundBarControlWithStarsSystem = &stars;

  ChoiceBars(hud, bars);
  Prompt(hud, guide);
  CheckList(hud, guide);
  bars.emojisBar = &root.AddComponent<EmojisBarControl>();
  bars.effectsControl = &root.AddComponent<EffectsControl>();
  Guide(hud, guide);
  // Built last, so the start screen lies above the bars, prompt and guide, and its full-screen
  // button gets taps before they do.
  StartScreen(hud, guide);
}

}  // namespace

// The template is made on the first call and lives until the program ends, so callers may keep the
// reference.
const Template& HudTemplate() {
  static const Template hud("Hud", BuildHud);
  return hud;
}

// Builds the card with three rows, each a label, a bar and a star, and stores every row's
// component in the returned StarsUI. The bars start empty.
StarsUI& BuildStarsResult(Transform& parent, Vec2 position) {
  RectTransform& card = At("StarsResult", &parent, Vec2(0.5f), Vec2(900.0f, 560.0f), position);
  Rounded(card, kPanel, 2.6f);
  SoftShadow(card.gameObject(), 14.0f, 0.18f);
  StarsUI& ui = card.gameObject().AddComponent<StarsUI>();
  const char* names[] = {"DECORATIONS", "CREATIVITY", "COLORS"};
  const Color fills[] = {kPink, kLilac, kSky};
  // Pointers to the three fields let the loop fill them. The three arrays run in parallel, so an
  // entry moved in one must be moved in the others.
  Ref<BarWithStarInTheEnd>* slots[] = {&ui.Decorations, &ui.Creativity, &ui.Colors};
  for (int i = 0; i < 3; ++i) {
    // The rows are centred at 160, 0 and -160, with each label 48 above its bar.
    const float y = 160.0f - 160.0f * static_cast<float>(i);
    RectTransform& label = At(std::string(names[i]) + "Label", &card.transform(), Vec2(0.5f),
                              Vec2(620.0f, 50.0f), Vec2(-60.0f, y + 48.0f));
    Label(label, names[i], 36, kSoftInk, true, TextAnchor::MiddleLeft);
    RectTransform& track =
        At(names[i], &card.transform(), Vec2(0.5f), Vec2(620.0f, 52.0f), Vec2(-60.0f, y));
    Rounded(track, kTrack, 52.0f / 56.0f);
    RectTransform& fillRt = Stretch("Fill", &track.transform(), 6.0f);
    Image& fill = Rounded(fillRt, fills[i], 40.0f / 56.0f);
    fill.type = Image::Type::Filled;
    // A Filled image is cut off at fillAmount and does not keep rounded corners intact, so the
    // sprite set by Rounded is replaced with a plain pixel that can be cut at any width.
    fill.sprite = UiSprites::WhitePixel();
    fill.fillMethod = Image::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    RectTransform& starBack =
        At("StarSlot", &card.transform(), Vec2(0.5f), Vec2(104.0f), Vec2(330.0f, y));
    Picture(starBack, UiSprites::Star(), Color(0.88f, 0.84f, 0.90f, 1.0f));
    // The gold star covers the grey one exactly; switching it off leaves the grey slot visible.
    RectTransform& star = Stretch("Star", &starBack.transform(), 0.0f);
    Picture(star, UiSprites::Star(), kGold);
    SoftShadow(star.gameObject(), 5.0f, 0.22f);
    // Each row has its own component on the track, which ties that row's fill to its star.
    BarWithStarInTheEnd& bar = track.gameObject().AddComponent<BarWithStarInTheEnd>();
    bar.FullBarImage = &fill;
    bar.star = &star.gameObject();
    *slots[i] = &bar;
  }
  return ui;
}

}  // namespace cw::content
