#pragma once
// The player of a pop-it level: the wax-mold step machine on a pop-it toy. The toy is shown,
// set down on its bubbles, filled, given its wicks and decorations, and cooled; then it is
// lifted and the player pops every bubble (each pop pushes the candle a little further out of
// the toy; a complete button pops the rest) before the candle is lit.

#include <string>
#include <vector>

#include "hud/popit_type.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "platform/tween/tween.h"
#include "waxmold/pour_wax_base.h"

namespace cw {

class PopitMeshDeformerToObject;
class SubMeshDeformer;

class PopItPlayer : public PourWaxBase {
  CW_COMPONENT(PopItPlayer)

 public:
  Ref<SubMeshDeformer> subMeshDeformer;
  PopitType type = PopitType::Heart;
  const Template* particleTemplate = nullptr;
  Vec3 particlePositionOffset{0.0f};

  void InitForms();
  void SetCandleParent(Transform& parent);
  void Form_onPressEvent();
  void SubMeshDeformer_onFinishEvent();
  // The complete button: pops every bubble left.
  void OnCompleteButton();
  // The pose every cavity is pushed out to; rises by a share of the way left with each pop.
  float pushTarget() const noexcept { return pushTarget_; }
  bool popping() const noexcept { return popping_; }
  bool completeButtonShown() const noexcept { return completeShown_; }

  std::vector<PopitMeshDeformerToObject*> PopitCavities() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
  Routine StartRoutine_() override;
  void InvokeAfterTheStartFunction() override;
  void StepBeforeSetOnFireFunc() override;
  void WaxCoolingFunc() override;
  void PourWaxFunc() override;
  void SetTheWickOnFireFunc() override;
  void MakeChooseStand() override;
  void SendToAnalytics() override;
  std::string PictureLabel() const override;

 private:
  // The candle goes back to its holder, the toy moves off and the candle stands by itself.
  void LeaveTheToy();
  void OnLifted();
  void SetDensity(float value) const;

  Tween completeShow_;
  float pushTarget_ = 0.3f;
  bool popping_ = false;
  bool completeShown_ = false;
};

}  // namespace cw
