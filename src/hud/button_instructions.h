#pragma once
// The start screen shown before every level after the first: a big start
// button labelled for the level type and a skip button that skips the level
// for a rewarded advertisement; VIP levels show their own variant.
//
// The level controller connects onSkipLevel (skip the level) and sets
// moneyPanel (hidden when the level starts).

#include <functional>
#include <string>

#include "framework/events/callback_list.h"
#include "hud/hud_level.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_button.h"

namespace cw {

class ButtonInstructions final : public Component {
  CW_COMPONENT(ButtonInstructions)

 public:
  enum class ButtonInstructionType { ROLLCANDLE = 0, DIPCANDLE = 1, WAX = 2, CANDLERUNNER = 3 };

  // The VIP start button's size against the regular one.
  static constexpr float kVipSizeFactor = 0.7787799f;
  // When the skip button appears.
  static constexpr float kSkipDelay = 1.5f;
  static constexpr float kVipSkipDelay = 4.0f;

  ButtonInstructions() = default;
  ButtonInstructions(const ButtonInstructions&) = delete;

  Ref<Button> skipButton;
  Ref<Button> startButton;
  Ref<Button> AllScreenStartButton;
  std::function<void()> AfterAction;
  Ref<GameObject> OnObject;
  // The start button's shown scale, as authored (VIP levels show it smaller).
  Vec3 startButtonFactorSize{1.0f};
  float animationTime = 0.3f;
  Ref<GameObject> startPos;
  Ref<GameObject> endPos;
  Ref<GameObject> rvScreen;
  Ref<Button> rvStartButton;
  Ref<Button> rvNoThanksButton;
  Ref<Button> rvAllScreenStartButton;
  bool rvIsOn = false;

  Ref<GameObject> moneyPanel;
  CallbackList<> onSkipLevel;

  // The start button text of a level kind's label, in capitals ("LET'S PLAY!").
  static std::string LabelFor(std::string label);

  // The level controller's entry: the very first level starts at once,
  // every later one shows the start screen.
  void ShowStartScreen(const HudLevel& level, std::function<void()> action);
  void SetInstruction(const HudLevel& level, std::function<void()> action);
  void StartLevel();
  void SetOn();
  void SetOff();

  // A start or a skip was pressed: neither can be pressed again.
  bool committed() const noexcept { return committed_; }
  Vec3 shownStartScale() const noexcept { return shownStartScale_; }

 protected:
  void Awake() override;

 private:
  void Hide(Button* button);
  void Commit();
  void OnStartPressed();
  void OnSkipPressed();
  void SkipNow();
  void ShowSkip();
  Button* Start_() const { return rvIsOn ? rvStartButton.get() : startButton.get(); }
  Button* Skip_() const { return rvIsOn ? rvNoThanksButton.get() : skipButton.get(); }
  Button* FullScreen_() const {
    return rvIsOn ? rvAllScreenStartButton.get() : AllScreenStartButton.get();
  }

  HudLevel level_;
  Vec3 baseStartSize_{1.0f};
  Vec3 shownStartScale_{1.0f};
  bool committed_ = false;
  bool listening_ = false;
};

}  // namespace cw
