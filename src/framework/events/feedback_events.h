/*
 * Carries a feedback type and a float duration; a handler declared with (FeedbackType, int) is
 * skipped, as types must match exactly.
 */
#pragma once
// Feedback words (praise and warnings).

#include "framework/events/game_event.h"
#include "framework/feedback/feedback_type.h"

namespace cw::qel::events::feedback {

class FeedbackEvent : public TypedEvent<FeedbackEvent> {
 public:
  static void Send(FeedbackType feedbackType, float duration) {
    SendValues(feedbackType, duration);
  }
};

}  // namespace cw::qel::events::feedback
