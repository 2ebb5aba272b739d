#pragma once
// One fill of a progress bar: an image whose fill amount follows a smoothed value.
//
// Each frame the value glides toward `targetValue`; it is remapped to
// [remapMin, remapMax] when `remap` is set, wrapped into [0, 1) when `loop` is set
// (1.25 shows a quarter), and written to the image's fill amount. Coming within
// 0.01 of the target raises FillEvent once; it is raised again only after the
// value has been 0.01 or more away.

#include "framework/events/callback_list.h"
#include "framework/ui/speed_calculator.h"
#include "platform/base/mathf.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_rect.h"

namespace cw::qel::ui {

class ProgressBarFillData {
 public:
  static constexpr float kOnTargetDistance = 0.01f;

  Ref<Image> fillImage;
  float targetValue = 0.0f;
  SpeedCalculator speedCalculator;
  bool remap = false;
  float remapMin = 0.0f;
  float remapMax = 1.0f;
  bool loop = false;
  // When set, the bar moves `handle` along its handle path with the fill.
  bool setHandle = false;
  Ref<RectTransform> handle;

  CallbackList<ProgressBarFillData*> FillEvent;

  float CurrentValue() const noexcept { return currentValue_; }
  float MappedValue() const noexcept { return mappedValue_; }
  float LoopedValue() const noexcept { return loopedValue_; }
  bool onTarget() const noexcept { return onTarget_; }

  void SetRatio(float ratio) { targetValue = ratio; }
  // The value and the smoother (target and value) jump to `value`. The fill's own
  // target is left alone, so the next steps glide from there back to it.
  void SetDirectly(float value);
  // Puts the handle at a world position.
  void SetHandle(Vec3 position);

  // One frame: smoother, mapping, image, then the on-target test. Returns true
  // when the fill has just reached its target (FillEvent was raised).
  bool Step(float deltaTime);

 private:
  float currentValue_ = 0.0f;
  float mappedValue_ = 0.0f;
  float loopedValue_ = 0.0f;
  bool onTarget_ = true;
};

}  // namespace cw::qel::ui
