#include "waxmold/wax_level_seams.h"

#include "platform/base/log.h"
#include "platform/core/object.h"

namespace cw {
namespace {

// Callbacks handed to the bars are dropped, so a step that waits for a pick gets none from here.
// The sand offer is the exception. The second colour bar is silent too, because the base class
// routes it to ShowColorBar.
class QuietHud final : public WaxLevelHud {
 public:
  void InitDots(int) override {}
  void SetStep(bool) override {}
  void ShowProgress(bool) override {}
  void SetProgress(float) override {}
  void ShowColorBar(const std::vector<WaxColor>&, std::function<void(const WaxColor&)>,
                    std::function<void()>) override {}
  void SetFinishButtonFor(float) override {}
  void HideColorBar() override {}
  void ShowRequest(const std::vector<WaxColor>&, bool) override {}
  void TickRequest(int) override {}
  void HideRequest() override {}
  void ShowMoldBar(const std::vector<MoldType>&, std::function<void(MoldType)>) override {}
  void HideMoldBar() override {}
  void ShowSandOffer(const WaxBarOption&, std::function<void()>,
                     std::function<void()> onDecline) override {
    // Nobody can decline an offer that is not shown: go on with the template's sand.
    if (onDecline) onDecline();
  }
  void HideSandOffer() override {}
  void ShowDecorationBar(const std::vector<DecorationType>&, std::function<void(DecorationType)>,
                         std::function<void()>) override {}
  void HideDecorationBar() override {}
  void ShowCheckList(const std::vector<DecorationType>&) override {}
  void CheckListUsed(DecorationType) override {}
  void ShowStandBar(const std::vector<WaxBarOption>&, std::function<void(int)>,
                    std::function<void()>) override {}
  void SetStandOkVisible(bool) override {}
  void HideStandBar() override {}
  void ShowLighterBar(const std::vector<WaxBarOption>&, std::function<void(int)>) override {}
  void HideLighterBar() override {}
  void ShowGuide(WaxGuide, Vec2) override {}
  void HideGuide() override {}
  void ShowSticker() override {}
  std::optional<Vec2> ScreenPoint(WaxHudTarget, int) const override { return std::nullopt; }
};

// Ad callbacks run inside the call itself, before it returns, so a caller must have its state
// ready beforehand. A rewarded ad counts as watched.
class OfflineSession final : public WaxLevelSession {
 public:
  // Not 0, which would mark the very first level.
  int CurrentLevel() const override { return 1; }
  bool IsRvLevel() const override { return false; }
  MoldType LevelMold() const override { return MoldType::Dumbbell; }
  int LevelTemplateIndex() const override { return -1; }
  std::vector<WaxColor> RequestedColors() const override { return {}; }
  std::vector<WaxColor> ColorCatalogue() const override { return {}; }
  bool RemoteSwitch(std::string_view, bool fallback) const override { return fallback; }
  void Interstitial(const std::string&, std::function<void()> then) override {
    if (then) then();
  }
  void RewardedAd(const std::string&, int, std::function<void()> onSuccess) override {
    if (onSuccess) onSuccess();
  }
  void DesignEvent(const std::string&, const std::string&) override {}
  void TakePicture(const std::string&, Vec3, Quat, float) override {}
  void Win(const WaxScore& score, int coins) override {
    Debug::Log("Wax level won with " + std::to_string(score.Stars()) + " stars and " +
               std::to_string(coins) + " coins");
  }
};

}  // namespace

// The result may be a component of the current scene, so fetch it again instead of keeping the
// reference across a scene change.
WaxLevelHud& LevelHud() {
  static QuietHud quiet;
  if (auto* hud = FindObjectOfType<WaxLevelHud>()) return *hud;
  return quiet;
}

namespace {
// Being a local static, the maker is constructed on first use, so it can be installed even during
// static initialisation elsewhere.
LevelHudMaker& Maker() {
  static LevelHudMaker maker;
  return maker;
}
}  // namespace

// Replaces any earlier maker; passing an empty function removes it.
void SetLevelHudMaker(LevelHudMaker maker) {
  Maker() = std::move(maker);
}

// The test comes first because calling an empty std::function throws.
WaxLevelHud* MakeLevelHud() {
  return Maker() ? Maker()() : nullptr;
}

WaxLevelSession& LevelSession() {
  static OfflineSession offline;
  if (auto* session = FindObjectOfType<WaxLevelSession>()) return *session;
  return offline;
}

}  // namespace cw
