/*
 * Builds the options dialog in code and runs its switches. Each switch flips a setting held by the
 * audio, vibration or accessibility service, then repaints the buttons from those services, so the
 * panel keeps no copy of the settings. Opening and closing go through OnClick, which the opener
 * button, the dimmed background, the close button and the Escape key share. Activation changes are
 * put off through a zero-delay tween, so shown() keeps its old answer until that has run.
 */
#include "meta/options/options_panel.h"

#include <algorithm>
#include <vector>

#include "framework/accessibility/accessibility.h"
#include "framework/ui/animation_base.h"
#include "framework/ui/ui_kit.h"
#include "platform/core/input.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_modal.h"
#include "services/analytics/analytics_control.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"

namespace cw::qel::ui {
namespace {

void Paint(const Ref<Button>& button, bool on, const char* what) {
  if (!button) return;
  if (auto* image = button->gameObject().GetComponent<Image>()) {
    // The colour and the ON or OFF suffix come from the same flag, so the two cannot disagree. A
    // button without an image or a label just skips that part.
    image->color = on ? uikit::kMint : Color(0.62f, 0.55f, 0.52f, 1);
  }
  if (Text* label = uikit::ButtonLabel(*button.get())) {
    label->text = std::string(what) + (on ? " ON" : " OFF");
  }
}

void SetShown(const Ref<Button>& button, bool on) {
  if (button) button->gameObject().SetActive(on);
}

}  // namespace

void OptionsPanel::Start() {
  AppointButtonImages();
}

void OptionsPanel::Update() {
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  // The topmost dialog takes the key, and one without an onEscape swallows it. An open options
  // dialog is itself registered as modal, so Escape reaches OnClick through its onEscape; with no
  // dialog up, the call below opens it.
  if (ModalDialog* top = ModalDialog::Top()) {
    if (top->onEscape) top->onEscape();
    return;
  }
  OnClick();
}

bool OptionsPanel::shown() const {
  return panel && panel->activeSelf();
}

namespace {
void SetActiveNextFrame(Component& owner, Ref<GameObject> target, bool active) {
  // Captures the Ref rather than a raw pointer and tests it when the call fires, because the
  // object may be gone by then.
  Tweens::DelayedCall(0.0f, [target, active] {
    if (target) target->SetActive(active);
  }).SetTarget(owner);
}
}  // namespace

void OptionsPanel::Show() {
  // Acts on the root object, which holds the opener button as well as the dialog;
  // UIButton_OpenClosePanel switches the dialog alone.
  SetActiveNextFrame(*this, Ref<GameObject>(gameObject()), true);
}

void OptionsPanel::Hide() {
  SetActiveNextFrame(*this, Ref<GameObject>(gameObject()), false);
}

void OptionsPanel::UIButton_OpenClosePanel(bool open) {
  SetActiveNextFrame(*this, panel, open);
}

void OptionsPanel::OnClick() {
  Vibration::Instance().Selection();
  qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Button);
  if (shown()) {
    UIButton_OpenClosePanel(false);
  } else {
    UIButton_OpenClosePanel(true);
    // The dialog only becomes active later, so the privacy buttons are already right when it
    // appears.
    PrivacyAndTerms();
  }
}

// Starts the animations but leaves the dialog active; the returned time tells the caller how long
// to wait before switching it off.
float OptionsPanel::HidePanel() {
  float longest = 0.0f;
  if (!panel) return longest;
  for (AnimationBase* animation : panel->GetComponentsInChildren<AnimationBase>(true)) {
    animation->PlayDeactivateAnim();
    // The longest sum counts, not the longest duration: delay 0.1 with duration 0.3 outlasts delay
    // 0 with duration 0.35, giving 0.4.
    longest = std::max(longest, animation->deactivationDelay + animation->duration);
  }
  return longest;
}

void OptionsPanel::UIButton_Sound() {
  qel::audio::Manager::SetIsMute(!qel::audio::Manager::IsMute());
  AppointButtonImages();
}

void OptionsPanel::UIButton_Vibration() {
  Vibration::isHapticsActive = !Vibration::isHapticsActive;
  // The flag is flipped first, so Apply and the repaint both see the new state.
  Vibration::Apply();
  AppointButtonImages();
}

void OptionsPanel::UIButton_ColorSymbols() {
  Accessibility::SetColorSymbols(!Accessibility::colorSymbols());
  AppointButtonImages();
}

void OptionsPanel::UIButton_ReduceMotion() {
  Accessibility::SetReduceMotion(!Accessibility::reduceMotion());
  AppointButtonImages();
}

void OptionsPanel::PrivacyAndTerms() {
  // All three go off first, so a choice from an earlier opening cannot linger. The settings and
  // policy buttons are built at the same place on the card, so only one of them may be shown.
  SetShown(privacySettingsButton, false);
  SetShown(privacyPolicyButton, false);
  SetShown(termsOfUseButton, false);
  if (AnalyticsControl::Instance().ShouldShowPtivacySettings()) {
    SetShown(privacySettingsButton, true);
  } else {
    SetShown(privacyPolicyButton, true);
    SetShown(termsOfUseButton, true);
  }
}

void OptionsPanel::AppointButtonImages() {
  // The service stores mute, the button shows sound, hence the negation.
  Paint(soundsButton, !qel::audio::Manager::IsMute(), "SOUND");
  Paint(vibrationsButton, Vibration::isHapticsActive, "VIBRATION");
  Paint(colorSymbolsButton, Accessibility::colorSymbols(), "COLOR SYMBOLS");
  Paint(reduceMotionButton, Accessibility::reduceMotion(), "REDUCE MOTION");
}

OptionsPanel& OptionsPanel::Build(Transform& canvas) {
  using namespace uikit;
  GameObject& root = Fill("Options", canvas).gameObject();
  OptionsPanel& options = root.AddComponent<OptionsPanel>();
  // The button callbacks hold this Ref and check it before each call, so a click after the panel
  // is destroyed does nothing.
  Ref<OptionsPanel> self(options);
  auto call = [self](void (OptionsPanel::*method)()) {
    return [self, method] {
      if (self) (self.get()->*method)();
    };
  };
  // A child of the root and not of the dialog, so it stays available while the dialog is closed.
  AddButton("Options Button", root.transform(), {110, 110}, {90, -90}, "II",
            Color(0.20f, 0.14f, 0.16f, 0.75f), call(&OptionsPanel::OnClick), {0, 1});

  RectTransform& panel = Fill("Options Panel", root.transform());
  AddImage(panel, UiSprites::WhitePixel(), kDim);
  // The full-size background is a button too: a click on the dimmed area closes the dialog.
  panel.gameObject().AddComponent<Button>().onClick.AddListener(call(&OptionsPanel::OnClick));
  RectTransform& card =
      Box("Card", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {820, 1340}, {0, 40});
  AddImage(card, UiSprites::RoundedRect(), kCream);
  Transform& c = card.transform();
  AddLabel(Box("Title", c, {0.5f, 1}, {0.5f, 1}, {700, 120}, {0, -90}), "OPTIONS", 70, kInk,
           TextAnchor::MiddleCenter, true);
  // The ON and OFF texts given to the four switches are only starting values; Start repaints them
  // from the real settings.
  options.soundsButton =
      Ref<Button>(AddButton("Sound Button", c, {560, 130}, {0, -250}, "SOUND ON", kMint,
                            call(&OptionsPanel::UIButton_Sound), {0.5f, 1}));
  options.vibrationsButton =
      Ref<Button>(AddButton("Vibration Button", c, {560, 130}, {0, -410}, "VIBRATION ON", kMint,
                            call(&OptionsPanel::UIButton_Vibration), {0.5f, 1}));
  options.colorSymbolsButton =
      Ref<Button>(AddButton("Color Symbols Button", c, {560, 130}, {0, -570}, "COLOR SYMBOLS OFF",
                            kMint, call(&OptionsPanel::UIButton_ColorSymbols), {0.5f, 1}));
  options.reduceMotionButton =
      Ref<Button>(AddButton("Reduce Motion Button", c, {560, 130}, {0, -730}, "REDUCE MOTION OFF",
                            kMint, call(&OptionsPanel::UIButton_ReduceMotion), {0.5f, 1}));
  AnalyticsControl* analytics = &AnalyticsControl::Instance();
  Ref<AnalyticsControl> a(*analytics);
  options.privacySettingsButton = Ref<Button>(AddButton("Privacy Settings Button", c, {560, 110},
                                                        {0, 330}, "PRIVACY SETTINGS", kWax,
                                                        [a] {
                                                          if (a) a->PrivacySettingsButtonClick();
                                                        },
                                                        {0.5f, 0}));
  options.privacyPolicyButton = Ref<Button>(AddButton("Privacy Policy Button", c, {560, 110},
                                                      {0, 330}, "PRIVACY POLICY", kWax,
                                                      [a] {
                                                        if (a) a->PrivacyPolicyButtonClick();
                                                      },
                                                      {0.5f, 0}));
  options.termsOfUseButton =
      Ref<Button>(AddButton("Terms Of Use Button", c, {560, 110}, {0, 190}, "TERMS OF USE", kWax,
                            [a] {
                              if (a) a->TermsOfUseButtonClick();
                            },
                            {0.5f, 0}));
  AddButton("Exit Button", c, {300, 100}, {0, 60}, "CLOSE", Color(0.62f, 0.55f, 0.52f, 1),
            call(&OptionsPanel::OnClick), {0.5f, 0});
  options.panel = Ref<GameObject>(panel.gameObject());
  // Above the HUD and the shop's buttons, and nothing behind it reacts.
  ModalDialog::Make(panel.gameObject()).onEscape = call(&OptionsPanel::OnClick);
  // Switched off directly, not through the deferred helper, so the dialog is closed from the
  // moment Build returns.
  panel.gameObject().SetActive(false);
  return options;
}

CW_REGISTER_COMPONENT(OptionsPanel);

}  // namespace cw::qel::ui
