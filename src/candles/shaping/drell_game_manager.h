#pragma once
// The shaping game's flow: a behaviour processor that runs the states choose shape, dipping,
// carving, smoothing, lighting and the end, on the scene's candle blank.

#include <optional>

#include "candles/shaping/shaping_types.h"
#include "framework/state/behaviour_processor.h"
#include "platform/core/ref.h"

namespace cw {

class ChiselCreator;
class Drell_Candle;
class DrippingController;
class Light;
class LightEnabler;
class ShapingHud;
class TorchController;

class DrellGameManager : public qel::state::BehaviourProcessor {
  CW_COMPONENT(DrellGameManager)
 public:
  DrellGameManager() = default;
  DrellGameManager(const DrellGameManager&) = default;

  static inline Ref<DrellGameManager> Instance;

  Ref<Drell_Candle> candle;
  Ref<GameObject> candleCarvePosition;
  Ref<GameObject> candleFirePosition;
  Ref<GameObject> candleFirePositionForDreamScene;
  Ref<GameObject> candleItemsCarvePosition;
  Ref<ChiselCreator> chiselCreator;
  Ref<TorchController> torchController;
  Ref<GameObject> referenceCandlePosition;
  Ref<GameObject> referencePhotoCameraPosition;
  Ref<GameObject> candleChooseColorPosition;
  Ref<Light> fireSpotLight;
  Ref<GameObject> drippingPosition;
  Ref<DrippingController> drippingController;
  Ref<LightEnabler> drippingLight;
  Ref<GameObject> photoCameraPosition;
  Ref<ShapingHud> hud;

  // The level being played (set by the choose-shape state).
  std::optional<CandleShapingLevelData> level;
  // The carving match, measured when the end state is entered.
  std::optional<float> accuracy;
  // Name of the state now running ("" between states).
  std::string_view currentStateName() const;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace cw
