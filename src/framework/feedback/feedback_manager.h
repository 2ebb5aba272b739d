#pragma once
// Plays feedback words: labels register for one feedback type each, and a
// feedback event plays every registered label of its type. The pools come from
// the feedback asset; a type listed twice there keeps its first entry.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/event_subscriber.h"
#include "framework/feedback/feedback_info.h"
#include "framework/patterns/singleton_mono.h"
#include "platform/core/ref.h"

namespace cw::qel::feedback {

class FeedBackText;

class FeedBackManager : public qel::patterns::SingletonMono<FeedBackManager>,
                        public qel::events::IEventSubscriber {
  CW_COMPONENT(FeedBackManager, "Qel_FeedbackSystem_FeedBackManager")

 public:
  FeedBackManager() = default;
  FeedBackManager(const FeedBackManager&) = default;

  // The pools; when none is set before the manager is created, the asset
  // "FeedbackInfo" is loaded.
  std::optional<FeedbackInfo> feedBackInfo;

  // The feedback of each type, built from the asset on first read.
  const std::map<FeedbackType, Feedback>& FeedBacks();
  const std::vector<Ref<FeedBackText>>& feedbackTexts() const noexcept { return feedbackTexts_; }

  // Plays every registered label of `feedback`; speedRatio 1 is the normal pace.
  void ShowAndHideText(FeedbackType feedback, float speedRatio);
  void ShowAndHideText(FeedbackType feedback, std::string additionalString, float speedRatio);

  // Registers a label once; a label whose type has no feedback is refused (logged).
  void Subscribe(FeedBackText& feedBackText);
  void Unsubscribe(FeedBackText& feedBackText);
  // Registers every label of the loaded scenes instead of the current list.
  void SubscribeFeedBacks();

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void UseThisInsteadOfCreate() override;
  void OnDestroy() override;
  friend class qel::patterns::SingletonMonoBase<FeedBackManager>;

 private:
  void BuildFeedbacks();

  std::vector<Ref<FeedBackText>> feedbackTexts_;
  std::optional<std::map<FeedbackType, Feedback>> feedbacks_;
  bool subscribed_ = false;
};

}  // namespace cw::qel::feedback
