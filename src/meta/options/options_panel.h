#pragma once
// The options panel: sound, vibration, colour-symbol and reduced-motion switches and the
// privacy buttons.

#include "platform/core/object.h"

namespace cw {
class Button;
class Text;
}  // namespace cw

namespace cw::qel::ui {

class OptionsPanel : public Component {
  CW_COMPONENT(OptionsPanel, "Qel_UI_OptionsPanel")

 public:
  OptionsPanel() = default;
  OptionsPanel(const OptionsPanel&) = default;

  Ref<GameObject> panel;
  Ref<Button> soundsButton;
  Ref<Button> vibrationsButton;
  Ref<Button> colorSymbolsButton;
  Ref<Button> reduceMotionButton;
  Ref<Button> privacySettingsButton;
  Ref<Button> privacyPolicyButton;
  Ref<Button> termsOfUseButton;

  // The whole panel (its button included) on or off, on the next frame.
  void Show();
  void Hide();
  // Whether the options dialog is open.
  bool shown() const;
  // Opens or closes the dialog, on the next frame.
  void UIButton_OpenClosePanel(bool open);
  // The gear and the close buttons: the dialog opens or closes.
  void OnClick();
  // Plays the hide animation of every UI animation under the dialog; the seconds the longest
  // one takes (delay included), 0 without any.
  float HidePanel();
  void UIButton_Sound();
  void UIButton_Vibration();
  void UIButton_ColorSymbols();
  void UIButton_ReduceMotion();
  // Shows the privacy buttons that apply to the player's consent.
  void PrivacyAndTerms();
  // The switch labels and colours from the current state.
  void AppointButtonImages();

  // Builds the panel and its gear button under `canvas`.
  static OptionsPanel& Build(Transform& canvas);

 protected:
  void Start() override;
  // Esc closes the dialog on top (this one included), or opens this one when none is up.
  void Update() override;
};

}  // namespace cw::qel::ui
