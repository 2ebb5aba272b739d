#pragma once
// A small tutorial for levels asking for several colours: once a third of the
// wax is poured, the button of a requested colour not yet used jiggles until
// that colour is poured.
//
// The level hands it the request bubble's entries through `requestedColors` and
// feeds it the pour's progress (OnWaxPouring) and its end (Stop).

#include <functional>
#include <vector>

#include "hud/color_type.h"
#include "hud/ui_jiggle_animation.h"
#include "platform/core/object.h"

namespace cw {

// One requested colour of the request bubble, as the tutorial sees it.
struct ColorBubbleEntry {
  ColorType colorType = ColorType::White;
  // The entry's image is shown.
  bool imageActive = true;
  // The colour was poured (its check mark is shown, or it has none).
  std::function<bool()> completed;
};

class SecondColorScaleAnimationTutorial final : public Component {
  CW_COMPONENT(SecondColorScaleAnimationTutorial)

 public:
  static constexpr const char* Key = "hasColorScaleAnimTutorial";

  SecondColorScaleAnimationTutorial() = default;
  SecondColorScaleAnimationTutorial(const SecondColorScaleAnimationTutorial&) = delete;

  bool pouringWax = false;
  std::function<std::vector<ColorBubbleEntry>()> requestedColors;

  void OnWaxPouring(float progress);
  // Stops the check and the jiggle.
  void Stop();
  bool HasTutorial() const;
  // The first requested colour not yet poured whose image is shown.
  const ColorBubbleEntry* GetOneColorData();
  // The jiggle of that colour's option on the wax colour bar, or nullptr (logged).
  UIJiggleAnimation* GetJiggleAnimator(const ColorBubbleEntry& entry) const;
  static bool IsColorBubbleCompleted(const ColorBubbleEntry& entry);
  void SetTutorialComplete();

  bool hasCreatedTutorial() const noexcept { return _hasCreatedTutorial; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine StartNextFrame();
  Routine WatchColor(ColorBubbleEntry entry);

  std::vector<ColorBubbleEntry> entries_;
  Ref<UIJiggleAnimation> _selectedJiggleAnim;
  bool _hasCreatedTutorial = false;
  RoutineHandle secondColorRoutine;
};

}  // namespace cw
