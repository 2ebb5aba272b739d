#pragma once
// The HUD's teaching hand: a gesture (tap, hold, swipe...) or a dotted trail
// shown at a screen point until the player touches the screen outside the UI.
// It also holds the text prompt, the start screen and the decoration check-list.

#include <functional>
#include <string>
#include <vector>

#include "framework/patterns/singleton_t.h"
#include "hud/button_instructions.h"
#include "hud/check_list_bar.h"
#include "hud/instructions.h"
#include "platform/anim/animator.h"
#include "platform/core/scene.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace cw {

class GuideScript final : public SingletonT<GuideScript> {
  CW_COMPONENT(GuideScript)

 public:
  enum class TypeOfGuide {
    HandDown = 0,
    HandInfinity = 1,
    HandLeftToRight = 2,
    HandRightToLeft = 3,
    HandTap = 4,
    HandTapAndHold = 5,
    HandTapAndHoldMold = 6,
    DotsHandSwipeLeft = 7,
    DotsHandSwipeRight = 8,
    DotsHandTap = 9,
    NoAds = 10,
    HandCarving = 11,
    HandSandDrag = 12,
  };

  GuideScript() = default;
  GuideScript(const GuideScript&) = delete;

  Ref<Animator> handAnimator;
  Ref<Animator> dotAnimator;
  Ref<GameObject> dotAnimatorHolder;
  const Template* noAdsTemplate = nullptr;
  Ref<Instructions> instructions;
  Ref<ButtonInstructions> buttonInstructions;
  Ref<GameObject> _OptionsPanel;
  Ref<CheckListBar> _CheckListBar;
  std::vector<Ref<Image>> dots;
  // A few words under the hand for a first-time player ("Hold to press"); its
  // holder shows while a hint is set and goes with the guide.
  Ref<Text> hintText;
  Ref<GameObject> hintHolder;

  std::function<void()> action;
  bool guideOn = false;
  bool ListguideOn = false;
  bool setOffTheGuide = false;

  // The hand state a guide plays ("HandUp", "HandTap"...); trail guides name
  // the trail's state; empty for NoAds.
  static const char* StateOf(TypeOfGuide type);
  static bool IsTrail(TypeOfGuide type);

  void SetGuide(TypeOfGuide type, float xPos, float yPos, float size, bool setDotsEnabled);
  void SetGuide(TypeOfGuide type, std::function<void()> followUp);
  void SetGuideList(std::vector<TypeOfGuide> list);
  void SetGuideList(std::vector<TypeOfGuide> list, std::function<void()> followUp);
  // Dismisses the shown guide on the next frame, touch or not.
  void SetOffTheGuide();
  // The words for the guide now shown (empty: none); cleared when the guide goes.
  void SetGuideHint(const std::string& hint);
  void Reset();
  void SetSize(float size);
  void SetInstructions(Instructions::InstructionType type, std::function<void()> followUp);
  // The instruction panel is up, waiting for its touch.
  bool InstructionsShown() const;
  // The hand that says "tap and hold" now (a course level nearing a pool or a sheet), or not.
  void SetHoldHand(bool on);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Routine RunGuideList(std::vector<TypeOfGuide> list);
  bool PointerIsDown() const;
  void Dismiss();

  RoutineHandle GuideList;
};

}  // namespace cw
