#pragma once
// The manager of a dream scene: where the candle stands, the scene's camera that
// takes over once the candle is lit there, and the emoji reaction offered then.

#include "framework/patterns/singleton_t.h"
#include "hud/emojis_bar_control.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class LighterScript;
class VirtualCamera;

class CandleDreamSceneManager : public SingletonT<CandleDreamSceneManager> {
  CW_COMPONENT(CandleDreamSceneManager)

 public:
  CandleDreamSceneManager() = default;
  CandleDreamSceneManager(const CandleDreamSceneManager&) = default;

  Ref<GameObject> candlePosition;
  Ref<VirtualCamera> startCamera;
  EmojisBarActionType selectedEmoji = EmojisBarActionType::None;

  static void SetFarPlaneToCamera(float farPlane);
  void SetCandleToPosition(GameObject& moved);
  void SetToCandle();
  void SubscribeLighter(LighterScript& lighter);
  void OnLighted();

  bool lighted() const noexcept { return lighted_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine SubscribeLighters();
  void Unsubscribe();

  std::vector<Ref<LighterScript>> lighters_;
  bool lighted_ = false;
};

}  // namespace cw
