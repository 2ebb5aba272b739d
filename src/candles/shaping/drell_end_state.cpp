/*
 * Ends a shaping level. Entering moves the camera and, a second later, asks the session for an
 * interstitial; the callback handed to it measures the match, stores it on the manager, takes the
 * photo, reports the win and fills the end card. All of that sits inside the callback, so no win
 * is counted until the callback runs.
 */
#include "candles/shaping/drell_end_state.h"

#include "candles/shaping/candle_shaping_end_level.h"
#include "candles/shaping/drell_candle.h"
#include "candles/shaping/drell_game_manager.h"
#include "candles/shaping/mesh_modifier.h"
#include "candles/shaping/shaping_catalogue.h"
#include "candles/shaping/shaping_hud.h"
#include "candles/shaping/shaping_session.h"
#include "framework/camera/camera_manager.h"
#include "framework/ui/ui_manager.h"
#include "platform/base/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/tween/tween.h"

namespace cw {

CW_REGISTER_COMPONENT(Drell_EndState);

// For a VIP level the name reads "VIP LEVEL OnFinishToLight " followed by the class name;
// otherwise the first two words are left out.
std::string EndPlacementName(bool vipLevel) {
  return std::string(vipLevel ? "VIP LEVEL " : "") + "OnFinishToLight " +
         std::string(Drell_EndState::kClassName);
}

void Drell_EndState::OnEnter() {
  Application::SetTargetFrameRate(30);
  qel::camera::CameraManager::Instance().ChangeCamera(std::string("win"), 1.0f);
  // The lambda holds a Ref and tests it, so a state destroyed during the second is not called.
  Tweens::DelayedCall(
      1.0f,
      [self = Ref<Drell_EndState>(*this)] {
        if (self) self->Finish();
      },
      false)
      .SetTarget(this);
}

void Drell_EndState::Finish() {
  ShapingLevelSession& session = ShapingSession();
  session.Interstitial(EndPlacementName(session.IsRvLevel()), [self = Ref<Drell_EndState>(*this)] {
    Drell_EndState* state = self.get();
    // The flag is set before any work is done, so a repeated callback cannot report the win or
    // move the level counter twice.
    if (state == nullptr || state->won_) return;
    state->won_ = true;
    DrellGameManager* manager = state->drellGameManager.get();
    Drell_Candle* candle = state->DrellCandle.get();
    float match = 0.0f;
    // Without a candle or a blank the match stays 0, and that 0 is still stored and shown.
    if (candle != nullptr && candle->meshModifier) match = candle->meshModifier->GetMatch();
    if (manager != nullptr) manager->accuracy = match;
    ShapingLevelSession& s = ShapingSession();
    if (manager != nullptr && manager->photoCameraPosition) {
      const Transform& p = manager->photoCameraPosition->transform();
      s.TakePicture(p.position(), p.rotation(), 40.0f);
    }
    s.Win(StarsUiData(100.0f, 100.0f, 100.0f), 100);
    // The counter moves on once the win is in, so a level is never skipped unplayed.
    CandleShapingLevelManager::Instance().ProgressLevel();
    auto* end = dynamic_cast<CandleShapingEndLevel*>(
        qel::ui::UIManager::Instance().GetAnimatedUIElement("candleShapingEndLevel"));
    if (end != nullptr) {
      end->Show();
      end->SetAccuracy(match);
    }
    // A match of 0.874 becomes 87.4 and is logged as 87%.
    Debug::Log("Shaping accuracy " + std::to_string(static_cast<int>(std::lround(match * 100.0f))) +
               "%");
  });
}

}  // namespace cw
