#pragma once
// A label that shows feedback words of one type: each play picks words from
// its type's pool, fades them in, holds them and fades them out. Plays closer
// than 0.1 s (game time) to the last one are ignored; a play while the words are
// still showing changes them at once and lets the running fade go on.
//
// At speed ratio 1 the fade-in and fade-out take 0.25 s each and the hold
// 0.4 s, whatever the time scale (the pace is divided by it); with the game
// paused (time scale 0) the fade runs on unscaled time.

#include <limits>
#include <optional>
#include <string>

#include "framework/feedback/feedback_info.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/ui_text.h"

namespace cw::qel::feedback {

class FeedBackText : public Component {
  CW_COMPONENT(FeedBackText, "Qel_FeedbackSystem_FeedBackText")

 public:
  FeedBackText() = default;
  FeedBackText(const FeedBackText&) = default;

  static constexpr float kMinInterval = 0.1f;
  static constexpr float kFadeRate = 4.0f;  // alpha per second at speed 1
  static constexpr float kHold = 0.4f;

  FeedbackType feedBackType = FeedbackType::None;
  Ref<Text> text;
  // The type's feedback, given by the manager at registration.
  std::optional<Feedback> feedback;

  void PlayFeedback(float speedRatio, const std::string& additionalString);
  bool isPlaying() const noexcept { return static_cast<bool>(showAndHideRoutine_); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Routine ShowAndHide(float speed, bool unscaled);

  float lastTime_ = -std::numeric_limits<float>::infinity();
  RoutineHandle showAndHideRoutine_;
};

}  // namespace cw::qel::feedback
