/*
 * Links feedback events to on-screen labels. Start-up loads the pools if none are set, indexes
 * them by type and hooks the event; labels then register themselves and receive a copy of their
 * type's feedback. An event reaches the two-value overload, which forwards to the three-value one,
 * and that plays the labels whose type matches. The pool index and the label list are the state
 * these steps share.
 */
#include "framework/feedback/feedback_manager.h"

#include <algorithm>

#include "framework/events/feedback_events.h"
#include "framework/feedback/feedback_text.h"
#include "platform/base/log.h"

namespace cw::qel::feedback {

CW_REGISTER_COMPONENT(FeedBackManager);

namespace {
using TwoValues = void (FeedBackManager::*)(FeedbackType, float);
using ThreeValues = void (FeedBackManager::*)(FeedbackType, std::string, float);
// ShowAndHideText is overloaded, so the typed constants pick one overload each, and subscribing
// and unsubscribing name the same function.
constexpr TwoValues kShow = &FeedBackManager::ShowAndHideText;
constexpr ThreeValues kShowWithText = &FeedBackManager::ShowAndHideText;
}  // namespace

void FeedBackManager::UseThisInsteadOfCreate() {
  if (!feedBackInfo) feedBackInfo = FeedbackInfo::Load();
  BuildFeedbacks();
  // Start-up begins with an empty list, so a label registered before this point must subscribe
  // again.
  feedbackTexts_.clear();
  SubscribeEvents();
}

void FeedBackManager::OnDestroy() {
  UnsubscribeEvents();
}

void FeedBackManager::SubscribeEvents() {
  if (subscribed_) return;
  subscribed_ = true;
  qel::events::feedback::FeedbackEvent::Subscribe(this, kShow);
  // Never matches the event's two values; kept for senders of the longer form.
  qel::events::feedback::FeedbackEvent::Subscribe(this, kShowWithText);
}

void FeedBackManager::UnsubscribeEvents() {
  if (!subscribed_) return;
  subscribed_ = false;
  qel::events::feedback::FeedbackEvent::Unsubscribe(this, kShow);
  qel::events::feedback::FeedbackEvent::Unsubscribe(this, kShowWithText);
}

void FeedBackManager::BuildFeedbacks() {
  // The optional is filled with an empty map even when there is no asset. FeedBacks can then
  // dereference it, and it does not rebuild on each call.
  feedbacks_.emplace();
  if (!feedBackInfo) return;
  for (const Feedback& entry : feedBackInfo->feedBacks) {
    if (!feedbacks_->emplace(entry.feedbackType, entry).second) {
      Debug::LogError("Feedback type " + std::string(ToString(entry.feedbackType)) +
                          " is listed twice in the feedback asset; the first entry is kept",
                      this);
    }
  }
}

const std::map<FeedbackType, Feedback>& FeedBackManager::FeedBacks() {
  if (!feedbacks_) BuildFeedbacks();
  return *feedbacks_;
}

void FeedBackManager::ShowAndHideText(FeedbackType feedback, float speedRatio) {
  ShowAndHideText(feedback, std::string(), speedRatio);
}

void FeedBackManager::ShowAndHideText(FeedbackType feedback, std::string additionalString,
                                      float speedRatio) {
  // A label may unregister while it plays: walk a copy.
  const std::vector<Ref<FeedBackText>> labels = feedbackTexts_;
  // An event whose type has no registered label does nothing.
  for (const Ref<FeedBackText>& label : labels) {
    if (label && label->feedBackType == feedback) label->PlayFeedback(speedRatio, additionalString);
  }
}

void FeedBackManager::Subscribe(FeedBackText& feedBackText) {
  const auto& all = FeedBacks();
  const auto it = all.find(feedBackText.feedBackType);
  if (it == all.end()) {
    Debug::Log("No feedback defined in resources for key " +
                   std::string(ToString(feedBackText.feedBackType)),
               &feedBackText);
    return;
  }
  // The copy is refreshed before the duplicate check, so subscribing a label again updates its
  // feedback without listing it twice, which would play it twice per event.
  feedBackText.feedback = it->second;
  const bool listed =
      std::any_of(feedbackTexts_.begin(), feedbackTexts_.end(),
                  [&](const Ref<FeedBackText>& r) { return r.get() == &feedBackText; });
  if (!listed) feedbackTexts_.emplace_back(&feedBackText);
}

void FeedBackManager::Unsubscribe(FeedBackText& feedBackText) {
  // Empty references are swept out along with the label.
  std::erase_if(feedbackTexts_,
                [&](const Ref<FeedBackText>& r) { return !r || r.get() == &feedBackText; });
}

void FeedBackManager::SubscribeFeedBacks() {
  // Clearing first drops labels that the search does not find; each one found goes through the
  // same type check as a self-registered label.
  feedbackTexts_.clear();
  for (FeedBackText* label : FindObjectsOfType<FeedBackText>()) Subscribe(*label);
}

}  // namespace cw::qel::feedback
