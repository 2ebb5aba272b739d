#include "content/scenes/game_scene.h"

#include "common/confetti_burst.h"
#include "common/scene_kit.h"
#include "content/bonus/bonus_offer.h"
#include "content/dreams/dream_scenes.h"
#include "content/endscreens/reward_screens.h"
#include "content/hud/hud_icons.h"
#include "content/hud/hud_session_port.h"
#include "content/hud/hud_template.h"
#include "content/hud/wax_hud_port.h"
#include "content/levels/level_catalogue.h"
#include "content/shop/game_shop.h"
#include "framework/coins/number_counter.h"
#include "framework/components/rotator_object.h"
#include "framework/ui/generic_text.h"
#include "framework/ui/ui_kit.h"
#include "levelflow/crossfade_scenes.h"
#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "levelflow/main_ui_script.h"
#include "meta/endscreens/ui_end_day_screen.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/endscreens/ui_end_level_screen.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "meta/options/options_panel.h"
#include "platform/camrig/camrig.h"
#include "platform/core/scene.h"
#include "platform/mesh/mesh_builders.h"
#include "platform/render/render.h"
#include "platform/ui/glyph_prebake.h"
#include "services/analytics/analytics_control.h"
#include "waxmold/wax_game_session.h"

namespace cw::content {
namespace {

using namespace uikit;

constexpr int kMainUiSortingOrder = 10;
constexpr int kFadeSortingOrder = 800;
// How fast the money label counts to a new balance.
constexpr float kMoneyCountPerSecond = 300.0f;

// Passes one point as both anchors, so the box keeps a fixed size and pos is an offset from that
// point of the parent. With anchor {0.5, 1} and pos {0, -110} the label hangs 110 units below the
// parent's top centre.
Text& Label(Transform& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 pos,
            const std::string& text, int fontSize, Color color, bool bold = true) {
  return AddLabel(Box(name, parent, anchor, anchor, size, pos), text, fontSize, color,
                  TextAnchor::MiddleCenter, bold);
}

// The warm lights that come up once every wick burns: a faint back light that is on at once and
// the candles' glow (the second child) that fades in.
void BuildEndLevelLights(GameAssets& assets) {
  GameObject& lights = GameObject::Create("End Level Fire Candle Lights", &assets.transform());
  GameObject& back = GameObject::Create("Back Light", &lights.transform());
  back.transform().SetPosition({0.0f, 2.6f, 2.5f});
  Light& rim = back.AddComponent<Light>();
  rim.type = LightType::Point;
  rim.color = Color(1.0f, 0.62f, 0.3f);
  rim.intensity = 0.5f;
  rim.range = 6.0f;
  GameObject& glow = GameObject::Create("Candle Glow", &lights.transform());
  glow.transform().SetPosition({0.0f, 2.4f, -2.6f});
  Light& light = glow.AddComponent<Light>();
  light.type = LightType::Point;
  light.color = Color(1.0f, 0.72f, 0.4f);
  light.intensity = 1.4f;
  light.range = 7.0f;
  lights.SetActive(false);
  assets.endLevelFireCandleLights = Ref<GameObject>(lights);
  assets.endLevelConfettiBlastSquidGame = &SquidConfettiBurst();
}

// A label that counts to the balance it is given, through its number counter.
void CountingLabel(Text& label) {
  auto& generic = label.gameObject().AddComponent<qel::ui::GenericText>();
  generic.plainText = Ref<Text>(label);
  auto& counter = label.gameObject().AddComponent<qel::coin::NumberCounter>();
  counter.counter = Ref<qel::ui::GenericText>(generic);
  counter.numberOfValuePerSecond = kMoneyCountPerSecond;
}

// Money pill top right, "Day " label top centre, the message for a build with no level.
void BuildTopBar(Transform& canvas, MainUiScript& ui) {
  RectTransform& money = Box("Money Pannel", canvas, {1, 1}, {1, 1}, {300, 110}, {-180, -90});
  AddImage(money, UiSprites::RoundedRect(), Color(0.20f, 0.14f, 0.16f, 0.75f));
  AddImage(Box("Coin", money.transform(), {0, 0.5f}, {0, 0.5f}, {80, 80}, {55, 0}),
           UiSprites::Coin(), kGold);
  Text& amount = AddLabel(Box("Money", money.transform(), {0, 0}, {1, 1}, {-100, 0}, {45, 0}), "0",
                          52, kCream, TextAnchor::MiddleCenter, true);
  ui.Money = Ref<Text>(amount);
  // Purchases count the balance down.
  CountingLabel(amount);
  ui.MoneyPannel = Ref<GameObject>(money.gameObject());

  RectTransform& day = Box("Level Label Panel", canvas, {0.5f, 1}, {0.5f, 1}, {340, 110}, {0, -90});
  AddImage(day, UiSprites::RoundedRect(), Color(0.20f, 0.14f, 0.16f, 0.75f));
  ui.CurrentLevelText = Ref<Text>(AddLabel(Fill("Day Label", day.transform()), "Day 1", 56, kCream,
                                           TextAnchor::MiddleCenter, true));

  Text& none =
      Label(canvas, "No Level Message", {0.5f, 0.5f}, {900, 400}, {0, 200}, "", 54, kCream);
  none.gameObject().AddComponent<Outline>().effectColor = Color(0, 0, 0, 0.4f);
  none.gameObject().SetActive(false);
  ui.noLevelMessage = Ref<Text>(none);
}

UIEndDayScreen& BuildDayScreen(Transform& winCanvas) {
  RectTransform& root = Fill("End Day Screen", winCanvas);
  UIEndDayScreen& screen = root.gameObject().AddComponent<UIEndDayScreen>();
  AddImage(Fill("Shade", root.transform()), UiSprites::WhitePixel(), kDim);
  RectTransform& card =
      Box("Card", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 1000}, {0, 40});
  AddImage(card, UiSprites::RoundedRect(), Color(0.99f, 0.90f, 0.78f, 1));
  Transform& c = card.transform();
  screen.Title = Ref<Text>(
      Label(c, "Title", {0.5f, 1}, {840, 240}, {0, -170}, "DAY 1 \n COMPLETE!", 76, kWax));
  screen.NumberOfCoinsLabel =
      Ref<Text>(Label(c, "Bonus", {0.5f, 0.5f}, {520, 140}, {0, 40}, "+250", 88, kInk));
  CoinBalance(root.transform(), screen);
  Ref<UIEndDayScreen> self(screen);
  Button& collect = AddButton("Collect Button", c, {720, 160}, {0, 250}, "COLLECT BONUS", kMint,
                              [self] {
                                if (self) self->OnCollectDayEndBonus();
                              },
                              {0.5f, 0});
  VideoBadge(collect);
  screen.continueButton = Ref<Button>(collect);
  screen.noThanksButton = Ref<Button>(AddButton("No Thanks Button", c, {420, 100}, {0, 100},
                                                "NO THANKS", Color(0.62f, 0.55f, 0.52f, 1),
                                                [self] {
                                                  if (self) self->OnClickNoThanks();
                                                },
                                                {0.5f, 0}));
  // The bonus flies from its amount (the card's centre is 40 over the screen's).
  FlyingCoins(root.transform(), screen, {0, 80});
  root.gameObject().SetActive(false);
  return screen;
}

void BuildWinCanvas(Transform& canvas, MainUiScript& ui) {
  RectTransform& win = Fill("Game Win UI", canvas);
  // Over the level's own canvases and everything of the HUD; the 3D view is off behind it.
  ModalDialog::Make(win.gameObject());
  AddImage(Fill("Backdrop", win.transform()), UiSprites::WhitePixel(),
           Color(0.34f, 0.21f, 0.25f, 1.0f));
  AddImage(Box("Glow", win.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1300, 1300}, {0, 420}),
           UiSprites::Circle(), Color(1.0f, 0.72f, 0.40f, 0.16f));
  UiEndLevelScreen& end = win.gameObject().AddComponent<UiEndLevelScreen>();
  // The unlock control first: each reward screen adds its own bar layout to it.
  UnlockScreenUiControl& unlock = BuildUnlockControl(canvas);
  UIEndLevelPerType& diy = BuildRewardScreen(win.transform(), "DIY Reward Screen", unlock);
  UIEndLevelPerType& runner = BuildRewardScreen(win.transform(), "Runner Reward Screen", unlock);
  runner.Title->text = "LEVEL COMPLETE!";
  UIEndLevelPerType& shape =
      BuildRewardScreen(win.transform(), "Candle Shape Reward Screen", unlock);
  end.diyType = Ref<UIEndLevelPerType>(diy);
  end.runnerType = Ref<UIEndLevelPerType>(runner);
  end.candleShape = Ref<UIEndLevelPerType>(shape);
  BuildUnlockItemsScreen(win.transform(), unlock);
  end.uIEndDayScreen = Ref<UIEndDayScreen>(BuildDayScreen(win.transform()));
  BuildBonusOffer(win.transform(), canvas);

  RectTransform& rate = Box("Rate Us", win.transform(), {0, 1}, {0, 1}, {260, 110}, {170, -90});
  Button& rateButton =
      AddButton("Rate Us Button", rate.transform(), {260, 110}, {0, 0}, "RATE US", kRose, {});
  Ref<GameObject> rateRef(rateButton.gameObject());
  rateButton.onClick.AddListener([rateRef] {
    AnalyticsControl::Instance().RateUs();
    if (rateRef) Destroy(rateRef.get());
  });
  end.rateUsButton = rateRef;
  rate.gameObject().SetActive(false);

  ui.GameWinUI = Ref<GameObject>(win.gameObject());
  win.gameObject().SetActive(false);
}

void BuildFader() {
  GameObject& root = CanvasRoot("Crossfade Scenes", kFadeSortingOrder);
  root.GetComponent<Canvas>()->fitSafeArea = false;  // the fade covers the whole screen
  CrossfadeScenes& fader = root.AddComponent<CrossfadeScenes>();
  Image& image =
      AddImage(Fill("Fade", root.transform()), UiSprites::WhitePixel(), Color(0, 0, 0, 0));
  image.raycastTarget = false;
  fader.m_ImageBackground = Ref<Image>(image);
  // A turning ring and a word on the dark screen while the next scene loads.
  RectTransform& loading =
      Box("Loading Indicator", root.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 400}, {0, 0});
  RectTransform& ring =
      Box("Ring", loading.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {0, 60});
  AddImage(ring, UiSprites::Ring(), kWax).raycastTarget = false;
  RectTransform& gap = Box("Gap", ring.transform(), {0.5f, 1}, {0.5f, 1}, {46, 46}, {0, -8});
  AddImage(gap, UiSprites::Circle(), Color(0, 0, 0, 1)).raycastTarget = false;
  auto& spin = ring.gameObject().AddComponent<qel::movement::RotatorObject>();
  spin.axis = Vec3(0, 0, -1);
  spin.speed = 300.0f;
  AddLabel(Box("Label", loading.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 90}, {0, -100}),
           "Loading...", 48, kCream, TextAnchor::MiddleCenter, true)
      .raycastTarget = false;
  loading.gameObject().SetActive(false);
  fader.loadingIndicator = Ref<GameObject>(loading.gameObject());
}

void BuildGame() {
  // Creation order: the catalogue, the UI, the switcher, then the controller
  // that looks the first three up.
  GameObject& assetsObject = GameObject::Create("Game Assets");
  GameAssets& assets = assetsObject.AddComponent<GameAssets>();
  AuthorCatalogue(assets);
  BuildEndLevelLights(assets);

  GameObject& canvas = CanvasRoot("Main UI", kMainUiSortingOrder);
  MainUiScript& ui = canvas.AddComponent<MainUiScript>();
  BuildTopBar(canvas.transform(), ui);
  shop::BuildGameShop(ui);
  // The in-level HUD, reached by the session controller through its port.
  GameObject& hud = HudTemplate().Instantiate(&canvas.transform());
  RectTransform::Of(hud).StretchToParent();
  // The day dots sit under the "Day" label of the top bar.
  if (Transform* days = hud.transform().Find("DaysBar")) {
    RectTransform::Of(days->gameObject()).SetAnchoredPosition(Vec2(0.0f, -215.0f));
  }
  hud.AddComponent<HudSessionPort>();
  hud.AddComponent<WaxHudPort>().Build();
  qel::ui::OptionsPanel::Build(canvas.transform());
  BuildWinCanvas(canvas.transform(), ui);

  BuildFader();
  BuildDreamChanger();

  GameObject& manager = GameObject::Create("Game Manager");
  manager.AddComponent<GameManager>();
  manager.AddComponent<WaxGameSession>();
  // The camera pose the first level starts from.
  GameObject& pose = GameObject::Create("First Level Camera", &manager.transform());
  pose.transform().SetPosition({0.0f, 2.6f, -4.6f});
  pose.transform().LookAt(Vec3(0.0f, 0.8f, 0.0f));
  // The end screens' and pop-ups' text is baked while the scene loads, not when it shows.
  GameObject::Create("Glyph Prebake").AddComponent<GlyphPrebake>();
}

}  // namespace

void RegisterGameScene() {
  SceneManager::RegisterScene("Game", [] { BuildGame(); });
}

}  // namespace cw::content
