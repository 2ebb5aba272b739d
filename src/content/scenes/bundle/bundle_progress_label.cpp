/*
 * Shows the current step and the scenes now open. The step is asked for once, in Start, by sending
 * an event whose arguments carry the answer back; the place line is rebuilt from the scene loader
 * on each Update, so it follows scenes that load later. A step after the first also starts a
 * routine that sends praise one frame later.
 */
#include "content/scenes/bundle/bundle_progress_label.h"

#include <array>
#include <string_view>

#include "framework/events/event_args.h"
#include "framework/events/feedback_events.h"
#include "framework/events/progression_events.h"
#include "framework/scenes/scene_loader.h"

namespace cw::content::bundle {

CW_REGISTER_COMPONENT(BundleProgressLabel);

std::string BundleProgressLabel::DisplayName(const std::string& sceneName) {
  static constexpr std::array<std::string_view, 3> kPrefixes = {"BundleCore", "BundleEnv",
                                                                "BundleLevel"};
  for (std::string_view prefix : kPrefixes) {
    // A name equal to a prefix is kept whole, so the boot scene "BundleCore" does not become an
    // empty string.
    if (sceneName.size() > prefix.size() && sceneName.starts_with(prefix)) {
      return sceneName.substr(prefix.size());
    }
  }
  return sceneName;
}

void BundleProgressLabel::Start() {
  ProgressionStatusEventArgs status;
  qel::events::progression::ProgressionStatusEvent::Send(status);
  step_ = status.levelIndex;
  // The index counts from 0, so index 0 reads "Step 1".
  if (stepLabel) stepLabel->text = "Step " + std::to_string(step_ + 1);
  if (step_ > 0) StartRoutine(PraiseNextFrame());
}

Routine BundleProgressLabel::PraiseNextFrame() {
  // The feedback labels register on their first frame; praise after it.
  co_await Wait::NextFrame();
  qel::events::feedback::FeedbackEvent::Send(FeedbackType::Good, 1.0f);
}

void BundleProgressLabel::Update() {
  if (!placeLabel || qel::scenes::SceneLoader::IsNull()) return;
  const auto& loader = qel::scenes::SceneLoader::Instance();
  std::string place;
  for (auto type : {qel::scenes::SceneType::Core, qel::scenes::SceneType::Environment,
                    qel::scenes::SceneType::Level}) {
    const auto& names = loader.ActiveScenes(type);
    // Skipping an empty type also avoids a stray separator.
    if (names.empty()) continue;
    if (!place.empty()) place += "  \xC2\xB7  ";
    place += DisplayName(names.front());
  }
  placeLabel->text = place;
}

}  // namespace cw::content::bundle
