/*
 * Runs one label's cycle of fade-in, hold and fade-out. Start registers the label with the
 * manager, which fills in its feedback; PlayFeedback then picks the words and starts the
 * ShowAndHide routine. While that routine runs, later plays replace only the words and colour.
 */
#include "framework/feedback/feedback_text.h"

#include <algorithm>

#include "framework/feedback/feedback_manager.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/time.h"

namespace cw::qel::feedback {

CW_REGISTER_COMPONENT(FeedBackText);

void FeedBackText::Start() {
  if (!text) text = GetComponent<Text>();
  if (!FeedBackManager::IsNull()) FeedBackManager::Instance().Subscribe(*this);
}

void FeedBackText::OnDestroy() {
  if (!FeedBackManager::IsNull()) FeedBackManager::Instance().Unsubscribe(*this);
}

void FeedBackText::PlayFeedback(float speedRatio, const std::string& additionalString) {
  const float now = Time::time();
  // The last play time starts at minus infinity, so the first play passes.
  if (now - lastTime_ < kMinInterval) return;
  // The time is stored before the checks below, so a play that finds no label or pool still starts
  // the interval.
  lastTime_ = now;
  Text* label = text.get();
  if (label == nullptr || !feedback || feedback->feedBackPool.empty()) return;
  const auto& pool = feedback->feedBackPool;
  const FeedbackData& picked =
      pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))];
  // Words shown while a fade runs keep its alpha, so they are seen at once.
  const float alpha = isPlaying() ? label->color.a : 0.0f;
  label->color = Color(picked.color.r, picked.color.g, picked.color.b, alpha);
  label->text = picked.feedback + additionalString;
  // The running fade keeps its own speed; this play's speedRatio is not used.
  if (isPlaying()) return;
  // Written as a negated test so that NaN is caught too; the speed is a divisor in the hold time.
  if (!(speedRatio > 0.0f)) {
    Debug::LogWarning("Feedback speed ratio must be above 0; playing at 1", this);
    speedRatio = 1.0f;
  }
  const float timeScale = Time::timeScale();
  const bool unscaled = timeScale <= 0.0f;
  // At ratio 1 and time scale 0.5 the speed is 2: the hold is 0.2 s of game time, which is 0.4 s
  // of real time.
  const float speed = unscaled ? speedRatio : speedRatio / timeScale;
  showAndHideRoutine_ = StartRoutine(ShowAndHide(speed, unscaled));
}

Routine FeedBackText::ShowAndHide(float speed, bool unscaled) {
  auto frameTime = [unscaled] { return unscaled ? Time::unscaledDeltaTime() : Time::deltaTime(); };
  // The reference is tested again after each wait, because the text may go away between frames.
  // Clamping to exactly 1 ends the loop.
  while (text && text->color.a < 1.0f) {
    text->color.a = std::min(1.0f, text->color.a + frameTime() * kFadeRate * speed);
    co_await Wait::NextFrame();
  }
  const float hold = kHold / speed;
  if (unscaled) {
    co_await Wait::UnscaledSeconds(hold);
  } else {
    co_await Wait::Seconds(hold);
  }
  while (text && text->color.a > 0.0f) {
    text->color.a = std::max(0.0f, text->color.a - frameTime() * kFadeRate * speed);
    co_await Wait::NextFrame();
  }
}

}  // namespace cw::qel::feedback
