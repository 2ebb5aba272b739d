#pragma once
// The wax-mold level's HUD in the shipped game: the level talks to the game's own bars (mold,
// colour, decoration, stand and lighter bars), the step dots, the round progress bar, the guide
// hand, the decoration check-list, the request bubble and the pop-ups through this one
// component on the HUD.

#include <functional>
#include <vector>

#include "meta/store/candle_preview.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "waxmold/wax_level_seams.h"

namespace cw {
class BarsControl;
class LevelData;
class PopupsScript;
class RectTransform;
class StoreUiCandleBubble;
class UiWaxColorBar;
class Template;
struct ColorData;
}  // namespace cw

namespace cw::content {

// The game's level HUD on a canvas of its own, for a scene that plays one level by itself.
WaxLevelHud* BuildLevelHudScreen();

class WaxHudPort : public Component, public WaxLevelHud {
  CW_COMPONENT(WaxHudPort)
 public:
  WaxHudPort() = default;
  WaxHudPort(const WaxHudPort&) = delete;

  Ref<PopupsScript> popups;
  Ref<StoreUiCandleBubble> requestBubble;
  // The pop-it level's complete button ("popItCompleteButton").
  Ref<GameObject> completeButton;
  // The disc in the poured colour with its symbol, beside the pour aim.
  Ref<GameObject> pourAim;

  // Builds the pop-ups and the request bubble under this HUD object.
  void Build();

  void InitDots(int count) override;
  void SetStep(bool finish) override;
  void ShowProgress(bool show) override;
  void SetProgress(float value) override;
  void ShowColorBar(const std::vector<WaxColor>& colors,
                    std::function<void(const WaxColor&)> onPick,
                    std::function<void()> onFinish) override;
  void SetFinishButtonFor(float progress) override;
  void HideColorBar() override;
  void ShowSecondColorBar(const std::vector<WaxColor>& colors,
                          std::function<void(const WaxColor&)> onPick) override;
  void HideSecondColorBar() override;
  void ShowPopitBar(const std::vector<PopitType>& shapes,
                    std::function<void(PopitType)> onPick) override;
  void HidePopitBar() override;
  void ShowCompleteButton(std::function<void()> onClick) override;
  void HideCompleteButton() override;
  void ShowRequest(const std::vector<WaxColor>& colors, bool withGuide) override;
  // The candle the request bubble shows for a level: its kind's own look (a wax-mold level's
  // is its mold); none without a level.
  static CandlePreview RequestLook(const LevelData* record);
  void TickRequest(int colorType) override;
  void HideRequest() override;
  std::vector<ColorBubbleEntry> RequestEntries() const override;
  void ShowMoldBar(const std::vector<MoldType>& molds,
                   std::function<void(MoldType)> onPick) override;
  void HideMoldBar() override;
  void ShowSandOffer(const WaxBarOption& sand, std::function<void()> onWatch,
                     std::function<void()> onDecline) override;
  void HideSandOffer() override;
  void ShowDecorationBar(const std::vector<DecorationType>& kinds,
                         std::function<void(DecorationType)> onPick,
                         std::function<void()> onFinish) override;
  void HideDecorationBar() override;
  void ShowCheckList(const std::vector<DecorationType>& goals) override;
  void CheckListUsed(DecorationType kind) override;
  void ShowStandBar(const std::vector<WaxBarOption>& stands, std::function<void(int)> onPick,
                    std::function<void()> onOk) override;
  void SetStandOkVisible(bool visible) override;
  void HideStandBar() override;
  void ShowLighterBar(const std::vector<WaxBarOption>& lighters,
                      std::function<void(int)> onPick) override;
  void HideLighterBar() override;
  // The words that go with a guide's hand on a new player's first level.
  static const char* GuideHint(WaxGuide guide);
  void ShowPourAim(const std::optional<PourAim>& aim) override;
  void ShowGuide(WaxGuide guide, Vec2 screenPoint) override;
  void HideGuide() override;
  void ShowSticker() override;
  std::optional<Vec2> ScreenPoint(WaxHudTarget target, int key) const override;

 private:
  BarsControl* Bars() const;
  StoreUiCandleBubble* Bubble() const;
  void OnColor(ColorData color);
  void OnColorFinish();
  void OnMold(MoldType mold);
  void OnPopit(PopitType shape);
  void OnComplete();
  void ShowColors(UiWaxColorBar* bar, std::function<void(const WaxColor&)> onPick,
                  std::function<void()> onFinish);
  void HideColors(UiWaxColorBar* bar);
  void OnDecoration(DecorationType kind);
  void OnDecorationFinish();
  void OnStand(StandType stand);
  void OnLighter(const Template* lighter);

  std::function<void(const WaxColor&)> onColor_;
  std::function<void()> onColorFinish_;
  std::function<void(MoldType)> onMold_;
  std::function<void(PopitType)> onPopit_;
  std::function<void()> onComplete_;
  std::function<void(DecorationType)> onDecoration_;
  std::function<void()> onDecorationFinish_;
  std::function<void(int)> onStand_;
  std::function<void(int)> onLighter_;
  int lighterCount_ = 0;
  std::vector<int> requestTypes_;
};

}  // namespace cw::content
