/*
 * Shows a full-screen ad panel and reports whether it was watched. Open builds the panel, records
 * it as the current one and asks for the game music to pause; Update then runs the countdown and
 * the early exits. Every way out goes through Answer, which resumes the music and calls the
 * caller's function.
 */
#include "services/publisher/ad_overlay.h"

#include <cmath>
#include <utility>

#include "framework/ui/ui_kit.h"
#include "platform/core/time.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"

namespace cw {
namespace {
Ref<VornAdOverlay> gCurrent;
constexpr int kOverlaySortingOrder = 1000;
}  // namespace

VornAdOverlay& VornAdOverlay::Open(Kind kind, const std::string& location, float seconds,
                                   std::function<void(bool)> answer) {
  GameObject& root = uikit::CanvasRoot("Vorn Ad", kOverlaySortingOrder);
  root.GetComponent<Canvas>()->fitSafeArea = false;  // covers the banner too
  DontDestroyOnLoad(root);
  VornAdOverlay& overlay = root.AddComponent<VornAdOverlay>();
  overlay.kind_ = kind;
  overlay.location_ = location;
  overlay.remaining_ = std::max(0.0f, seconds);
  overlay.answer_ = std::move(answer);
  overlay.Build();
  gCurrent = Ref<VornAdOverlay>(overlay);
  VornCore::PauseGameMusicEvent().Invoke(true);
  return overlay;
}

bool VornAdOverlay::IsOpen() {
  return static_cast<bool>(gCurrent);
}

VornAdOverlay* VornAdOverlay::Current() {
  return gCurrent.get();
}

void VornAdOverlay::Build() {
  using namespace uikit;
  Transform& root = transform();
  AddImage(Fill("Shade", root), UiSprites::WhitePixel(), Color(0.08f, 0.06f, 0.10f, 0.96f));
  RectTransform& card = Box("Card", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {860, 1100}, {0, 60});
  AddImage(card, UiSprites::RoundedRect(), Color(0.22f, 0.18f, 0.30f, 1.0f));
  const bool rewarded = kind_ == Kind::Rewarded;
  // A neutral card, as an ad network shows one: the placement is the game's own
  // name for the moment and goes to analytics only.
  AddLabel(Box("Kind", card.transform(), {0, 1}, {1, 1}, {0, 120}, {0, -130}), "Advertisement", 64,
           kGold, TextAnchor::MiddleCenter, true);
  RectTransform& ring =
      Box("Ring", card.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 320}, {0, -40});
  AddImage(ring, UiSprites::Ring(), kWax);
  countdown_ = Ref<Text>(AddLabel(Fill("Countdown", ring.transform()), "", 120, kCream,
                                  TextAnchor::MiddleCenter, true));
  AddLabel(Box("Hint", card.transform(), {0, 0}, {1, 0}, {-80, 80}, {0, 120}),
           rewarded ? "Watch to the end for your reward" : "The game goes on in a moment", 40,
           Color(0.85f, 0.82f, 0.90f, 1.0f));
  Button& close =
      AddButton("Close", root, {140, 140}, {-110, -130}, "X", kRose, [this] { Close(); }, {1, 1});
  close_ = Ref<GameObject>(close.gameObject());
  close.gameObject().SetActive(false);
}

Button* VornAdOverlay::closeButton() const {
  return close_ ? close_->GetComponent<Button>() : nullptr;
}

void VornAdOverlay::Update() {
  const vorn::PublisherSettings& s = vorn::PublisherSettings::Current();
  // Unscaled time keeps the countdown and the watchdog running even when the game's time scale is
  // 0.
  const float dt = Time::unscaledDeltaTime();
  open_ += dt;
  // Checked before the closeShown_ return below, so the time limit still applies while the close
  // button waits to be pressed; the answer is then false.
  if (open_ >= s.watchdogSeconds) {
    // An ad that never closes still lets the game go on.
    Answer(false);
    Destroy(&gameObject());
    return;
  }
  if (s.failure == vorn::AdFailure::CloseEarly && open_ >= 1.0f && !closeShown_) {
    Answer(false);
    Destroy(&gameObject());
    return;
  }
  if (closeShown_) return;
  remaining_ = std::max(0.0f, remaining_ - dt);
  // Rounded up, so 4.2 seconds left shows 5, and 0 appears only when the time is really over.
  if (countdown_) countdown_->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
  // With NeverClose the countdown stops at 0 without a close button, which leaves the watchdog to
  // end the ad.
  if (remaining_ <= 0.0f && s.failure != vorn::AdFailure::NeverClose) {
    closeShown_ = true;
    if (countdown_) countdown_->text = kind_ == Kind::Rewarded ? "OK" : "";
    if (close_) close_->SetActive(true);
  }
}

void VornAdOverlay::Close() {
  Answer(closeShown_);
  Destroy(&gameObject());
}

void VornAdOverlay::Answer(bool watched) {
  // Close and the early exits answer first and destroy afterwards, so OnDestroy calls this again;
  // the flag makes that second call do nothing.
  if (answered_) return;
  answered_ = true;
  // Cleared before the callback, so that IsOpen is already false there and an ad opened by the
  // callback stays the current one. The comparison leaves a newer overlay's entry alone.
  if (gCurrent.get() == this) gCurrent = Ref<VornAdOverlay>();
  // Sent before the callback as well: if that opens another ad, its pause request comes last and
  // holds.
  VornCore::PauseGameMusicEvent().Invoke(false);
  // Moved out first: the answer may open the next ad.
  std::function<void(bool)> answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(watched);
}

void VornAdOverlay::OnDestroy() {
  // Takes effect only when the object goes away unanswered, for example when something else
  // destroys it; that counts as not watched.
  Answer(false);
}

CW_REGISTER_COMPONENT(VornAdOverlay);

}  // namespace cw
