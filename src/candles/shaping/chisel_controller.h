#pragma once
// The chisel the player drags under the spinning blank. Wherever its blade reaches into the
// blank the rings are cut to the blade's profile and chips fly in the colour of the layer
// reached. Dragging follows the pointer on a plane through the tool, slowed by friction while
// it cuts, and stays inside a box. The torch derives from it.

#include <array>
#include <map>
#include <vector>

#include "candles/shaping/shaping_types.h"
#include "framework/ui/speed_calculator.h"
#include "hud/color_data.h"
#include "platform/base/curve.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "waxmold/plane_drag.h"

namespace cw {

class MeshModifier;
class ParticleSystem;
class Renderer;

struct ChiselShape {
  ChiselType chiselShape = ChiselType::Flush;
  // Depth factor over the normalised distance 0..1 from the blade centre.
  AnimationCurve shape;
};

// Chips of one colour: a copy of the chip template that emits while it has active time left.
struct ParticleProcessor {
  Ref<ParticleSystem> particleSystem;
  float fullActiveTime = 0.2f;
  float currentActiveTime = 0.0f;
  ColorData colorData;
  std::string materialColorProperty;
};

class ChiselController : public Component {
  CW_COMPONENT(ChiselController)
 public:
  ChiselController() = default;
  ChiselController(const ChiselController&) = default;

  Ref<GameObject> chiselBlade;
  float chiselWidth = 0.3f;
  float chiselHeight = 0.06f;
  std::array<ChiselShape, 3> chiselShapes;  // flush, spike, round
  Ref<ParticleSystem> woodParticles;        // the chip template
  bool clicked = false;
  bool IsCanMove = false;
  bool IsTriggerStay = false;
  float paintBrushWidth = 0.2f;
  Color paintColor = Color::white();
  Ref<ParticleSystem> paintParticles;
  bool paintMode = false;
  std::array<Ref<GameObject>, 4> renderers;  // flush, spike, round, paint tool
  Vec3 movementClampMax{1.0f};
  Vec3 movementClampMin{-1.0f};
  std::string particleMaterialColorProperty = "_BaseColor";
  // The blank the tool works on (the one it touches).
  Ref<MeshModifier> meshModifier;
  qel::SpeedCalculator frictionSpeedCalculator;
  float frictionMultiplier = 0.3f;
  float lastContactTime = 0.0f;
  Ref<GameObject> PlaneNormal;
  float planeY = 0.0f;
  float DragTimer = 0.0f;

  const ChiselShape& currentShape() const noexcept { return chiselShapes[currentShapeIndex_]; }
  ChiselType currentType() const noexcept { return currentType_; }

  void SetSculptMode();
  void SetPaintMode();
  // Throws std::invalid_argument naming "chiselType" for a value outside the four kinds (the
  // tool is left as it was).
  void SetChisel(ChiselType chiselType);
  void SetFlush() { SetChisel(ChiselType::Flush); }
  void SetSpike() { SetChisel(ChiselType::Spike); }
  void SetRound() { SetChisel(ChiselType::Round); }
  void SetPaintColor(Color c);
  void HideChisel();
  void PlayParticles(const ColorData& colorData);
  void StopWoodParticles();
  void PlayPaintParticles();
  void StopPaintParticles();

  // Whether the blade is in the blank's reach this frame.
  bool InContact() const;
  // Cut contacts started so far (one soft vibration each).
  int contactCount() const noexcept { return contactCount_; }
  const std::map<ColorType, ParticleProcessor>& particleProcessors() const noexcept {
    return particleProcessors_;
  }

 protected:
  void Update() override;
  // One frame of contact with the blank; the torch smooths instead of cutting.
  virtual void HandleTriggerStay(MeshModifier& blank);
  // A frame in which the tool worked the blank (cut or smoothed) or did not.
  void Contact(bool touched);
  void ShowVisual(int index);

 private:
  void Control();
  void ResetTheDragSystem();

  PlaneDrag drag_;
  std::map<ColorType, ParticleProcessor> particleProcessors_;
  ChiselType currentType_ = ChiselType::Flush;
  std::size_t currentShapeIndex_ = 0;
  bool touching_ = false;
  int contactCount_ = 0;
};

}  // namespace cw
