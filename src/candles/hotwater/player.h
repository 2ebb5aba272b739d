#pragma once
// The step machine of a hot-water level: Start -> Color (tint the candle) -> HotWater (push it
// down into the pot until it splashes in) -> None (it warms) -> Shape (bend it over its pads)
// -> (Stand) -> Lighter -> the win. Camera poses and candle poses are indexed by step; the
// score is 100 for colours when the chosen colour is the requested one (30 otherwise).

#include <vector>

#include "candles/hotwater/hot_water_types.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "waxmold/base_player.h"
#include "waxmold/pour_wax_base.h"
#include "waxmold/wax_types.h"

namespace cw {

class HotWaterCandleBase;
class LighterScript;
class ParticleSystem;
class StandCreator;
class UiHotWaterLines;

namespace hotwater {

class Player : public BasePlayer {
  CW_COMPONENT(Player)

 public:
  GameStep gameStep = GameStep::Start;
  std::vector<Ref<GameObject>> candleScripts;
  int CandleIndex = 0;
  Ref<HotWaterCandleBase> Candle;
  int NumberOfStars = 3;
  bool chooseStand = false;
  // Camera poses: 0 start and colour, 2 over the pot, 3 shaping, 4 lighting, 5 the photo.
  std::vector<Ref<GameObject>> cameraPos;
  // Candle poses: 0 start, 1 colour, 2 over the pot, 3 shaping, 4 lighting.
  std::vector<Ref<GameObject>> CandlePos;
  float timeToMove = 1.0f;
  Vec3 CandleStartPos{0.0f};
  Vec3 CandleStartRot{0.0f};
  float YFactor = 0.1f;
  Ref<GameObject> hotWaterBottle;
  Ref<GameObject> SwitchCandleColorPos;
  WaxColor choosedColor;
  Ref<UiHotWaterLines> UiHotWater;
  Ref<GameObject> ClickPads;
  Ref<LighterScript> lighterScript;
  std::vector<LighterOption> lighters;
  Ref<StandCreator> standCreator;
  Ref<ParticleSystem> endLevelEffect;
  Ref<GameObject> EndLevelCamPos;
  const Template* fireWickEffect = nullptr;
  // The level's targets and template (from the level record).
  HotWaterCandleData levelData;

  void NextStep();
  void TakeAPicture() override;
  // The lowest point of the candle as it is bent now.
  std::optional<float> LowestCandleY() const override;
  Transform* GetMoveObject();

  // Handlers of the HUD and the tools.
  void UiColorChoose_onSetOptioEvent(const WaxColor& color);
  void OnOkButtonClicked();
  void ChooseLighter(int index);
  void LighterScript_onFinishEvent(GameObject* firePosition);

  const WaxScore& starsUiData() const noexcept { return score_; }
  bool won() const noexcept { return won_; }
  // Every camera pose off, then pose k on (an index without a pose leaves them all off).
  void SwitchCamera(int k);
  // The camera pose shown now (-1: none).
  int activeCamera() const;
  static int ColorsScore(const WaxColor& chosen, const WaxColor& requested);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void InitCandle();
  void TakeCandle(int index);
  void MoveToPose(int k, float duration, std::function<void()> done);
  void PutOnHowWater();
  void Diped();
  void AfterWarming();
  void ShapeFrame();
  void SetToTheLighterStep();
  void ShowLighterBar();
  void MakeWin(int decorations, int colors);
  float BlendTime() const;
  void SetBlend(float seconds) const;
  GameObject* Pose(int k) const;

  WaxScore score_;
  bool standDone_ = false;
  bool lit_ = false;
  bool won_ = false;
};

}  // namespace hotwater
}  // namespace cw
