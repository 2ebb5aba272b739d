// The privacy dialog of the publisher layer: accept or decline, stored.

#include <utility>

#include "framework/ui/ui_kit.h"
#include "platform/core/object.h"
#include "services/publisher/vorn_sdk.h"

namespace cw {
namespace {
constexpr int kDialogSortingOrder = 900;

// Shared ending of both buttons: the choice is handed over before done runs, so the callback comes
// after the consent is set. An empty done is allowed.
void Answer(GameObject& root, bool accepted, const std::function<void()>& done) {
  VornPrivacySettings::SetConsent(accepted);
  Destroy(&root);
  if (done) done();
}
}  // namespace

// Returns as soon as the dialog is built; done runs later, from whichever button is pressed. If
// the dialog is destroyed in another way, no choice is set here and done is not called.
void VornPrivacySettings::ShowPrivacySettings(std::function<void()> done) {
  using namespace uikit;
  GameObject& root = CanvasRoot("Vorn Privacy", kDialogSortingOrder);
  DontDestroyOnLoad(root);
  Transform& t = root.transform();
  AddImage(Fill("Shade", t), UiSprites::WhitePixel(), kDim);
  RectTransform& card = Box("Card", t, {0.5f, 0.5f}, {0.5f, 0.5f}, {900, 820}, {0, 0});
  AddImage(card, UiSprites::RoundedRect(), kCream);
  AddLabel(Box("Title", card.transform(), {0, 1}, {1, 1}, {0, 120}, {0, -100}), "YOUR PRIVACY", 64,
           kInk, TextAnchor::MiddleCenter, true);
  Text& body = AddLabel(Box("Body", card.transform(), {0, 0.5f}, {1, 0.5f}, {-120, 300}, {0, 60}),
                        "We use your data to measure the game and to show ads that fit you. "
                        "You can change this later in the options.",
                        38, kInk);
  body.horizontalOverflow = HorizontalWrapMode::Wrap;
  // Both button handlers hold the same callback object, which lives as long as either handler
  // does.
  auto shared = std::make_shared<std::function<void()>>(std::move(done));
  Ref<GameObject> rootRef(root);
  AddButton("Accept", card.transform(), {360, 130}, {190, 120}, "ACCEPT", kMint,
            [rootRef, shared] {
              // The reference tests false once the dialog object is gone, so a late press does not
              // touch a destroyed object.
              if (rootRef) Answer(*rootRef.get(), true, *shared);
            },
            {0.5f, 0.0f});
  AddButton("Decline", card.transform(), {360, 130}, {-190, 120}, "DECLINE", kRose,
            [rootRef, shared] {
              if (rootRef) Answer(*rootRef.get(), false, *shared);
            },
            {0.5f, 0.0f});
}

}  // namespace cw
