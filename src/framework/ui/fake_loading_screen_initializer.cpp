#include "framework/ui/fake_loading_screen_initializer.h"

#include <algorithm>

#include "platform/tween/tween.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(FakeLoadingScreenInitializer);

void FakeLoadingScreenInitializer::OnInitializeLoadingScreen() {
  LoadingScreenInitializer::OnInitializeLoadingScreen();
  Image* bar = fill.get();
  if (bar == nullptr) return;
  // The tween runs on past the full bar; the fill itself never leaves 0..1.
  Tweens::To([bar] { return bar->fillAmount; },
             [bar](float v) { bar->fillAmount = std::clamp(v, 0.0f, 1.0f); }, kFillEnd,
             kFillDuration)
      .SetEase(Ease::Linear)
      .SetTarget(*bar);
}

}  // namespace cw::qel::ui
