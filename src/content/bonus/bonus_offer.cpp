/*
 * Paints the animated previews of four bonus games pixel by pixel and builds the popup that offers
 * a game. The preview functions each return six sprites, OfferTexts pairs them with a title and a
 * description, and BuildBonusOffer passes that data to the popup, wires its widgets and gives the
 * coordinator a reference to it. BonusGameOffers stands apart: a fixed table of levels and games
 * that uses none of the UI.
 */
#include "content/bonus/bonus_offer.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "bonus/gif_player.h"
#include "bonus/rv_games_creator.h"
#include "bonus/rv_pop_up.h"
#include "platform/render/texture.h"
#include "services/uikit/ui_kit.h"

namespace cw::content {
namespace {

using namespace uikit;

// The painters place most shapes in absolute pixels, so a change of size crops or pads the
// drawings and does not scale them.
constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 200;
// Must stay above 1: the previews divide by kFrames - 1 so that their last frame lands on t = 1.
constexpr int kFrames = 6;

// Paints a candle standing on a dish: `height` of the frame, the sides rippled by
// `rough`, a pool of `pool` under it and a flame when `lit`.
std::shared_ptr<Sprite> CandleFrame(float height, float rough, float pool, bool lit, Color wax) {
  auto tex = std::make_shared<Texture2D>(kFrameWidth, kFrameHeight, Color(0, 0, 0, 0));
  const float cx = kFrameWidth * 0.5f;
  const float floorY = 30.0f;
  const float top = floorY + height * 130.0f;
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      const float fx = static_cast<float>(x) + 0.5f;
      const float fy = static_cast<float>(y) + 0.5f;
      // Later tests overwrite earlier ones, so their order is the depth order: dish, pool, candle,
      // flame. Pixels outside all of them stay transparent.
      Color c(0, 0, 0, 0);
      // The dish.
      if (fy < floorY && fy > floorY - 14.0f && std::abs(fx - cx) < 70.0f)
        c = Color(0.78f, 0.76f, 0.8f, 1);
      // The pool on the dish.
      if (fy >= floorY && fy < floorY + pool * 14.0f && std::abs(fx - cx) < 64.0f) c = wax;
      // The candle, its sides rippled.
      const float halfWidth = 30.0f + rough * 6.0f * std::sin(fy * 0.35f) + (1.0f - height) * 18.0f;
      // The half width is 30 px, give or take 6 px of ripple, plus up to 18 px as the candle gets
      // lower, so melting wax also sags outward. With `rough` and `height` between 0 and 1 it
      // stays at 24 or more, and the division below never meets zero.
      if (fy >= floorY && fy < top && std::abs(fx - cx) < halfWidth) {
        const float shade = 0.85f + 0.15f * (1.0f - std::abs(fx - cx) / halfWidth);
        c = Color(wax.r * shade, wax.g * shade, wax.b * shade, 1);
      }
      // The flame.
      if (lit) {
        const float dx = (fx - cx) / 9.0f;
        const float dy = (fy - (top + 18.0f)) / 16.0f;
        if (dx * dx + dy * dy < 1.0f)
          c = dy > 0.2f ? Color(1, 0.85f, 0.3f, 1) : Color(1, 0.55f, 0.15f, 1);
      }
      tex->SetPixel(x, y, c);
    }
  }
  tex->Apply();
  return Sprite::Create(tex, "bonus preview");
}

std::vector<std::shared_ptr<Sprite>> MeltingPreview() {
  std::vector<std::shared_ptr<Sprite>> frames;
  for (int i = 0; i < kFrames; ++i) {
    const float t = static_cast<float>(i) / (kFrames - 1);
    // Height falls from 1 to 0.15 while the pool rises to 14 px; in the last frame the stub's top
    // at 49.5 still shows above the pool's at 44.
    frames.push_back(
        CandleFrame(1.0f - 0.85f * t, 0.3f * t, t, false, Color(0.97f, 0.6f, 0.7f, 1)));
  }
  return frames;
}

std::vector<std::shared_ptr<Sprite>> SmoothingPreview() {
  std::vector<std::shared_ptr<Sprite>> frames;
  for (int i = 0; i < kFrames; ++i) {
    const float t = static_cast<float>(i) / (kFrames - 1);
    frames.push_back(
        CandleFrame(0.95f, 1.0f - t, 0.2f * t, i == kFrames - 1, Color(0.62f, 0.78f, 0.95f, 1)));
  }
  return frames;
}

// Paints one frame with `paint(x, y)` giving each pixel's colour (y from the bottom).
template <class F>
std::shared_ptr<Sprite> PaintFrame(F paint) {
  auto tex = std::make_shared<Texture2D>(kFrameWidth, kFrameHeight, Color(0, 0, 0, 0));
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      tex->SetPixel(x, y, paint(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
    }
  }
  tex->Apply();
  return Sprite::Create(tex, "bonus preview");
}

// `tipY` is the centre of the ellipse: the flame reaches 12 px above and below it, so callers add
// a gap over the wax.
bool InFlame(float fx, float fy, float cx, float tipY) {
  const float dx = (fx - cx) / 7.0f;
  const float dy = (fy - tipY) / 12.0f;
  return dx * dx + dy * dy < 1.0f;
}

// A square candle whose red coat curls off from the top, showing its coloured layers.
std::vector<std::shared_ptr<Sprite>> CarvingPreview() {
  const Color layers[] = {{0.98f, 0.36f, 0.42f, 1}, {1.0f, 0.62f, 0.30f, 1},
                          {1.0f, 0.86f, 0.34f, 1},  {0.56f, 0.84f, 0.44f, 1},
                          {0.36f, 0.72f, 0.92f, 1}, {0.58f, 0.50f, 0.90f, 1}};
  const Color coat(0.78f, 0.10f, 0.22f, 1);
  std::vector<std::shared_ptr<Sprite>> frames;
  for (int i = 0; i < kFrames; ++i) {
    const float t = static_cast<float>(i) / (kFrames - 1);
    const float floorY = 30.0f, top = 170.0f, cx = kFrameWidth * 0.5f;
    const float knife = top - t * (top - floorY);
    // The first match wins here, the reverse of CandleFrame, so the tests run from front to back.
    // The blade comes last and shows only where no other shape was drawn. PaintFrame calls the
    // lambda before returning, so capturing the loop's locals by reference holds.
    frames.push_back(PaintFrame([&](float fx, float fy) {
      if (fy < floorY && fy > floorY - 12.0f && std::abs(fx - cx) < 66.0f)
        return Color(0.78f, 0.76f, 0.8f, 1);
      const float dx = fx - cx;
      // The curl: a roll of coat just above the knife, growing as it comes down.
      const float roll = 5.0f + 12.0f * t;
      // The roll fills the band from the knife to 2 * roll above it. The t > 0 test leaves the
      // uncut first frame without a curl.
      if (t > 0.0f && std::abs(dx) < 42.0f && std::abs(fy - (knife + roll)) < roll) {
        const float shade = 0.8f + 0.3f * (fy - knife) / (2.0f * roll);
        return Color(coat.r * shade, coat.g * shade, coat.b * shade, 1);
      }
      if (fy >= floorY && fy < top && std::abs(dx) < 38.0f) {
        if (fy < knife) return coat;
        // Six bands of about 23.3 px counted from the floor: fy = 100.5 gives 70.5 / 23.3 = 3.02,
        // so layers[3]. The clamp keeps a quotient rounded up at the very top inside the array.
        const int layer = std::min(5, static_cast<int>((fy - floorY) / ((top - floorY) / 6.0f)));
        return layers[layer];
      }
      if (fy >= top && fy < top + 10.0f && std::abs(dx) < 2.0f) return Color(0.15f, 0.12f, 0.1f, 1);
      // The knife beside the cut.
      if (std::abs(fy - knife) < 3.0f && dx > -46.0f && dx < 74.0f)
        return Color(0.88f, 0.9f, 0.94f, 1);
      return Color(0, 0, 0, 0);
    }));
  }
  return frames;
}

// Three candles in a row going out one by one before a little character.
std::vector<std::shared_ptr<Sprite>> BlowingPreview() {
  const Color wax[] = {{0.98f, 0.62f, 0.70f, 1}, {0.62f, 0.80f, 0.98f, 1}, {1.0f, 0.86f, 0.44f, 1}};
  std::vector<std::shared_ptr<Sprite>> frames;
  for (int i = 0; i < kFrames; ++i) {
    // Integer division gives 0, 0, 1, 2, 2, 3 candles out over the six frames, so the row starts
    // fully lit and ends dark.
    const int out = std::min(3, i * 4 / kFrames);
    const float walker = 22.0f + 10.0f * static_cast<float>(i);
    frames.push_back(PaintFrame([&](float fx, float fy) {
      // Candles are tested before the character, so it passes behind the first one as it walks
      // from x = 22 to 72. Those with an index of `out` or more, the ones further right, keep
      // their flames.
      for (int c = 0; c < 3; ++c) {
        const float cx = 58.0f + 38.0f * static_cast<float>(c);
        const float height = 60.0f + 14.0f * static_cast<float>(c);
        if (fy > 24.0f && fy < 24.0f + height && std::abs(fx - cx) < 11.0f) return wax[c];
        if (c >= out && InFlame(fx, fy, cx, 24.0f + height + 14.0f))
          return fy > 24.0f + height + 16.0f ? Color(1, 0.85f, 0.3f, 1) : Color(1, 0.55f, 0.15f, 1);
      }
      // The character: a blue body and a round head.
      const float hx = (fx - walker) / 13.0f, hy = (fy - 92.0f) / 13.0f;
      if (hx * hx + hy * hy < 1.0f) return Color(1.0f, 0.84f, 0.70f, 1);
      if (fy > 24.0f && fy < 80.0f && std::abs(fx - walker) < 12.0f)
        return Color(0.36f, 0.62f, 0.92f, 1);
      if (fy < 24.0f && fy > 14.0f && fx > 8.0f && fx < 152.0f)
        return Color(0.62f, 0.42f, 0.30f, 1);
      return Color(0, 0, 0, 0);
    }));
  }
  return frames;
}

// Calling this paints all 24 frames at once, so the cost falls when the offer is built, not when
// the popup opens.
std::shared_ptr<const RVGamesPopUpData> OfferTexts() {
  auto data = std::make_shared<RVGamesPopUpData>();
  data->rvGamePopUpData = {
      {RVGameType::Melting, "BONUS: MELT IT!", "Melt a whole candle down\nwith a gas torch!",
       MeltingPreview()},
      {RVGameType::Smoothing, "BONUS: SMOOTH IT!", "Warm a rough candle\nuntil it shines!",
       SmoothingPreview()},
      {RVGameType::CarvingSwipe, "BONUS: CARVE IT!",
       "Peel the coat off a candle\nand show its colours!", CarvingPreview()},
      {RVGameType::Blowing, "BONUS: BLOW IT!",
       "Stop the bar, blow out the candles\nand win the gift!", BlowingPreview()},
  };
  return data;
}

}  // namespace

// Each pair is a finished level, counted from 0, and the game offered after it: {3, melting}
// follows the fourth level. Levels rise without repeats, and the first four entries already cover
// all four games.
std::vector<RVLevelData> BonusGameOffers() {
  const int melting = static_cast<int>(RVGameType::Melting);
  const int smoothing = static_cast<int>(RVGameType::Smoothing);
  const int carving = static_cast<int>(RVGameType::CarvingSwipe);
  const int blowing = static_cast<int>(RVGameType::Blowing);
  // From the fourth level on, never on a level that dreams; every game comes round within
  // the first thirty levels even for a player who turns down one offer in three.
  return {{3, melting},  {6, blowing},  {8, smoothing}, {10, carving}, {13, smoothing},
          {16, melting}, {20, blowing}, {23, carving},  {27, melting}};
}

void BuildBonusOffer(Transform& winCanvas, Transform& mainCanvas) {
  GameObject& holder = GameObject::Create("RV Games Creator", &mainCanvas);
  RVGamesCreator& creator = holder.AddComponent<RVGamesCreator>();

  RectTransform& root = Fill("RV Pop Up", winCanvas);
  RVPopUp& popUp = root.gameObject().AddComponent<RVPopUp>();
  popUp.rvGamesPopUpData = OfferTexts();
  AddImage(Fill("Shade", root.transform()), UiSprites::WhitePixel(), kDim);
  RectTransform& card =
      Box("Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1180}, {0, 40});
  AddImage(card, UiSprites::RoundedRect(), Color(0.99f, 0.90f, 0.78f, 1));
  Transform& c = card.transform();
  popUp.title = Ref<Text>(AddLabel(Box("Title", c, {0.5f, 1}, {0.5f, 1}, {860, 130}, {0, -100}),
                                   "BONUS GAME", 66, kWax, TextAnchor::MiddleCenter, true));
  RectTransform& frame = Box("Preview Frame", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {420, 500}, {0, 130});
  AddImage(frame, UiSprites::RoundedRect(), Color(0.98f, 0.80f, 0.72f, 1));
  RectTransform& preview =
      Box("Preview", frame.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 400}, {0, 0});
  AddImage(preview, nullptr, Color::white()).preserveAspect = true;
  popUp.gifPlayer = Ref<GIFPlayer>(preview.gameObject().AddComponent<GIFPlayer>());
  popUp.description =
      Ref<Text>(AddLabel(Box("Description", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {820, 150}, {0, -210}),
                         "", 44, kInk, TextAnchor::MiddleCenter, false));
  // Both buttons are built without a click callback. Adding them to the popup's lists below is
  // their only tie to it here, so a new button needs an entry there too.
  Button& yes =
      AddButton("RV Yes Button", c, {640, 160}, {0, 230}, "WATCH & PLAY", kMint, {}, {0.5f, 0});
  Button& no = AddButton("RV No Button", c, {420, 100}, {0, 90}, "NO THANKS",
                         Color(0.62f, 0.55f, 0.52f, 1), {}, {0.5f, 0});
  popUp.yesButton.emplace_back(yes);
  popUp.noButton.emplace_back(no);
  root.gameObject().SetActive(false);
  creator.rvPopUp = Ref<RVPopUp>(popUp);
}

}  // namespace cw::content
