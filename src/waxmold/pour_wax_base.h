#pragma once
// The step machine of a wax-mold level. The template's `sandSteps` is the script: each entry's
// handler runs when NextStep dispatches it and moves the index on when its step ends (pour,
// wicks, decorations, cooling, stand, lighting, fire). The last lit wick leads to MakeWin, which
// scores the candle and reports the win to the level session exactly once.

#include <string>
#include <vector>

#include "framework/events/callback_list.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/scene.h"
#include "waxmold/base_player.h"
#include "waxmold/wax_level_seams.h"

namespace cw {

class BottleWaxScript;
class LighterScript;
class MeshDeformerToObject;
class ParticleSystem;
class SandGameDecoration;
class StandCreator;
class WickScript;
class SecondColorScaleAnimationTutorial;

// A lighter the lighter bar offers.
struct LighterOption {
  WaxBarOption option;
  const Template* lighterTemplate = nullptr;
};

class PourWaxBase : public BasePlayer {
 public:
  enum class sandStep {
    Init = 0,
    PourWax = 1,
    PutTheWick = 2,
    Decorations = 3,
    WaxCooling = 4,
    StepBeforeSetOnFire = 5,
    SetTheWickOnFire = 6,
    Fire = 7,
    Nono = 8,
    ChooseStand = 9,
    Dream = 10,
  };

  std::vector<sandStep> sandSteps;
  Ref<GameObject> Mold, Display, StartPos, SandPos, EndPos, EndPosAfterMold, AddMold;
  bool LeaveAddMold = false;
  Ref<BottleWaxScript> bottleWax;
  Ref<GameObject> MeshDeformersHolder;
  std::vector<Ref<GameObject>> PosForDisplayTheCandle;
  Ref<SandGameDecoration> decorationScript;
  Ref<GameObject> WicksHolder;
  const Template* fireWickEffect = nullptr;
  Ref<LighterScript> lighterScript;
  std::vector<LighterOption> lighters;
  Ref<StandCreator> standCreator;
  std::vector<Ref<GameObject>> CandlePos;
  Ref<GameObject> CamPos;
  Ref<ParticleSystem> endLevelEffect;
  Ref<GameObject> EndLevelCamPos;
  Ref<GameObject> WallPictureCamPos;
  // The shader the candles' wax takes once every wick burns (empty: the wax keeps its own).
  std::string litWaxShader;

  static inline CallbackList<float> pourWaxProgress;
  static inline CallbackList<> stopPourWax;

  void NextStep();
  bool HasChooseStand() const;
  int indexOfSteps() const noexcept { return indexOfSteps_; }
  sandStep currentStep() const;
  std::vector<MeshDeformerToObject*> MeshDeformersToObjects() const;
  std::vector<WickScript*> Wicks() const;
  int NumOfWicks() const noexcept { return numOfWicks_; }
  int NumberOfLightFirePos() const noexcept { return numberOfLightFirePos_; }
  int numberOfDecorationsPlaceHolder() const noexcept { return decorationsOffered_; }
  float progress() const noexcept { return progress_; }
  // The colour hint of this level while it lives.
  SecondColorScaleAnimationTutorial* colorHint() const { return colorHint_.get(); }
  bool won() const noexcept { return won_; }
  const WaxScore& starsUiData() const noexcept { return score_; }
  // Colours of the request still waiting to be poured.
  const std::vector<WaxColor>& remainingColors() const noexcept { return remaining_; }
  // What the authored template is missing to be playable (empty: fine).
  std::vector<std::string> CheckTemplate() const;

  // Handlers of the HUD and the level's tools.
  void SetWaxColor(const WaxColor& color);
  void MeshDeformer_onBarDataUpdate(float value, MeshDeformerToObject* cavity);
  void OnFinishTheWax(MeshDeformerToObject* cavity);
  void UIWaxColorBar_onClickToFinishEvent();
  void OnPutTheWick();
  void DecorationScript_onFinishEvent();
  void OnStandOkButtonClicked();
  void ChooseLighter(int index);
  void OnFinishToLight(GameObject* firePosition);
  void MakeWin();
  void TakeAPicture() override;
  // The lowest point of every cavity's wax in the world.
  std::optional<float> LowestCandleY() const override;
  Transform* GetMoveObject();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

  virtual Routine StartRoutine_();
  virtual void InvokeAfterTheStartFunction() {}
  virtual void StepBeforeSetOnFireFunc() {}
  virtual void FireFunc();
  virtual void PutTheDicorationFunc();
  virtual void PutTheWickOnTheCandleFunc();
  virtual void SetTheWickOnFireFunc();
  virtual void WaxCoolingFunc();
  virtual void PourWaxFunc();
  virtual void CreateMoldFunc() {}
  virtual float GetCreativityScore() const { return 50.0f; }
  virtual void SendToAnalytics() {}
  virtual void MakeChooseStand();
  // The photo's label on the wall.
  virtual std::string PictureLabel() const;

  void SetCurrentStep(sandStep step);
  void Checkpoint(const std::string& moment);
  float BlendTime() const;
  // Every candle to its lighting pose (CandlePos) over `seconds`.
  void MoveCandlesToTheirPoses(float seconds);
  std::string TypeName() const { return std::string(ClassName()); }

  int indexOfSteps_ = 0;
  WaxScore score_;
  int decorationsOffered_ = 0;

 private:
  Routine WaitForFirstPour();
  Routine LightingSetUp();
  Routine ShowDreamThenFinish();
  void FinishLighting();
  void AddColorHint();
  // The candles' wax turns to litWaxShader.
  void LightTheWax();
  // On the VIP squid level the catalogue's squid confetti takes the place of the level's own.
  void UseSquidConfettiOnVipSquid();
  // How long a dream scene shows the lit candle before the win.
  static constexpr float kDreamShowSeconds = 2.0f;
  int CavityIndex(const MeshDeformerToObject* cavity) const;
  void ShowLighterBar();

  Ref<SecondColorScaleAnimationTutorial> colorHint_;
  std::vector<Ref<MeshDeformerToObject>> cavities_;
  std::vector<float> status_;
  std::vector<char> cavityDone_;
  std::vector<Ref<WickScript>> wicks_;
  std::vector<WaxColor> remaining_;
  int requested_ = 0;
  WaxColor pendingColor_;
  int pendingReports_ = -1;
  int NumberMeshDeformer_ = 0;
  int currWick_ = 0;
  int numOfWicks_ = 0;
  int numberOfLightFirePos_ = 0;
  int cooled_ = 0;
  float progress_ = 0.0f;
  bool won_ = false;
  bool lightingDone_ = false;
};

}  // namespace cw
