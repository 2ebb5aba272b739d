#pragma once
// Feedback words (praise and warnings).

#include "framework/events/game_event.h"
#include "framework/feedback/feedback_type.h"

namespace cw {

class Qel_Events_Feedback_FeedbackEvent
    : public Qel_Events_TypedEvent<Qel_Events_Feedback_FeedbackEvent> {
 public:
  static void Send(FeedbackType feedbackType, float duration) {
    SendValues(feedbackType, duration);
  }
};

}  // namespace cw
