// The bundle's UI scene: the step heading, the names of what is on screen, a
// feedback label, and the development "Next" button that advances the
// progression. It carries a camera and a light of its own.

#include "content/scenes/bundle/bundle.h"
#include "content/scenes/bundle/bundle_kit.h"
#include "content/scenes/bundle/bundle_progress_label.h"
#include "framework/development/send_progression_next_level_button.h"
#include "framework/feedback/feedback_text.h"
#include "platform/core/scene.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"

namespace cw::content::bundle {
namespace {

void BuildHeading(Transform& canvas) {
  RectTransform& card =
      Panel("Heading", &canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {760, 250}, {0, -190});
  AddImage(card, UiSprites::RoundedRect(), Color(1.0f, 0.96f, 0.89f, 0.92f)).type =
      Image::Type::Sliced;
  // From the card's top, the step text covers 15 to 145 and the place text 148 to 228, so they do
  // not overlap within the height of 250.
  RectTransform& step = Panel("Step Label", &card.transform(), {0, 1}, {1, 1}, {0, 130}, {0, -80});
  Text& stepText = AddLabel(step, "Step 1", 92, kInk);
  RectTransform& place =
      Panel("Place Label", &card.transform(), {0, 0}, {1, 0}, {-40, 80}, {0, 62});
  // Empty at first; BundleProgressLabel writes it on its updates.
  Text& placeText = AddLabel(place, "", 44, Color(0.55f, 0.36f, 0.22f, 1.0f));
  auto& label = card.gameObject().AddComponent<BundleProgressLabel>();
  label.stepLabel = &stepText;
  label.placeLabel = &placeText;
}

void BuildFeedbackLabel(Transform& canvas) {
  RectTransform& rect =
      Panel("Feedback Label", &canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 160}, {0, 430});
  // Starts empty and with alpha 0, so nothing shows until FeedBackText uses it.
  Text& text = AddLabel(rect, "", 110, Color(1, 1, 1, 0));
  rect.gameObject().AddComponent<Outline>().effectColor = Color(0.3f, 0.15f, 0.05f, 0.5f);
  auto& feedback = rect.gameObject().AddComponent<qel::feedback::FeedBackText>();
  // The same type that BundleProgressLabel sends, which is how its praise gets to this label.
  feedback.feedBackType = FeedbackType::Good;
  feedback.text = &text;
}

void BuildNextButton(Transform& canvas) {
  RectTransform& rect =
      Panel("Next Button", &canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {520, 170}, {0, 230});
  AddImage(rect, UiSprites::RoundedRect(), kHoney).type = Image::Type::Sliced;
  rect.gameObject().AddComponent<Shadow>().effectColor = Color(0.35f, 0.18f, 0.05f, 0.35f);
  Button& button = rect.gameObject().AddComponent<Button>();
  button.transition = Button::Transition::Scale;
  // This listener plays the click and nothing else. Advancing the progression is left to
  // SendProgressionNextLevelButton on the same object.
  button.onClick.AddListener(
      [] { qel::audio::Manager::Instance().PlaySound(qel::audio::Manager::Sound::Button); });
  rect.gameObject().AddComponent<qel::development::SendProgressionNextLevelButton>();
  // Stretched over the whole button; AddLabel turns its raycast target off, so presses go to the
  // button's image.
  RectTransform& label = Panel("Label", &rect.transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  AddLabel(label, "Next", 72, kCream).gameObject().AddComponent<Outline>().effectColor =
      Color(0.45f, 0.22f, 0.05f, 0.45f);
}

void Build() {
  // This is the only scene of the set that asks for input modules to be cleaned too.
  AddStandaloneViewAndPreparer(true, true, true);
  RectTransform& canvas = RectTransform::Create("Bundle Canvas");
  // Below the loading canvas, whose order is 20, so the loading screen covers this UI while both
  // are open.
  canvas.gameObject().AddComponent<Canvas>().sortingOrder = 10;
  BuildHeading(canvas.transform());
  BuildFeedbackLabel(canvas.transform());
  BuildNextButton(canvas.transform());
}

}  // namespace

void RegisterUiScene() {
  SceneManager::RegisterScene(std::string(kUiScene), Build);
}

}  // namespace cw::content::bundle
