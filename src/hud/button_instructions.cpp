/*
 * Drives the start screen from setup to hand-off. SetInstruction stores the level and sets rvIsOn,
 * which Start_, Skip_ and FullScreen_ read on each call to pick the regular or the VIP buttons. A
 * press then leads to StartLevel or SkipNow, directly or by way of a rewarded advertisement.
 * Whichever comes first sets committed_, which turns away later presses until the next
 * SetInstruction. Starting runs AfterAction once the buttons have shrunk; skipping invokes
 * onSkipLevel instead.
 */
#include "hud/button_instructions.h"

#include <cctype>

#include "hud/hud_ads.h"
#include "hud/hud_feedback.h"
#include "platform/ui/ui_text.h"

namespace cw {

CW_REGISTER_COMPONENT(ButtonInstructions);

// Works on its own copy of the label, byte by byte. The cast to unsigned char is required: toupper
// is undefined for a negative char.
std::string ButtonInstructions::LabelFor(std::string label) {
  for (char& c : label) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return label;
}

void ButtonInstructions::Awake() {
  // Must be read before the first SetInstruction, which overwrites startButtonFactorSize with the
  // size for that level.
  baseStartSize_ = startButtonFactorSize;
  for (Button* b :
       {skipButton.get(), startButton.get(), rvNoThanksButton.get(), rvStartButton.get()}) {
    // Zero scale lets the later DOScale calls grow the buttons from nothing.
    if (b != nullptr) b->transform().SetLocalScale(Vec3(0.0f));
  }
  if (startButton) startButton->gameObject().SetActive(false);
  if (rvScreen) rvScreen->SetActive(false);
  // The full-screen start takes every tap: it is up only with the start screen.
  Hide(AllScreenStartButton.get());
  Hide(rvAllScreenStartButton.get());
}

void ButtonInstructions::ShowStartScreen(const HudLevel& level, std::function<void()> action) {
  // currentLevel counts from 0, so the first level runs its action synchronously and leaves the
  // buttons, committed_ and AfterAction untouched.
  if (level.currentLevel <= 0) {
    if (action) action();
    return;
  }
  SetInstruction(level, std::move(action));
}

void ButtonInstructions::SetInstruction(const HudLevel& level, std::function<void()> action) {
  level_ = level;
  committed_ = false;
  // Has to be set before the first Start_, FullScreen_ or Skip_ call below, since they choose by
  // it.
  rvIsOn = level.isVip;
  // The authored size each time: a second VIP level is not smaller than the first.
  startButtonFactorSize = rvIsOn ? baseStartSize_ * kVipSizeFactor : baseStartSize_;
  if (rvIsOn) {
    HudAds::Impression("RVlevel " + level.levelTypeName, level.currentLevel + 1);
    // SkipNow hides these buttons without shrinking them, so they go back to zero here for the pop
    // to play again.
    for (Button* b : {rvStartButton.get(), rvNoThanksButton.get()}) {
      if (b != nullptr) b->transform().SetLocalScale(Vec3(0.0f));
    }
    if (rvScreen) rvScreen->SetActive(true);
  }
  Button* start = Start_();
  if (start != nullptr) {
    if (Text* label = start->GetComponentInChildren<Text>(true))
      label->text = LabelFor(level.startButtonLabel);
    start->gameObject().SetActive(true);
    start->interactable = true;
    // Records the size the tween is heading for, not the scale at this moment.
    shownStartScale_ = startButtonFactorSize;
    DOScale(start->transform(), startButtonFactorSize, animationTime).SetEase(Ease::OutBack);
    OnObject = &start->gameObject();
  }
  if (Button* full = FullScreen_()) {
    full->gameObject().SetActive(true);
    full->interactable = true;
  }
  AfterAction = std::move(action);
  // Wired once for both variants, because a second AddListener per level would make one press call
  // its handler twice. The handlers look at rvIsOn when pressed, so the same wiring serves every
  // level.
  if (!listening_) {
    listening_ = true;
    Ref<ButtonInstructions> self(this);
    auto wire = [self](Button* b, void (ButtonInstructions::*handler)()) {
      if (b == nullptr) return;
      b->onClick.AddListener([self, handler] {
        if (self) (self.get()->*handler)();
      });
    };
    wire(startButton.get(), &ButtonInstructions::OnStartPressed);
    wire(rvStartButton.get(), &ButtonInstructions::OnStartPressed);
    wire(skipButton.get(), &ButtonInstructions::OnSkipPressed);
    wire(rvNoThanksButton.get(), &ButtonInstructions::OnSkipPressed);
    for (Button* full : {AllScreenStartButton.get(), rvAllScreenStartButton.get()}) {
      if (full == nullptr) continue;
      // Forwards the tap to the start button in use, so it takes the same path as a direct press.
      full->onClick.AddListener([self] {
        if (self && self->Start_() != nullptr) self->Start_()->Invoke();
      });
    }
  }
  ShowSkip();
}

// The regular skip button grows to 0.7 after 1.5 seconds, the VIP one to full size after 4. The
// regular one leads to an advertisement, so its impression is reported when the button starts to
// grow, and only if nothing has been committed by then.
void ButtonInstructions::ShowSkip() {
  Button* skip = Skip_();
  if (skip == nullptr) return;
  skip->gameObject().SetActive(true);
  skip->interactable = true;
  if (rvIsOn) {
    DOScale(skip->transform(), 1.0f, animationTime).SetDelay(kVipSkipDelay);
    return;
  }
  Ref<ButtonInstructions> self(this);
  DOScale(skip->transform(), 0.7f, animationTime).SetDelay(kSkipDelay).OnStart([self] {
    if (self && !self->committed_) {
      HudAds::Impression("SkipLevel " + self->level_.levelTypeName, self->level_.currentLevel);
    }
  });
}

// Locks both variants whichever is showing; SetInstruction makes only the buttons it shows
// pressable again.
void ButtonInstructions::Commit() {
  committed_ = true;
  for (Button* b : {startButton.get(), skipButton.get(), AllScreenStartButton.get(),
                    rvStartButton.get(), rvNoThanksButton.get(), rvAllScreenStartButton.get()}) {
    if (b != nullptr) b->interactable = false;
  }
}

// A regular level starts at once, a VIP level from the reward callback. Nothing is committed while
// the advertisement is pending, so the callback checks committed_ again in case another press has
// gone through.
void ButtonInstructions::OnStartPressed() {
  if (committed_) return;
  if (!rvIsOn) {
    StartLevel();
    return;
  }
  Ref<ButtonInstructions> self(this);
  HudAds::Rewarded(
      [self] {
        if (self && !self->committed_) self->StartLevel();
      },
      "RVlevel " + level_.levelTypeName, level_.currentLevel + 1);
}

// The reverse of OnStartPressed: declining a VIP level is free, while skipping a regular one takes
// the advertisement.
void ButtonInstructions::OnSkipPressed() {
  if (committed_) return;
  if (rvIsOn) {
    SkipNow();
    return;
  }
  Ref<ButtonInstructions> self(this);
  HudAds::Rewarded(
      [self] {
        if (self && !self->committed_) self->SkipNow();
      },
      "SkipLevel " + level_.levelTypeName, level_.currentLevel);
}

// Commits first so that the buttons are already locked while the onSkipLevel listeners run.
// AfterAction is not called on this path.
void ButtonInstructions::SkipNow() {
  Commit();
  onSkipLevel.Invoke();
  Hide(startButton.get());
  Hide(skipButton.get());
  Hide(rvStartButton.get());
  Hide(rvNoThanksButton.get());
  Hide(AllScreenStartButton.get());
  Hide(rvAllScreenStartButton.get());
  if (rvScreen) rvScreen->SetActive(false);
}

void ButtonInstructions::StartLevel() {
  Commit();
  if (moneyPanel) moneyPanel->SetActive(false);
  for (Button* b : {Start_(), Skip_()}) {
    if (b == nullptr) continue;
    // Drops a skip pop still waiting for its delay. With a start after 1 second, the pop due at
    // 1.5 would otherwise work against the shrink.
    Tweens::Kill(b->transform());
    DOScale(b->transform(), 0.0f, animationTime);
  }
  HudSelectionHaptic();
  HudSound(qel::audio::Manager::Sound::Button);
  Ref<ButtonInstructions> self(this);
  Tweens::DelayedCall(animationTime, [self] {
    if (!self) return;
    if (self->rvScreen) self->rvScreen->SetActive(false);
    self->Hide(self->Start_());
    self->Hide(self->Skip_());
    self->Hide(self->FullScreen_());
    // Moved out and cleared before the call, so the action may set up another start screen without
    // its new AfterAction being wiped.
    std::function<void()> action = std::move(self->AfterAction);
    self->AfterAction = nullptr;
    if (action) action();
  }).SetTarget(*this);
}

void ButtonInstructions::Hide(Button* button) {
  if (button != nullptr) button->gameObject().SetActive(false);
}

// Switches objects on for the current variant only; scale, interactable and committed_ stay as
// they were.
void ButtonInstructions::SetOn() {
  if (Start_() != nullptr) Start_()->gameObject().SetActive(true);
  if (FullScreen_() != nullptr) FullScreen_()->gameObject().SetActive(true);
  if (Skip_() != nullptr) Skip_()->gameObject().SetActive(true);
  if (rvIsOn && rvScreen) rvScreen->SetActive(true);
}

void ButtonInstructions::SetOff() {
  if (Start_() != nullptr) Start_()->gameObject().SetActive(false);
  if (FullScreen_() != nullptr) FullScreen_()->gameObject().SetActive(false);
  if (Skip_() != nullptr) Skip_()->gameObject().SetActive(false);
  if (rvScreen) rvScreen->SetActive(false);
}

}  // namespace cw
