/*
 * Builds the canvas of a bonus scene with two screens under one UI manager: the play screen, which
 * the manager starts on, and the reward screen, which starts inactive. Clicks are forwarded to
 * components: the exit button to RVEndGameButton, the two reward buttons to RVEndLevelScreen. The
 * returned BonusUi holds plain pointers into these objects, so it owns nothing and is good only
 * while the canvas exists.
 */
#include "content/bonus/bonus_ui.h"

#include "bonus/rv_end_game_button.h"
#include "bonus/rv_end_level_screen.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/ui_manager.h"
#include "framework/ui/ui_screen.h"
#include "services/uikit/ui_kit.h"

namespace cw::content {
namespace {

using namespace uikit;

constexpr int kBonusUiSortingOrder = 20;

void BuildPlayScreen(Transform& canvas, const std::string& title, const std::string& hint,
                     BonusUi& out) {
  RectTransform& screen = Fill("Play Screen", canvas);
  screen.gameObject().AddComponent<qel::ui::UIScreen>().screenCode = ScreenCode::GamePlay;
  RectTransform& banner =
      Box("Title Banner", screen.transform(), {0.5f, 1}, {0.5f, 1}, {560, 110}, {0, -90});
  AddImage(banner, UiSprites::RoundedRect(), Color(0.20f, 0.14f, 0.16f, 0.75f));
  AddLabel(Fill("Title", banner.transform()), title, 50, kGold, TextAnchor::MiddleCenter, true);
  RectTransform& hintBox =
      Box("Hint", screen.transform(), {0.5f, 0}, {0.5f, 0}, {900, 120}, {0, 170});
  Text& hintText = AddLabel(hintBox, hint, 46, kCream, TextAnchor::MiddleCenter, true);
  hintText.gameObject().AddComponent<Outline>().effectColor = Color(0, 0, 0, 0.45f);
  // The scene builder gets the label and the screen through `out`, so it can change the hint or
  // add its own widgets to the play screen.
  out.hint = &hintText;
  out.playScreen = &screen.transform();
  GameObject* buttonObject = nullptr;
  // Built with an empty callback because the component that handles the click is added to the
  // button's own object, which exists only after this call. The listener is attached once that
  // component is there.
  Button& leave = AddButton("End Game Button", screen.transform(), {200, 96}, {130, -90}, "EXIT",
                            Color(0.62f, 0.55f, 0.52f, 1), {}, {0, 1});
  buttonObject = &leave.gameObject();
  RVEndGameButton& end = buttonObject->AddComponent<RVEndGameButton>();
  Ref<RVEndGameButton> endRef(end);
  // The lambda holds a Ref and tests it, so a click that arrives after the component is gone does
  // nothing.
  leave.onClick.AddListener([endRef] {
    if (endRef) endRef->OnClick();
  });
}

void BuildRewardScreen(Transform& canvas, BonusUi& out) {
  RectTransform& screen = Fill("Win Screen", canvas);
  screen.gameObject().AddComponent<qel::ui::UIScreen>().screenCode = ScreenCode::LevelEndWin;
  AddImage(Fill("Shade", screen.transform()), UiSprites::WhitePixel(), kDim);
  RectTransform& root = Fill("RV End Level Screen", screen.transform());
  root.gameObject().AddComponent<qel::ui::UIElement>().id = "rvEndLevelScreen";
  RVEndLevelScreen& reward = root.gameObject().AddComponent<RVEndLevelScreen>();
  RectTransform& card =
      Box("Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1000}, {0, 40});
  AddImage(card, UiSprites::RoundedRect(), kCream);
  // This is the card alone; the shade behind it belongs to the screen and is not covered by this
  // reference.
  reward.EndLevelCanvas = Ref<GameObject>(card.gameObject());
  Transform& c = card.transform();
  reward.Title = Ref<Text>(AddLabel(Box("Title", c, {0.5f, 1}, {0.5f, 1}, {860, 200}, {0, -130}),
                                    "BONUS\nCOMPLETE!", 76, kWax, TextAnchor::MiddleCenter, true));
  RectTransform& pill = Box("Reward", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 150}, {0, 60});
  AddImage(pill, UiSprites::RoundedRect(), Color(0.96f, 0.86f, 0.70f, 1));
  AddImage(Box("Coin", pill.transform(), {0, 0.5f}, {0, 0.5f}, {100, 100}, {80, 0}),
           UiSprites::Coin(), kGold);
  // The anchors stretch the label over the pill, and the negative width takes 140 off its 520. The
  // remaining 380 is shifted 60 to the right, which leaves the left end to the coin.
  reward.NumberOfCoinsLabel =
      Ref<Text>(AddLabel(Box("Coins To Add", pill.transform(), {0, 0}, {1, 1}, {-140, 0}, {60, 0}),
                         "+100", 72, kInk, TextAnchor::MiddleCenter, true));
  RectTransform& balance =
      Box("Coins Destination", c, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 80}, {0, -70});
  reward.CoinsDestination = Ref<GameObject>(balance.gameObject());
  reward.CoinCounter = Ref<Text>(
      AddLabel(Fill("Balance", balance.transform()), "0", 44, Color(0.45f, 0.35f, 0.30f, 1)));
  // Taken before the buttons are made, since both callbacks capture it.
  Ref<RVEndLevelScreen> self(reward);
  reward.continueButton =
      Ref<Button>(AddButton("Triple Button", c, {640, 160}, {0, 250}, "CLAIM x3", kMint,
                            [self] {
                              if (self) self->OnClick3X();
                            },
                            {0.5f, 0}));
  reward.noThanksButton = Ref<Button>(AddButton("No Thanks Button", c, {420, 100}, {0, 100},
                                                "NO THANKS", Color(0.62f, 0.55f, 0.52f, 1),
                                                [self] {
                                                  if (self) self->OnClickNoThanks();
                                                },
                                                {0.5f, 0}));
  // Deactivated only once all fields and callbacks are set. The pointer stored in `out` stays
  // usable while the screen is inactive.
  screen.gameObject().SetActive(false);
  out.reward = &reward;
}

}  // namespace

BonusUi BuildBonusUi(const std::string& title, const std::string& hint) {
  BonusUi out;
  GameObject& canvas = CanvasRoot("Bonus UI", kBonusUiSortingOrder);
  auto& manager = canvas.AddComponent<qel::ui::UIManager>();
  manager.startScreen = ScreenCode::GamePlay;
  BuildPlayScreen(canvas.transform(), title, hint, out);
  BuildRewardScreen(canvas.transform(), out);
  return out;
}

}  // namespace cw::content
