#pragma once
// The candle blank of the shaping game: the wax layers dipped onto it (newest first), their
// gradient on its materials, the blank mesh of the level's cross-section and its spin.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "candles/shaping/shaping_types.h"
#include "hud/color_data.h"
#include "platform/base/curve.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class CylinderRadiusController;
class MeshModifier;
class ParticleSystem;
class Renderer;
class Texture2D;

struct GradientSampler {
  Gradient gradient;
  std::string propertyName = "_LayerGradient";
  std::shared_ptr<Texture2D> texture;
  Ref<Renderer> renderer;
  // Bakes the gradient into the texture and sets it on the renderer's shared material.
  void Apply(const Gradient& g);
};

class Drell_Candle : public Component {
  CW_COMPONENT(Drell_Candle)
 public:
  Drell_Candle() = default;
  Drell_Candle(const Drell_Candle&) = default;

  std::vector<Ref<CylinderRadiusController>> cylinderRadiusController;
  float maxHeight = 0.5f;
  std::vector<GradientSampler> gradientSampler;
  int layerSize = 3;
  Ref<MeshModifier> meshModifier;
  std::vector<Ref<GameObject>> shadows;
  Ref<ParticleSystem> drippingParticle;
  std::vector<ColorData> colors;  // newest first
  std::vector<ColorData> allColors;

  // The blank gets the mesh of that cross-section (a copy of the provider's) and its outline is
  // measured again. False (logged) when no mesh is known for it.
  bool SetShapeType(CandleShapingShapeType shapeType);
  void SetRotatorSpeed(float speed);
  void SetShadowsActive(bool active);
  void AddColor(ColorType type);
  void Apply();
  Gradient CreateGradient() const;
  int CollectedLayerSize() const noexcept { return static_cast<int>(colors.size()); }
  std::optional<ColorData> GetColorDataAtDistance(float d) const;
  // A copy of the target outline object at `target`, parented to it.
  GameObject* MakePhotoObject(Transform& target) const;
  void DoDrippingParticle(ColorType type);
  void ResetCandle();
  void SetLayers(const CandleLayersData& layers);

 protected:
  void Awake() override;

 private:
  std::optional<ColorData> CatalogueColor(ColorType type) const;
};

}  // namespace cw
