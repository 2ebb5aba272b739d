#pragma once
// A loader screen with a bottle-shaped bar: the bar fills from where it was, then its button
// comes up ("GET IT" on a full bar, "Continue" otherwise) and is pressed for the player after a
// short countdown, or as soon as the screen is touched.

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cw {

class Image;
class Text;

class BottleScreen : public Component {
  CW_COMPONENT(BottleScreen)

 public:
  BottleScreen() = default;
  BottleScreen(const BottleScreen&) = default;

  Ref<Text> precent;
  Ref<Image> fullImage;
  // How fast the bar fills, in percent per second (0 or less: at once).
  float precentPerSecond = 50.0f;
  Ref<GameObject> btn;  // carries the Button
  // Seconds the shown button waits before it presses itself.
  float time_ = 2.0f;
  bool play = true;

  // Shows the bar at `prevValue` percent, with the button hidden, and fills it by `valToAdd`
  // (up to 100); the button comes up when the bar is there.
  void UpdateBar(float prevValue, float valToAdd);
  void showBtn();

  float shownPercent() const noexcept { return shown_; }
  bool buttonShown() const noexcept { return buttonShown_; }

 protected:
  void Update() override;

 private:
  Routine Fill(float from, float to);
  void Show(float percent);
  void Press();

  RoutineHandle filling_;
  float shown_ = 0.0f;
  bool buttonShown_ = false;
};

}  // namespace cw
