#pragma once
// What a wax-mold level needs from the HUD and from the level session, as two narrow
// interfaces. The level finds them by look-up each time it needs them (a component of the
// scene implements each); with none in the scene it talks to quiet stand-ins, so a level can
// run in a test without any UI: no bars are shown, ads are off, remote switches read their
// defaults and a win is only logged.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hud/popit_type.h"
#include "hud/second_color_scale_animation_tutorial.h"
#include "levelflow/level_records.h"
#include "platform/base/mathf.h"
#include "waxmold/wax_types.h"

namespace cw {

class Template;

enum class WaxGuide {
  DotsHandSwipeLeft,
  DotsHandSwipeRight,
  HandSandDrag,
  HandInfinity,
  HandDown,
  DotsHandTap,
};

// What the automatic player may ask the HUD to point at. `key` picks the option: the MoldType,
// colour type, DecorationType or option index; unused for the buttons.
enum class WaxHudTarget {
  MoldOption,
  ColorOption,
  FinishButton,
  DecorationOption,
  DecorationFinish,
  StandOption,
  StandOk,
  LighterOption,
  SandDecline,
  SecondColorOption,
  PopitOption,
  CompleteButton,
};

// One entry of the lighter or stand bar: a name and the colour its icon is drawn in.
struct WaxBarOption {
  std::string name;
  Color color = Color::white();
  bool locked = false;
};

// Where the pour aim is on screen and the wax it pours.
struct PourAim {
  Vec2 screenPoint{0.0f};  // the ring's centre, pixels, origin bottom-left
  float radius = 0.0f;     // the ring's radius in pixels
  int colorType = 0;
  Color color = Color::white();
};

// The level's HUD: the bars, the round progress bar, the step dots, the request bubble,
// guides and pop-ups.
class WaxLevelHud {
 public:
  virtual ~WaxLevelHud() = default;

  // Step dots: `finish` completes the current dot and moves on, otherwise it half-fills it.
  virtual void InitDots(int count) = 0;
  virtual void SetStep(bool finish) = 0;

  // The round progress bar (0..100); showing it resets it.
  virtual void ShowProgress(bool show) = 0;
  virtual void SetProgress(float value) = 0;

  // The wax colour bar; its finish button shows once the fill passes 90.
  virtual void ShowColorBar(const std::vector<WaxColor>& colors,
                            std::function<void(const WaxColor&)> onPick,
                            std::function<void()> onFinish) = 0;
  virtual void SetFinishButtonFor(float progress) = 0;
  virtual void HideColorBar() = 0;
  // The second colour bar (the hot-water candle's tints), without a finish button.
  virtual void ShowSecondColorBar(const std::vector<WaxColor>& colors,
                                  std::function<void(const WaxColor&)> onPick) {
    ShowColorBar(colors, std::move(onPick), {});
  }
  virtual void HideSecondColorBar() { HideColorBar(); }

  // The request bubble of the level's colours; `TickRequest` puts a check mark on one.
  virtual void ShowRequest(const std::vector<WaxColor>& colors, bool withGuide) = 0;
  virtual void TickRequest(int colorType) = 0;
  virtual void HideRequest() = 0;
  // The request bubble's colours as the colour hint sees them (none without a bubble).
  virtual std::vector<ColorBubbleEntry> RequestEntries() const { return {}; }

  virtual void ShowMoldBar(const std::vector<MoldType>& molds,
                           std::function<void(MoldType)> onPick) = 0;
  virtual void HideMoldBar() = 0;

  // The rewarded offer of another sand look, with its decline button.
  virtual void ShowSandOffer(const WaxBarOption& sand, std::function<void()> onWatch,
                             std::function<void()> onDecline) = 0;
  virtual void HideSandOffer() = 0;

  virtual void ShowDecorationBar(const std::vector<DecorationType>& kinds,
                                 std::function<void(DecorationType)> onPick,
                                 std::function<void()> onFinish) = 0;
  virtual void HideDecorationBar() = 0;
  // The check-list of two goal kinds, drawn from the decorations bar (one free, one locked);
  // `kinds` are the kinds the level's tool offers. `CheckListUsed` reports a shake of a kind.
  virtual void ShowCheckList(const std::vector<DecorationType>& kinds) = 0;
  virtual void CheckListUsed(DecorationType kind) = 0;

  virtual void ShowStandBar(const std::vector<WaxBarOption>& stands,
                            std::function<void(int)> onPick, std::function<void()> onOk) = 0;
  virtual void SetStandOkVisible(bool visible) = 0;
  virtual void HideStandBar() = 0;

  virtual void ShowLighterBar(const std::vector<WaxBarOption>& lighters,
                              std::function<void(int)> onPick) = 0;
  virtual void HideLighterBar() = 0;

  // The pop-it shape bar, and the button that pops the bubbles left.
  virtual void ShowPopitBar(const std::vector<PopitType>& shapes,
                            std::function<void(PopitType)> onPick) {
    (void)shapes;
    (void)onPick;
  }
  virtual void HidePopitBar() {}
  virtual void ShowCompleteButton(std::function<void()> onClick) { (void)onClick; }
  virtual void HideCompleteButton() {}

  // The pour aim while wax is aimed (its colour's symbol beside the ring when the player has
  // colour symbols on); none: the aim is gone.
  virtual void ShowPourAim(const std::optional<PourAim>& aim) { (void)aim; }

  virtual void ShowGuide(WaxGuide guide, Vec2 screenPoint) = 0;
  virtual void HideGuide() = 0;
  virtual void ShowSticker() = 0;

  // The screen point (pixels, origin bottom-left) of a control that is shown and usable now.
  virtual std::optional<Vec2> ScreenPoint(WaxHudTarget target, int key) const = 0;
};

// The level session: what level this is, remote switches, ads, analytics and the win.
class WaxLevelSession {
 public:
  virtual ~WaxLevelSession() = default;

  // 0 on the very first level.
  virtual int CurrentLevel() const = 0;
  virtual bool IsRvLevel() const = 0;
  // The mold the level asks for, and the index of its own template in the level list (-1 when
  // the session does not know one).
  virtual MoldType LevelMold() const = 0;
  virtual int LevelTemplateIndex() const = 0;
  // The level templates the mold choice picks from (the index above points into it); empty
  // when the session has none and the sand manager keeps its own list.
  virtual std::vector<const Template*> LevelTemplates() const { return {}; }
  virtual std::vector<WaxColor> RequestedColors() const = 0;
  // Every colour the colour bar offers, and the second bar.
  virtual std::vector<WaxColor> ColorCatalogue() const = 0;
  virtual std::vector<WaxColor> SecondColorCatalogue() const { return ColorCatalogue(); }
  // The hot-water settings of the level (none when the level is not one).
  virtual std::optional<HotWaterCandleData> HotWaterData() const { return std::nullopt; }
  // Remote switches by key ("autocomplete_sand", "RV_sand", "RV_hostage").
  virtual bool RemoteSwitch(std::string_view key, bool fallback) const = 0;
  // `then` runs when the advertisement closes (at once when ads are off).
  virtual void Interstitial(const std::string& placement, std::function<void()> then) = 0;
  virtual void RewardedAd(const std::string& location, int levelNumber,
                          std::function<void()> onSuccess) = 0;
  virtual void DesignEvent(const std::string& name, const std::string& value) = 0;
  // The photo-wall picture of the finished candle: the camera pose it is taken from.
  virtual void TakePicture(const std::string& label, Vec3 position, Quat rotation,
                           float fieldOfView) = 0;
  // Called once per level.
  virtual void Win(const WaxScore& score, int coins) = 0;
};

// The HUD and session of the scene, or the quiet stand-ins.
WaxLevelHud& LevelHud();
WaxLevelSession& LevelSession();

// Builds the game's level HUD in a scene of its own (a development scene of one level):
// the content installs the maker; without one nothing is built and the quiet HUD answers.
using LevelHudMaker = std::function<WaxLevelHud*()>;
void SetLevelHudMaker(LevelHudMaker maker);
WaxLevelHud* MakeLevelHud();

}  // namespace cw
