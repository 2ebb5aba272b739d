/*
 * Builds the shop room's canvas in code and wires the objects it makes into the components that
 * run it. BuildShopUi creates the root, then calls one local builder per area; these make their
 * boxes through Rect and Centered, add images and labels, and fill the public fields of StoreUI,
 * StoreUiCandleBubble and the three purchase components. Objects that share a spot, such as candle
 * previews or the coin and ad faces, are stacked here, and the components get references to switch
 * between them. Tap handling is not set up here: buttons are only created and handed over.
 */
#include "content/shop/shop_ui.h"

#include <array>
#include <string>

#include "content/hud/hud_icons.h"
#include "content/shop/shop_textures.h"
#include "framework/ui/ui_kit.h"
#include "meta/store/coins_helper.h"
#include "meta/store/upgrade_floor_button.h"
#include "meta/store/upgrade_interior.h"
#include "meta/store/upgrade_walls_button.h"
#include "platform/ui/ui.h"

namespace cw::content::shop {

namespace {

constexpr Color kInk = palette::kCocoa;
constexpr Color kCream = palette::kCream;
constexpr Color kPanel = palette::kWarmPanel;
constexpr Color kCoral = palette::kCoral;
constexpr Color kGreen = palette::kGreen;
constexpr Color kBlue = palette::kBlue;

// Equal anchors make size the box's own size. With anchors spread from 0 to 1, size is added to
// the parent's, so a negative value is a margin.
RectTransform& Rect(const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                    Vec2 size, Vec2 position) {
  return uikit::Box(name, *parent, anchorMin, anchorMax, size, position);
}

RectTransform& Centered(const std::string& name, Transform* parent, Vec2 size, Vec2 position) {
  return Rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

Image& AddImage(RectTransform& rect, std::shared_ptr<Sprite> sprite, Color color,
                bool sliced = false) {
  Image& image = uikit::AddImage(rect, std::move(sprite), color);
  // Sliced keeps the corners of a rounded rectangle unstretched at any box size, so the
  // RoundedRect callers pass true; circles, coins and icons are scaled whole.
  image.type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  return image;
}

Text& AddLabel(RectTransform& rect, const std::string& text, int size, Color color,
               TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = true) {
  return uikit::AddLabel(rect, text, size, color, alignment, bold);
}

// A soft drop shadow under a card or button.
void DropShadow(RectTransform& rect, Vec2 size, float round) {
  (void)round;
  RectTransform& shadow = Centered("Shadow", &rect.transform(), size, Vec2(0, -10));
  AddImage(shadow, UiSprites::RoundedRect(), Color(0.25f, 0.12f, 0.08f, 0.22f), true)
      .raycastTarget = false;
  shadow.transform().SetAsFirstSibling();
}

// A round button with an icon and a caption under it.
Button& RoundButton(const std::string& name, Transform* parent, Vec2 anchor, Vec2 position,
                    std::shared_ptr<Sprite> icon, Color color, const std::string& caption) {
  // The layers are children of one rect and are added from back to front: shade, face, ring, icon.
  // They let taps through, so the round hit image on the rect itself is what receives them.
  RectTransform& rect = Rect(name, parent, anchor, anchor, {220, 220}, position);
  RectTransform& shade = Centered("Shade", &rect.transform(), {220, 220}, {0, -10});
  AddImage(shade, UiSprites::Circle(), Color(0.25f, 0.12f, 0.08f, 0.25f)).raycastTarget = false;
  RectTransform& face = Centered("Face", &rect.transform(), {220, 220}, {0, 0});
  Image& faceImage = AddImage(face, UiSprites::Circle(), color);
  faceImage.raycastTarget = false;
  RectTransform& ring = Centered("Ring", &rect.transform(), {190, 190}, {0, 0});
  AddImage(ring, UiSprites::Ring(), Color(1, 1, 1, 0.45f)).raycastTarget = false;
  RectTransform& iconRect = Centered("Icon", &rect.transform(), {150, 150}, {0, 4});
  AddImage(iconRect, std::move(icon), Color::white()).raycastTarget = false;
  // Alpha 0 hides this image, yet it must stay: it keeps its raycast setting, unlike the layers
  // above, and serves as the button's target graphic.
  Image& hit = AddImage(rect, UiSprites::Circle(), Color(1, 1, 1, 0));
  Button& button = rect.gameObject().AddComponent<Button>();
  button.transition = Button::Transition::Scale;
  button.targetGraphic = Ref<Graphic>(hit);
  // The circle ends 110 below the centre and the caption spans 115 to 185 below it. A button
  // therefore needs its centre at least 185 above the bottom edge for the caption to stay on
  // screen.
  RectTransform& label = Centered("Caption", &rect.transform(), {320, 70}, {0, -150});
  AddLabel(label, caption, 46, kCream).gameObject().AddComponent<Outline>().effectColor =
      Color(0.35f, 0.18f, 0.12f, 0.9f);
  return button;
}

void BuildCoinCounter(Transform& root) {
  // Anchored to the top right corner by its centre: -195 + 165 leaves 30 to the right edge, and
  // -95 + 55 leaves 40 to the top.
  RectTransform& pill = Rect("Coins", &root, {1, 1}, {1, 1}, {330, 110}, {-195, -95});
  DropShadow(pill, {330, 110}, 55);
  AddImage(pill, UiSprites::RoundedRect(), kPanel, true);
  RectTransform& coin = Rect("Coin", &pill.transform(), {0, 0.5f}, {0, 0.5f}, {96, 96}, {52, 0});
  AddImage(coin, UiSprites::Coin(), Color::white());
  // Stretched over the pill, less 120 in width: 330 - 120 = 210 for the number, moved 50 right to
  // make room for the coin.
  RectTransform& amount = Rect("Amount", &pill.transform(), {0, 0}, {1, 1}, {-120, 0}, {50, 0});
  Text& text = AddLabel(amount, "", 54, kInk);
  // The label starts empty and no reference to it is returned. This tag is the only link made here
  // between the label and the coin code, so it has to be kept if the counter is rebuilt.
  text.gameObject().SetTag(std::string(CoinsHelper::kMoneyTextTag));
}

Ref<StoreUiCandleBubble> BuildBubble(Transform& root) {
  RectTransform& bubble = Centered("Candle Bubble", &root, {420, 250}, {-180, 410});
  // Half of this circle overlaps the bubble, whose lower edge is at -125. The smaller dot sits
  // further down and right with a gap between them, which makes a thought bubble leading to the
  // lower right.
  RectTransform& tail = Centered("Tail", &bubble.transform(), {70, 70}, {150, -120});
  AddImage(tail, UiSprites::Circle(), kPanel).raycastTarget = false;
  RectTransform& tail2 = Centered("Tail Dot", &bubble.transform(), {40, 40}, {200, -165});
  AddImage(tail2, UiSprites::Circle(), kPanel).raycastTarget = false;
  AddImage(bubble, UiSprites::RoundedRect(), kPanel, true).raycastTarget = false;
  StoreUiCandleBubble& b = bubble.gameObject().AddComponent<StoreUiCandleBubble>();
  // The first colour also paints the default candle and heads the list given to SetIcon below, so
  // picture and colours agree before a level sets its own.
  const Color waxes[] = {{0.96f, 0.56f, 0.58f, 1}, {0.99f, 0.86f, 0.55f, 1}};
  // Drawn once: the bubble is built again for every level.
  static const std::array<std::shared_ptr<Sprite>, 6> candles = {
      CandleIcon(waxes[0]),
      CandleIcon({0.62f, 0.78f, 0.98f, 1}),
      CandleIcon({0.99f, 0.84f, 0.48f, 1}),
      CandleIcon({0.98f, 0.66f, 0.42f, 1}),
      CandleIcon({0.84f, 0.70f, 0.96f, 1}),
      CandleIcon({0.99f, 0.93f, 0.84f, 1})};
  RectTransform& candle = Centered("Preview", &bubble.transform(), {170, 170}, {-95, 5});
  AddImage(candle, candles[0], Color::white()).raycastTarget = false;
  // Only this default candle goes into previews and starts visible; the others get a field per
  // kind.
  b.previews.emplace_back(candle.gameObject());
  // The previews a level picks: every wax-mold shape, and a candle for the other kinds.
  const auto preview = [&](const std::string& name, std::shared_ptr<Sprite> sprite) {
    RectTransform& rect = Centered(name, &bubble.transform(), {170, 170}, {-95, 5});
    Image& image = AddImage(rect, std::move(sprite), Color::white());
    image.raycastTarget = false;
    // Icons need not be square, so this fits them into the 170 box without distortion.
    image.preserveAspect = true;
    // All previews lie on the same spot as the default candle. Left active, they would be drawn
    // over one another.
    rect.gameObject().SetActive(false);
    return Ref<GameObject>(rect.gameObject());
  };
  // Index m of moldPreviews is the shape with enum value m. That holds while MoldType counts up
  // from 0 without gaps; a shape added after Fennix gets no preview until this bound moves.
  for (int m = 0; m <= static_cast<int>(MoldType::Fennix); ++m) {
    const MoldType mold = static_cast<MoldType>(m);
    b.moldPreviews.push_back(preview("Mold " + std::string(ToString(mold)), HudIcons::Mold(mold)));
  }
  b.hotWaterCandles = {preview("Hot Water Candle", candles[1])};
  b.rollCandles = {preview("Roll Candle", candles[2])};
  b.runnerCandle = {preview("Runner Candle", candles[3])};
  b.dipCandle = {preview("Dip Candle", candles[4])};
  b.popit = preview("Popit", HudIcons::Popit(PopitType::Heart));
  b.candleShaping = preview("Shaping Candle", candles[5]);
  for (int i = 0; i < 3; ++i) {
    // Fills a grid of two columns: slot 0 at (40, 40), slot 1 at (120, 40), slot 2 at (40, -40).
    // The step of 80 leaves 4 between slots of 76.
    RectTransform& slot = Centered("Swatch " + std::to_string(i), &bubble.transform(), {76, 76},
                                   {40 + 80.0f * (i % 2), 40 - 80.0f * (i / 2)});
    AddImage(slot, UiSprites::Circle(), Color(1, 1, 1, 1)).raycastTarget = false;
    // The 60 wide colour on the 76 wide white slot leaves a rim of 8, which keeps pale colours
    // visible on the panel.
    RectTransform& swatch = Centered("Colour", &slot.transform(), {60, 60}, {0, 0});
    AddImage(swatch, UiSprites::Circle(), Color::white()).raycastTarget = false;
    RectTransform& tick = Centered("Tick", &slot.transform(), {44, 44}, {0, 0});
    AddImage(tick, UiSprites::CheckMark(), Color::white()).raycastTarget = false;
    // White is a placeholder. The entry's index matches the slot number, and its two references
    // give access to the colour disc and the tick separately.
    b.CandleColor.push_back(ColorBubbleData{Color::white(), Ref<GameObject>(swatch.gameObject()),
                                            Ref<GameObject>(tick.gameObject())});
  }
  RectTransform& guide = Centered("Colors Guide", &bubble.transform(), {420, 60}, {0, -160});
  AddLabel(guide, "Use these colors", 40, kCream).gameObject().AddComponent<Outline>().effectColor =
      Color(0.35f, 0.18f, 0.12f, 0.9f);
  guide.gameObject().SetActive(false);
  b.ColorsGuide = Ref<GameObject>(guide.gameObject());
  // Comes last because SetIcon works on this component, whose previews and swatches must be in
  // place by then.
  b.SetIcon({waxes[0], waxes[1]}, 0);
  bubble.gameObject().SetActive(true);
  return Ref<StoreUiCandleBubble>(b);
}

// One purchase row of the store panel: icon, name and level, and the price button.
template <class B>
void PurchaseRow(Transform& panel, const std::string& name, float y, Color accent) {
  // The row holds two buttons: one over its whole area and the smaller Buy button inside it. Both
  // are handed to the component, which can tell the two taps apart.
  RectTransform& row = Centered(name + " Row", &panel, {920, 200}, {0, y});
  Image& rowImage = AddImage(row, UiSprites::RoundedRect(), Color(1, 1, 1, 0.9f), true);
  Button& all = row.gameObject().AddComponent<Button>();
  // Without a transition the wide card does not move when tapped; only Buy shows a press.
  all.transition = Button::Transition::None;
  all.targetGraphic = Ref<Graphic>(rowImage);
  RectTransform& badge =
      Rect("Badge", &row.transform(), {0, 0.5f}, {0, 0.5f}, {164, 164}, {100, 0});
  AddImage(badge, UiSprites::RoundedRect(), Color(accent.r, accent.g, accent.b, 0.35f), true)
      .raycastTarget = false;
  RectTransform& icon = Centered("Icon", &badge.transform(), {148, 148}, {0, 0});
  // No sprite yet: the image is passed on as purchase.image, and the component has to supply the
  // picture.
  Image& iconImage = AddImage(icon, nullptr, Color::white());
  iconImage.raycastTarget = false;
  iconImage.preserveAspect = true;
  // The text spans 205 to 535 from the row's left edge, between the badge ending at 182 and Buy
  // starting at 605.
  RectTransform& title = Rect("Name", &row.transform(), {0, 0.5f}, {0, 0.5f}, {330, 70}, {370, 34});
  AddLabel(title, name, 52, kInk, TextAnchor::MiddleLeft);
  RectTransform& level =
      Rect("Level", &row.transform(), {0, 0.5f}, {0, 0.5f}, {330, 60}, {370, -36});
  Text& levelText =
      AddLabel(level, "LVL 0/15", 40, Color(0.62f, 0.46f, 0.38f, 1), TextAnchor::MiddleLeft, false);

  RectTransform& buy = Rect("Buy", &row.transform(), {1, 0.5f}, {1, 0.5f}, {290, 130}, {-170, 0});
  RectTransform& buyShade = Centered("Shade", &buy.transform(), {290, 130}, {0, -8});
  AddImage(buyShade, UiSprites::RoundedRect(), Color(0.2f, 0.3f, 0.2f, 0.3f), true).raycastTarget =
      false;
  // The coin face and the ad face fill the same box, each with its own icon on the left. Both
  // start active, so the component must hide one group; the price label is shared.
  RectTransform& coinFace = Centered("Coin Face", &buy.transform(), {290, 130}, {0, 0});
  AddImage(coinFace, UiSprites::RoundedRect(), kGreen, true).raycastTarget = false;
  RectTransform& adFace = Centered("Ad Face", &buy.transform(), {290, 130}, {0, 0});
  AddImage(adFace, UiSprites::RoundedRect(), kBlue, true).raycastTarget = false;
  RectTransform& coin = Rect("Coin", &buy.transform(), {0, 0.5f}, {0, 0.5f}, {76, 76}, {58, 0});
  AddImage(coin, UiSprites::Coin(), Color::white()).raycastTarget = false;
  RectTransform& play = Rect("Play", &buy.transform(), {0, 0.5f}, {0, 0.5f}, {84, 84}, {58, 0});
  AddImage(play, PlayIcon(), Color::white()).raycastTarget = false;
  // 290 - 100 = 190 wide and centred 44 right of the middle, so the text runs from 94 to 284,
  // beside the icon.
  RectTransform& price = Rect("Price", &buy.transform(), {0, 0}, {1, 1}, {-100, 0}, {44, 0});
  Text& priceText = AddLabel(price, "", 50, kCream);
  priceText.gameObject().AddComponent<Outline>().effectColor = Color(0.1f, 0.2f, 0.1f, 0.35f);
  Image& buyHit = AddImage(buy, UiSprites::RoundedRect(), Color(1, 1, 1, 0), true);
  Button& buyButton = buy.gameObject().AddComponent<Button>();
  buyButton.transition = Button::Transition::Scale;
  buyButton.targetGraphic = Ref<Graphic>(buyHit);

  // B needs all the fields set below; the compiler checks this for each type used with the
  // template.
  B& purchase = row.gameObject().AddComponent<B>();
  // The visible row title doubles as the id, so rewording a title also changes the id.
  purchase.id = name;
  purchase.genericText = Ref<Text>(levelText);
  purchase.coinText = Ref<Text>(priceText);
  purchase.image = Ref<Image>(iconImage);
  purchase.button = Ref<Button>(buyButton);
  purchase.allButton = Ref<Button>(all);
  // Face and icon are listed together so that they switch as a pair. Anything added for one way of
  // paying belongs in its list.
  purchase.adsAndCoinItems.coinItems = {Ref<GameObject>(coinFace.gameObject()),
                                        Ref<GameObject>(coin.gameObject())};
  purchase.adsAndCoinItems.adsItems = {Ref<GameObject>(adFace.gameObject()),
                                       Ref<GameObject>(play.gameObject())};
}

GameObject& BuildStorePanel(Transform& root) {
  // Centred 470 above the bottom edge with a height of 860, the panel covers 40 to 900.
  RectTransform& panel = Rect("Store Panel", &root, {0.5f, 0}, {0.5f, 0}, {1000, 860}, {0, 470});
  DropShadow(panel, {1000, 860}, 60);
  AddImage(panel, UiSprites::RoundedRect(), kPanel, true);
  // The ribbon reaches from 360 to 480 while the panel's top is at 430, so it sticks out by 50.
  RectTransform& ribbon = Centered("Title Ribbon", &panel.transform(), {560, 120}, {0, 420});
  AddImage(ribbon, UiSprites::RoundedRect(), kCoral, true);
  RectTransform& title = Centered("Title", &ribbon.transform(), {560, 120}, {0, 0});
  AddLabel(title, "Room Upgrades", 60, kCream).gameObject().AddComponent<Outline>().effectColor =
      Color(0.55f, 0.22f, 0.16f, 0.8f);
  // Rows are 200 high and 220 apart, which leaves gaps of 20. The lowest ends at -310, above the
  // hint that starts at -335; a fourth row would need a taller panel.
  PurchaseRow<UpgradeFloorButton>(panel.transform(), "Floor", 230, Color(0.86f, 0.64f, 0.42f, 1));
  PurchaseRow<UpgradeWallsButton>(panel.transform(), "Walls", 10, Color(0.97f, 0.70f, 0.62f, 1));
  PurchaseRow<UpgradeInterior>(panel.transform(), "Decor", -210, Color(0.55f, 0.76f, 0.62f, 1));
  RectTransform& hint = Centered("Hint", &panel.transform(), {900, 60}, {0, -365});
  AddLabel(hint, "Short of coins? Watch a video to unlock it!", 34, Color(0.62f, 0.46f, 0.38f, 1),
           TextAnchor::MiddleCenter, false);
  return panel.gameObject();
}

}  // namespace

Ref<StoreUI> BuildShopUi(const ShopUiOptions& options) {
  RectTransform& root = RectTransform::Create("Shop Canvas");
  Canvas& canvas = root.gameObject().AddComponent<Canvas>();
  canvas.sortingOrder = options.sortingOrder;
  if (options.coinCounter) BuildCoinCounter(root.transform());

  // The component is added before its fields are filled, so nothing it does at the moment of being
  // added can rely on them.
  StoreUI& ui = root.gameObject().AddComponent<StoreUI>();
  ui.bubble = BuildBubble(root.transform());
  ui.photoWallButton =
      Ref<Button>(RoundButton("Photo Wall Button", &root.transform(), {0, 0},
                              {190, options.homeButtonsY}, FramesIcon(), kBlue, "Photos"));
  ui.storeButton =
      Ref<Button>(RoundButton("Store Button", &root.transform(), {1, 0},
                              {-190, options.homeButtonsY}, ShopIcon(), kCoral, "Store"));
  // Returns from the photo wall. Its centre at 190 puts the end of the caption just 5 above the
  // bottom edge.
  Button& home = RoundButton("Home Button", &root.transform(), {0.5f, 0}, {0, 190}, HomeIcon(),
                             kGreen, "Back");
  ui.homeButton = Ref<Button>(home);
  // The wall's hint rides with its button (shown and hidden with it), at the top of the screen.
  RectTransform& hint =
      Rect("Wall Hint", &home.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {760, 100}, {0, 1480});
  // Placed from the button's centre, the hint sits 190 + 1480 = 1670 above the bottom edge and
  // shifts whenever the button is moved.
  AddImage(hint, UiSprites::RoundedRect(), Color(0.36f, 0.22f, 0.16f, 0.55f), true).raycastTarget =
      false;
  RectTransform& hintText = Centered("Text", &hint.transform(), {740, 100}, {0, 0});
  AddLabel(hintText, "Tap a photo to look closer", 44, kCream);
  // A separate way back for the store, because the open panel covers the bottom centre where the
  // other one sits.
  ui.storeHomeButton =
      Ref<Button>(RoundButton("Store Home Button", &root.transform(), {0, 1},
                              options.storeHomePosition, HomeIcon(), kGreen, "Back"));
  GameObject& panel = BuildStorePanel(root.transform());
  // The panel is built active and hidden here, so the home view comes first. StoreUI gets the
  // reference it needs to open it.
  panel.SetActive(false);
  ui.storeUpgradeButtonsRoot = Ref<GameObject>(panel);
  return Ref<StoreUI>(ui);
}

}  // namespace cw::content::shop
