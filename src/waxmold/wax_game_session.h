#pragma once
// The pour-wax levels' session in the shipped game: the wax side (mold, template list,
// requested colours as wax colours, the colour catalogue) over the services every level
// gets (levelflow/level_services.h: level number, VIP mark, remote switches, ads, design
// events, the photo pose and the win). It sits on the session controller's object in the
// main scene.

#include "platform/core/object.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

class LevelData;

class WaxGameSession : public Component, public WaxLevelSession {
  CW_COMPONENT(WaxGameSession)
 public:
  WaxGameSession() = default;
  WaxGameSession(const WaxGameSession&) = default;

  int CurrentLevel() const override;
  bool IsRvLevel() const override;
  MoldType LevelMold() const override;
  int LevelTemplateIndex() const override;
  std::vector<const Template*> LevelTemplates() const override;
  std::vector<WaxColor> RequestedColors() const override;
  std::vector<WaxColor> ColorCatalogue() const override;
  std::vector<WaxColor> SecondColorCatalogue() const override;
  std::optional<HotWaterCandleData> HotWaterData() const override;
  bool RemoteSwitch(std::string_view key, bool fallback) const override;
  void Interstitial(const std::string& placement, std::function<void()> then) override;
  void RewardedAd(const std::string& location, int levelNumber,
                  std::function<void()> onSuccess) override;
  void DesignEvent(const std::string& name, const std::string& value) override;
  // Poses the level's photo camera (the EndLevelRenderCamera marker); the session controller
  // takes the one photo of the level.
  void TakePicture(const std::string& label, Vec3 position, Quat rotation,
                   float fieldOfView) override;
  void Win(const WaxScore& score, int coins) override;

  // The catalogue entry of a colour type as the level uses it.
  static WaxColor ColorOf(int colorType);

 private:
  const LevelData* Data() const;
};

}  // namespace cw
