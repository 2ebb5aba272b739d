/*
 * Builds the overlays that come and go during a level: praise and failure stickers, the sand
 * offer, and the bubble with the wanted mold and colours. BuildPopups makes a full-size holder
 * with the PopupsScript on it and passes that script to two builders, each of which stores its
 * finished component there. BuildRequestBubble stands apart and returns its own component. The
 * stickers, the offer's panel and the bubble are switched off once built, so they stay hidden
 * until code holding those references switches them on.
 */
#include "content/hud/hud_popups.h"

#include "hud/color_symbol_badge.h"

#include <string>

#include "content/hud/hud_art.h"
#include "content/hud/hud_icons.h"
#include "hud/color_symbol_badge.h"
#include "hud/fade_under_pointer.h"
#include "hud/popups_script.h"
#include "meta/store/store_ui_candle_bubble.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_sprites.h"

namespace cw::content {
namespace {

using namespace hudart;

// What differs from sticker to sticker; size and position are the same for all and live in
// Sticker().
struct StickerLook {
  const char* text;
  Color color;
  float tilt;
};

// Returns the sticker switched off, for the caller to file in a list. The index only picks the
// side of the corner star: even numbers put it at the top right, odd ones at the top left, moved
// 20 units inwards either way.
GameObject& Sticker(Transform* parent, const StickerLook& look, int index) {
  RectTransform& rt = At(std::string("Sticker ") + look.text, parent, Vec2(0.5f, 0.5f),
                         Vec2(620.0f, 190.0f), Vec2(0.0f, 330.0f));
  // The tilt goes on the root, so badge, text and star turn together.
  rt.transform().SetLocalEulerAngles({0.0f, 0.0f, look.tilt});
  // A white die-cut edge around a coloured badge, with a star at its corner.
  Rounded(rt, kWhite, 190.0f / 56.0f).raycastTarget = false;
  SoftShadow(rt.gameObject(), 12.0f, 0.22f);
  // The inset of 12 on each side is what leaves the white edge visible. It also makes the badge
  // 190 - 24 = 166 high, the number used for its corners below.
  RectTransform& badge = Stretch("Badge", &rt.transform(), 12.0f);
  Rounded(badge, look.color, 166.0f / 56.0f).raycastTarget = false;
  // The gloss spans 55% to 90% of the badge's height, and the size of -60 keeps it 30 units clear
  // of each side.
  RectTransform& gloss = Node("Gloss", &badge.transform(), Vec2(0.0f, 0.55f), Vec2(1.0f, 0.9f),
                              Vec2(-60.0f, 0.0f), Vec2(0.0f));
  Rounded(gloss, Color(1, 1, 1, 0.28f), 0.6f).raycastTarget = false;
  Text& text = Label(Stretch("Text", &badge.transform(), 8.0f), look.text, 84, kWhite);
  text.raycastTarget = false;
  Outline& outline = text.gameObject().AddComponent<Outline>();
  outline.effectColor = Color(0.35f, 0.2f, 0.35f, 0.35f);
  outline.effectDistance = Vec2(3.0f, -3.0f);
  RectTransform& star = At("Star", &rt.transform(), Vec2(index % 2 == 0 ? 1.0f : 0.0f, 1.0f),
                           Vec2(110.0f), Vec2(index % 2 == 0 ? -20.0f : 20.0f, -10.0f));
  Picture(star, UiSprites::Star(), kGold).raycastTarget = false;
  SoftShadow(star.gameObject(), 4.0f, 0.25f);
  rt.gameObject().SetActive(false);
  return rt.gameObject();
}

// Sorts the stickers into three lists by occasion. The counter runs on across the lists so the
// star keeps changing sides: the good ones take 0 to 3, OOPS! takes 4 (star right) and TOO HOT!
// takes 5 (star left).
void BuildStickers(Transform& hud, PopupsScript& popups) {
  GameObject& holder = GameObject::Create("Stickers", &hud);
  RectTransform::Of(holder).StretchToParent();
  auto& stickers = holder.AddComponent<qel::popups::Stickers>();
  const StickerLook good[] = {{"AWESOME!", kPink, 6.0f},
                              {"PERFECT!", kMint, -5.0f},
                              {"SO PRETTY!", kLilac, 4.0f},
                              {"WOW!", kLemon, -7.0f}};
  int i = 0;
  for (const StickerLook& look : good)
    stickers.Good.emplace_back(Sticker(&holder.transform(), look, i++));
  stickers.WrongAnswer.emplace_back(
      Sticker(&holder.transform(), {"OOPS!", Color(0.62f, 0.58f, 0.72f, 1.0f), -4.0f}, i++));
  stickers.Hell.emplace_back(Sticker(&holder.transform(), {"TOO HOT!", kPeach, 5.0f}, i++));
  popups.popups_Stickers = Ref<qel::popups::Stickers>(stickers);
}

// The RVButtons component sits on the holder, which stays active; only the panel below it is
// switched off, so hiding the offer does not switch off the component that runs it.
void BuildSandOffer(Transform& hud, PopupsScript& popups) {
  GameObject& holder = GameObject::Create("Sand Offer", &hud);
  RectTransform::Of(holder).StretchToParent();
  auto& offer = holder.AddComponent<qel::popups::RVButtons>();
  RectTransform& panel =
      At("Panel", &holder.transform(), Vec2(0.5f, 0.0f), Vec2(640.0f, 560.0f), Vec2(0.0f, 420.0f));
  // The framed button: a card with the sand's swatch and the video badge.
  RectTransform& frame = At("Offer Button", &panel.transform(), Vec2(0.5f, 1.0f),
                            Vec2(560.0f, 380.0f), Vec2(0.0f, -200.0f));
  // This image keeps its raycast target because the Button needs a graphic that can be hit. The
  // pieces laid over it turn theirs off, so a press anywhere on the card lands here.
  Rounded(frame, kPanel, 3.0f);
  SoftShadow(frame.gameObject(), 14.0f, 0.2f);
  Button& watch = frame.gameObject().AddComponent<Button>();
  watch.transition = Button::Transition::Scale;
  RectTransform& ring = Stretch("Frame", &frame.transform(), 10.0f);
  Image& ringImage = Rounded(ring, kLemon, 2.6f);
  ringImage.raycastTarget = false;
  RectTransform& inner = Stretch("Inner", &ring.transform(), 10.0f);
  Rounded(inner, kPanel, 2.3f).raycastTarget = false;
  Label(Node("Title", &frame.transform(), Vec2(0.0f, 1.0f), Vec2(1.0f, 1.0f), Vec2(-60.0f, 70.0f),
             Vec2(0.0f, -60.0f)),
        "NEW SAND!", 50, kInk)
      .raycastTarget = false;
  RectTransform& swatch =
      At("Sand", &frame.transform(), Vec2(0.5f), Vec2(220.0f, 150.0f), Vec2(0.0f, -10.0f));
  Image& sand = Rounded(swatch, Color(0.98f, 0.74f, 0.8f, 1), 2.0f);
  sand.raycastTarget = false;
  SoftShadow(swatch.gameObject(), 6.0f, 0.2f);
  // A few grains on the swatch.
  for (int g = 0; g < 5; ++g) {
    // The five grains run from x = -70 to 70 in steps of 35 and alternate between 25 above and 20
    // below the middle.
    RectTransform& grain =
        At("Grain", &swatch.transform(), Vec2(0.5f), Vec2(26.0f),
           Vec2(-70.0f + 35.0f * static_cast<float>(g), g % 2 == 0 ? 25.0f : -20.0f));
    Picture(grain, UiSprites::Circle(), Color(1, 1, 1, 0.35f)).raycastTarget = false;
  }
  Text& label = Label(Node("Label", &frame.transform(), Vec2(0.0f, 0.0f), Vec2(1.0f, 0.0f),
                           Vec2(-60.0f, 60.0f), Vec2(0.0f, 55.0f)),
                      "TRY PINK SAND", 38, kSoftInk);
  label.raycastTarget = false;
  RectTransform& badge = At("AdBadge", &frame.transform(), Vec2(1.0f, 1.0f), Vec2(110.0f, 80.0f),
                            Vec2(-20.0f, -16.0f));
  Picture(badge, HudIcons::AdBadge(), kWhite).raycastTarget = false;
  Button& decline =
      PillButton("Decline Button", &panel.transform(), Vec2(0.5f, 0.0f), Vec2(360.0f, 100.0f),
                 Vec2(0.0f, 70.0f), Color(0.75f, 0.70f, 0.78f, 1.0f), "NO, THANKS", 40);
  offer.buttonWithFrame = Ref<Button>(watch);
  offer.buttonRegular = Ref<Button>(decline);
  offer.buttonPanel = Ref<GameObject>(panel.gameObject());
  offer.offerIcon = Ref<Image>(sand);
  offer.offerLabel = Ref<Text>(label);
  // The offer is answered before the mold can be pressed: a hold meant for the
  // sand never lands on the video button.
  ModalDialog::Make(panel.gameObject(), Color(0.0f, 0.0f, 0.0f, 0.35f));
  panel.gameObject().SetActive(false);
  popups.rVButtons = Ref<qel::popups::RVButtons>(offer);
}

}  // namespace

// The script must exist before the two builders run, since each writes its component into it.
PopupsScript& BuildPopups(Transform& hud) {
  GameObject& holder = GameObject::Create("Popups", &hud);
  RectTransform::Of(holder).StretchToParent();
  PopupsScript& popups = holder.AddComponent<PopupsScript>();
  BuildSandOffer(holder.transform(), popups);
  BuildStickers(holder.transform(), popups);
  return popups;
}

StoreUiCandleBubble& BuildRequestBubble(Transform& hud) {
  RectTransform& bubble =
      At("Request Bubble", &hud, Vec2(0.0f, 1.0f), Vec2(400.0f, 250.0f), Vec2(250.0f, -560.0f));
  Rounded(bubble, kPanel, 2.4f).raycastTarget = false;
  SoftShadow(bubble.gameObject(), 10.0f, 0.18f);
  // The bubble's lower edge is 125 below its centre, so this circle, reaching from -105 to -165,
  // merges into the panel. The next one is about 60 units away, more than the two radii (30 + 17),
  // and so stands free as a trailing dot.
  RectTransform& tail =
      At("Tail", &bubble.transform(), Vec2(0.5f), Vec2(60.0f), Vec2(150.0f, -135.0f));
  Picture(tail, UiSprites::Circle(), kPanel).raycastTarget = false;
  RectTransform& tail2 =
      At("Tail Dot", &bubble.transform(), Vec2(0.5f), Vec2(34.0f), Vec2(195.0f, -175.0f));
  Picture(tail2, UiSprites::Circle(), kPanel).raycastTarget = false;
  auto& b = bubble.gameObject().AddComponent<StoreUiCandleBubble>();
  // The bottle and the wicks pass under the bubble: it makes way for the finger.
  bubble.gameObject().AddComponent<FadeUnderPointer>();
  // The previews are added in enum order, so an index into the list is the MoldType value. They
  // share one spot, which means two switched on together would overlap.
  for (int m = 0; m < kMoldTypeCount; ++m) {
    RectTransform& preview = At("Preview " + std::to_string(m), &bubble.transform(), Vec2(0.5f),
                                Vec2(170.0f), Vec2(-95.0f, 0.0f));
    Picture(preview, HudIcons::Mold(static_cast<MoldType>(m)), kWhite).raycastTarget = false;
    preview.gameObject().SetActive(false);
    b.previews.emplace_back(preview.gameObject());
  }
  for (int i = 0; i < 3; ++i) {
    // The slots form a square with one corner empty: (60, 42), (140, 42) and (60, -42).
    RectTransform& slot =
        At("Swatch " + std::to_string(i), &bubble.transform(), Vec2(0.5f), Vec2(78.0f),
           Vec2(60.0f + 80.0f * static_cast<float>(i % 2), i < 2 ? 42.0f : -42.0f));
    Picture(slot, UiSprites::Circle(), kTrack).raycastTarget = false;
    RectTransform& swatch = Stretch("Colour", &slot.transform(), 8.0f);
    Picture(swatch, UiSprites::Circle(), kWhite).raycastTarget = false;
    ColorSymbolBadge::AddTo(swatch.gameObject(), 40);
    RectTransform& tick =
        At("Tick", &slot.transform(), Vec2(1.0f, 0.0f), Vec2(44.0f), Vec2(-8.0f, 8.0f));
    Picture(tick, UiSprites::Circle(), kMint).raycastTarget = false;
    Picture(Stretch("Mark", &tick.transform(), 7.0f), UiSprites::CheckMark(), kWhite)
        .raycastTarget = false;
    tick.gameObject().SetActive(false);
    // The entries follow slot order. White is only a starting colour; the swatch and tick
    // references let the bubble recolour and check off each one.
    b.CandleColor.push_back(ColorBubbleData{Color::white(), Ref<GameObject>(swatch.gameObject()),
                                            Ref<GameObject>(tick.gameObject())});
  }
  // Anchored to the lower edge and 64 high, the strip hangs from 18 to 82 units below the bubble
  // and is 60 units wider than it.
  RectTransform& guide = Node("Colors Guide", &bubble.transform(), Vec2(0.0f, 0.0f),
                              Vec2(1.0f, 0.0f), Vec2(60.0f, 64.0f), Vec2(0.0f, -50.0f));
  Rounded(guide, kPink, 64.0f / 56.0f).raycastTarget = false;
  Label(Stretch("Text", &guide.transform(), 4.0f), "Use these colors", 34, kWhite).raycastTarget =
      false;
  guide.gameObject().SetActive(false);
  b.ColorsGuide = Ref<GameObject>(guide.gameObject());
  bubble.gameObject().SetActive(false);
  return b;
}

}  // namespace cw::content
