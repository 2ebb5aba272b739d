#pragma once
// The player of a sand-mold level: before pouring, the player holds to press the mold into the
// sand until the imprint is complete (releasing lifts the mold and keeps the depth reached);
// then the step machine takes over. Creativity scores whether the chosen mold is the level's.

#include <vector>

#include "platform/core/ref.h"
#include "waxmold/pour_wax_base.h"

namespace cw {

class SkinnedMeshRenderer;

class SandPlayerScript : public PourWaxBase {
  CW_COMPONENT(SandPlayerScript)
 public:
  Ref<GameObject> Sand;
  Ref<GameObject> sandMesh;
  float MoldCreateSpeed = 1.0f;

  // The press phase may begin (after the mold was chosen and the sand offer answered).
  void AfterChooseSandColor();
  float blendOne() const noexcept { return blendOne_; }
  bool needToCreateTheMold() const noexcept { return needToCreateTheMold_; }
  bool pressing() const noexcept { return pressing_; }
  bool pressAllowed() const noexcept { return pressAllowed_; }
  void SetPressAllowed(bool allowed) { pressAllowed_ = allowed; }

 protected:
  void Awake() override;
  Routine StartRoutine_() override;
  void InvokeAfterTheStartFunction() override { ++indexOfSteps_; }
  void CreateMoldFunc() override;
  void PourWaxFunc() override;
  float GetCreativityScore() const override;
  void SendToAnalytics() override;

  virtual void SetTheMoldToStartPos();
  virtual void MoveToSand();

  // The imprint depth (0..100) on the progress bar and the first two sand renderers.
  void SetImprint(float value);
  void StopFeedback();

  std::vector<Ref<SkinnedMeshRenderer>> skinnedMeshRenderers_;
  float blendOne_ = 0.0f;
  float blendSpeed_ = 0.0f;
  bool needToCreateTheMold_ = true;
  bool needToStartTheCreationOfTheMold_ = true;
  bool pressing_ = false;
  bool pressAllowed_ = false;

 private:
  void FinishPress();
};

}  // namespace cw
