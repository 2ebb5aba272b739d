#pragma once
// The candle blank on the lathe: its rings are cut by the chisel, smoothed by the torch and
// compared with the level's target. The blank spins about its local x axis; the axis height is
// its renderer's position.

#include <memory>
#include <optional>

#include "candles/shaping/lathe_rings.h"
#include "hud/color_data.h"
#include "platform/base/curve.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class ChiselController;
class TorchController;
class Drell_Candle;
class MeshFilter;
class MeshRenderer;
class Rotator;

class MeshModifier : public Component {
  CW_COMPONENT(MeshModifier)
 public:
  MeshModifier() = default;
  MeshModifier(const MeshModifier&) = default;

  Ref<ChiselController> chiselController;
  Ref<TorchController> torchController;
  Ref<MeshFilter> filter;
  Ref<MeshRenderer> renderer;
  // The target shown to the player (its outline object).
  Ref<MeshFilter> toCompare;
  Ref<MeshFilter> toCompareTop;
  float sculptRotationSpeed = 360.0f;
  float paintRotationSpeed = 180.0f;
  Ref<Rotator> rotator;
  float allowedParticlesDistance = 0.38f;
  float targetMeshMargin = 0.05f;
  int smoothSharpness = 5;
  float smoothSpeed = 3.0f;
  Ref<Drell_Candle> candle;

  // Builds the rings of the blank now in the filter (its layout lets normals be refreshed
  // locally) and of `target`, and shows the target in the target filters.
  void ConfigureMesh(std::shared_ptr<Mesh> target, BlankLayout layout = {});
  void SetSculptMode();
  void SetPaintMode();
  void RecordPreSmoothRingRadiuses();
  float GetMatch() const;

  // The chisel's cut at `bladePos` (its blade object). Returns whether any ring was cut.
  bool EditRings(const GameObject& bladePos, float width, float height,
                 const AnimationCurve& shape);
  // The torch at `bladePos`: melts high rings toward their neighbours. Returns whether any ring
  // was touched.
  bool Smooth(const GameObject& bladePos, float width, float height, const AnimationCurve& curve);
  // Paints the vertices of the rings under (x, y) (world) in `color`.
  void PaintRings(float x, float y, float width, float height, Color color);
  // The wax layer at the ring's radius (its share of the blank's full radius).
  std::optional<ColorData> GetColorData(const Ring& ring) const;

  const LatheRings& lathe() const noexcept { return lathe_; }
  const std::vector<Ring>& targetRing() const noexcept { return targetRing_; }
  const std::vector<float>& preSmoothRingRadiuses() const noexcept {
    return preSmoothRingRadiuses_;
  }
  std::shared_ptr<Mesh> blankMesh() const;
  std::shared_ptr<Mesh> targetMesh() const noexcept { return target_; }
  bool configured() const noexcept { return configured_; }

 protected:
  void Awake() override;

 private:
  Vec3 BladeLocal(const GameObject& blade) const;
  float AxisDistance(Vec3 bladeLocal) const;
  Vec3 WorldScale() const;

  LatheRings lathe_;
  std::vector<Ring> targetRing_;
  std::vector<float> preSmoothRingRadiuses_;
  std::shared_ptr<Mesh> target_;
  bool configured_ = false;
};

}  // namespace cw
