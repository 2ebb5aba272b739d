#pragma once
// Jiggles a colour option to draw the eye to it, until it is clicked or stopped.

#include "framework/ui/ui_button_component.h"
#include "platform/base/ease.h"

namespace cw {

class UIJiggleAnimation final : public qel::ui::UIButton {
  CW_COMPONENT(UIJiggleAnimation)

 public:
  UIJiggleAnimation() = default;
  UIJiggleAnimation(const UIJiggleAnimation& other)
      : qel::ui::UIButton(other),
        animDuration(other.animDuration),
        waitTime(other.waitTime),
        vibrato(other.vibrato),
        strength(other.strength),
        rotation(other.rotation),
        secondJiggle(other.secondJiggle),
        ease(other.ease) {}

  bool isPlaying = false;
  float animDuration = 0.4f;
  float waitTime = 0.1f;
  int vibrato = 10;
  float strength = 0.2f;
  Vec3 rotation{0.0f, 0.0f, 12.0f};
  bool secondJiggle = false;
  Ease ease = Ease::OutQuad;

  void Play();
  void Stop() { isPlaying = false; }
  void OnClick() override { Stop(); }

 private:
  Routine Loop();
};

}  // namespace cw
