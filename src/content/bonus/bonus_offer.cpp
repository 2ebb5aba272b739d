#include "content/bonus/bonus_offer.h"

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

constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 200;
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
      Color c(0, 0, 0, 0);
      // The dish.
      if (fy < floorY && fy > floorY - 14.0f && std::abs(fx - cx) < 70.0f)
        c = Color(0.78f, 0.76f, 0.8f, 1);
      // The pool on the dish.
      if (fy >= floorY && fy < floorY + pool * 14.0f && std::abs(fx - cx) < 64.0f) c = wax;
      // The candle, its sides rippled.
      const float halfWidth = 30.0f + rough * 6.0f * std::sin(fy * 0.35f) + (1.0f - height) * 18.0f;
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

std::shared_ptr<const RVGamesPopUpData> OfferTexts() {
  auto data = std::make_shared<RVGamesPopUpData>();
  data->rvGamePopUpData = {
      {RVGameType::Melting, "BONUS: MELT IT!", "Melt a whole candle down\nwith a gas torch!",
       MeltingPreview()},
      {RVGameType::Smoothing, "BONUS: SMOOTH IT!", "Warm a rough candle\nuntil it shines!",
       SmoothingPreview()},
  };
  return data;
}

}  // namespace

std::vector<RVLevelData> BonusGameOffers() {
  const int melting = static_cast<int>(RVGameType::Melting);
  const int smoothing = static_cast<int>(RVGameType::Smoothing);
  // From the fourth level on, never on a level that dreams.
  return {{3, melting},    {6, smoothing}, {8, melting},    {10, smoothing}, {13, melting},
          {16, smoothing}, {19, melting},  {23, smoothing}, {27, melting}};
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
