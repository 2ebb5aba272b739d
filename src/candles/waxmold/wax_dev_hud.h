#pragma once
// The HUD of the "WaxMold" development scene: a full, touchable HUD for the wax-mold level
// built with the UI toolkit (step dots, round progress, request bubble, the bottom bars of
// molds, colours, decorations, stands and lighters, the finish and OK buttons, the sand offer,
// the hand guide, stickers and the win card). The game's shared HUD takes its place in the
// main scene.

#include <functional>
#include <map>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "waxmold/wax_level_seams.h"

namespace cw {
class Image;
class Text;
}  // namespace cw

namespace cw::content {

class WaxDevHud : public Component, public WaxLevelHud {
  CW_COMPONENT(WaxDevHud)
 public:
  WaxDevHud() = default;
  WaxDevHud(const WaxDevHud&) = delete;

  // Builds the canvas under this object.
  void Build();
  void ShowWin(const WaxScore& score, int coins);

  void InitDots(int count) override;
  void SetStep(bool finish) override;
  void ShowProgress(bool show) override;
  void SetProgress(float value) override;
  void ShowColorBar(const std::vector<WaxColor>& colors,
                    std::function<void(const WaxColor&)> onPick,
                    std::function<void()> onFinish) override;
  void SetFinishButtonFor(float progress) override;
  void HideColorBar() override;
  void ShowRequest(const std::vector<WaxColor>& colors, bool withGuide) override;
  void TickRequest(int colorType) override;
  void HideRequest() override;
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
  void ShowGuide(WaxGuide guide, Vec2 screenPoint) override;
  void HideGuide() override;
  void ShowSticker() override;
  std::optional<Vec2> ScreenPoint(WaxHudTarget target, int key) const override;

 protected:
  void Update() override;

 private:
  struct Option {
    Ref<GameObject> button;
    int key = 0;
  };
  GameObject& NewBar(const std::string& title);
  GameObject& AddOption(GameObject& bar, int index, int count, Color color, bool locked,
                        std::function<void()> onClick);
  void ClearBar();
  void SetHint(const std::string& text);

  Ref<GameObject> canvas_, dots_, progress_, progressFill_, progressText_, bar_, finish_, ok_,
      request_, offer_, guide_, sticker_, hint_, win_, checklist_;
  std::vector<Ref<Image>> dotImages_;
  std::map<int, Ref<GameObject>> requestChecks_;
  std::vector<Option> options_;
  WaxHudTarget optionKind_ = WaxHudTarget::MoldOption;
  int dotIndex_ = 0;
  int dotCount_ = 0;
  float guideTime_ = 0.0f;
  float stickerTime_ = 0.0f;
};

}  // namespace cw::content
