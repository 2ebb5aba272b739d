#include "framework/ui/fake_loading_screen_initializer.h"

#include "platform/tween/tween.h"
#include "platform/ui/ui.h"

namespace cw::qel::ui {

CW_REGISTER_COMPONENT(FakeLoadingScreenInitializer);

void FakeLoadingScreenInitializer::OnInitializeLoadingScreen() {
  LoadingScreenInitializer::OnInitializeLoadingScreen();
  if (!fill) return;
  // The tween runs on past the full bar; the fill itself never leaves 0..1.
  const Ref<FakeLoadingScreenInitializer> self(this);
  Tweens::To([self] { return self && self->fill ? self->fill->fillAmount : 0.0f; },
             [self](float v) {
               if (self) self->SetFill(v);
             },
             kFillEnd, kFillDuration)
      .SetEase(Ease::Linear)
      .SetTarget(*this);
}

}  // namespace cw::qel::ui
