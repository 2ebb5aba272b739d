/*
 * The tests build small scenes of images, buttons and canvases on the fixture's 1080x1920 screen,
 * then check which object lies under a screen point and which listeners run. Hit tests call the
 * raycast directly and need no frame. Click tests queue pointer or touch events through the
 * injector, run frames so that the UI takes them in, and then read counters that the listeners
 * raise. Each press and release therefore needs a frame after it before anything is asserted.
 * Positions are offsets from the screen centre, and at scale 1 one canvas unit is one pixel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/input.h"
#include "platform/ui/ui.h"
#include "ui_fixture.h"

namespace cw {
namespace {

using test::UiTest;

// Screen 1080x1920 at scale 1: canvas (0,0) is screen (540,960).
constexpr Vec2 kCentre(540, 960);

using UiHitTest = UiTest;

TEST_F(UiHitTest, TopmostTargetFollowsSortingOrderThenSiblingOrder) {
  Image& back = Box("Back", Vec2(400));
  Image& front = Box("Front", Vec2(200));
  // Front reaches 100 pixels to each side of the centre and back reaches 200, so an offset of 150
  // finds only back and 250 finds neither.
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre), &front.gameObject());
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre + Vec2(150, 0)), &back.gameObject());
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre + Vec2(250, 0)), nullptr);

  // Earlier sibling moved last: drawn, and hit, on top.
  back.transform().SetAsLastSibling();
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre), &back.gameObject());

  // A canvas created later but with a lower sorting order stays underneath.
  GameObject& popupRoot = GameObject::Create("Popup");
  Canvas& popup = popupRoot.AddComponent<Canvas>();
  popup.sortingOrder = -1;
  Image& cover = Box("Cover", Vec2(1000), Vec2(0), &popupRoot.transform());
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre), &back.gameObject());
  popup.sortingOrder = 5;
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre), &cover.gameObject());
  // The full list runs from top to bottom: cover on the canvas with order 5, then back, then
  // front, which has been below back since the sibling change.
  const auto all = UiEventSystem::RaycastAll(kCentre);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0], &cover.gameObject());
  EXPECT_EQ(all[2], &front.gameObject());
}

// Each case switches off one thing, checks what the ray finds and switches it on again. The cases
// share one scene, so an undo that restores too little would spoil the cases after it.
TEST_F(UiHitTest, InactiveNonTargetsBlockedGroupsAndMasksAreIgnored) {
  Image& back = Box("Back", Vec2(400));
  Image& front = Box("Front", Vec2(200));
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::function<void()> undo;
  };
  const std::vector<Case> cases = {
      {"inactive", [&] { front.gameObject().SetActive(false); },
       [&] { front.gameObject().SetActive(true); }},
      {"graphic disabled", [&] { front.SetEnabled(false); }, [&] { front.SetEnabled(true); }},
      {"not a raycast target", [&] { front.raycastTarget = false; },
       [&] { front.raycastTarget = true; }},
      {"group does not block",
       [&] { front.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false; },
       [&] { Destroy(front.gameObject().GetComponent<CanvasGroup>()); }},
      {"canvas disabled", [&] { canvas->SetEnabled(false); }, [&] { canvas->SetEnabled(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.apply();
    // Both boxes live on the fixture's canvas, so disabling it leaves nothing to hit. The other
    // cases take out front alone, and the ray falls through to back.
    GameObject* expected = std::string(c.what) == "canvas disabled" ? nullptr : &back.gameObject();
    EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre), expected);
    c.undo();
    // No frame runs between the undo and this check, so a destroyed CanvasGroup has to stop
    // counting at once.
    EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre), &front.gameObject());
  }
}

TEST_F(UiHitTest, MaskClipsHitsOfItsChildren) {
  Image& viewport = Box("Viewport", Vec2(200));
  // With the viewport out of the hit test, content is the only possible target. The mask lets
  // through 100 pixels to each side of the centre while content reaches 300, so 90 hits and 150
  // does not.
  viewport.raycastTarget = false;
  viewport.gameObject().AddComponent<RectMask2D>();
  Image& content = Box("Content", Vec2(600), Vec2(0), &viewport.transform());
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre + Vec2(90, 0)), &content.gameObject());
  // Inside the content, outside the mask.
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre + Vec2(150, 0)), nullptr);
}

TEST_F(UiHitTest, PointerOverReadsTheMouseOrTheFirstTouch) {
  Box("Panel", Vec2(200));
  InputInjector::PointerMove(kCentre);
  Frames(1);
  EXPECT_TRUE(UiEventSystem::IsPointerOverGameObject());
  EXPECT_TRUE(UiEventSystem::IsPointerOverGameObject(-1));
  InputInjector::PointerMove(Vec2(10, 10));
  Frames(1);
  EXPECT_FALSE(UiEventSystem::IsPointerOverGameObject());
  // While a finger is down the touch decides.
  InputInjector::TouchBegin(3, kCentre);
  Frames(1);
  EXPECT_TRUE(UiEventSystem::IsPointerOverGameObject());
  EXPECT_TRUE(UiEventSystem::IsPointerOverGameObject(3));
  // The mouse still rests at (10, 10), off the panel, and -1 asks for the mouse even while a
  // finger is down. No finger has the id 7, so that query is false as well.
  EXPECT_FALSE(UiEventSystem::IsPointerOverGameObject(-1));
  EXPECT_FALSE(UiEventSystem::IsPointerOverGameObject(7));
}

// Puts one 300x120 button at the screen centre, covering x 390 to 690 and y 900 to 1020, and
// counts its clicks. The count lives in the fixture, so it can still be read after a test destroys
// the button.
class ButtonTest : public UiTest {
 protected:
  ButtonTest() {
    image = &Box("Play", Vec2(300, 120));
    button = &image->gameObject().AddComponent<Button>();
    button->onClick.AddListener([this] { ++clicks; });
  }
  Image* image = nullptr;
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTest, ClicksOnReleaseOverTheButtonItWentDownOn) {
  InputInjector::PointerDown(0, kCentre);
  Frames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(ColorEquals(image->drawColor(), button->colors.pressedColor));
  // The release is 100 pixels from the press but within the button's half width of 150, so moving
  // along the button does not cost the click.
  InputInjector::PointerUp(0, kCentre + Vec2(100, 0));
  Frames(1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
  EXPECT_TRUE(ColorEquals(image->drawColor(), Color::white()));

  // Released off the button: no click.
  InputInjector::PointerDown(0, kCentre);
  Frames(1);
  InputInjector::PointerMove(kCentre + Vec2(400, 0));
  Frames(1);
  // The pointer is still held here; leaving the button is enough to end the pressed state.
  EXPECT_FALSE(button->isPressed());
  InputInjector::PointerUp(0, kCentre + Vec2(400, 0));
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // Pressed elsewhere and released over it: no click either.
  InputInjector::PointerDown(0, Vec2(20, 20));
  Frames(1);
  InputInjector::PointerUp(0, kCentre);
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // Down and up queued between the same two frames still give one click.
  InputInjector::PointerDown(0, kCentre);
  InputInjector::PointerUp(0, kCentre);
  // Two frames let the check hold whether the press and the release are handled in one frame or in
  // one each.
  Frames(2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, FirstTouchClicksToo) {
  InputInjector::TouchBegin(4, kCentre);
  Frames(1);
  InputInjector::TouchEnd(4, kCentre);
  Frames(1);
  EXPECT_EQ(clicks, 1);
  // A cancelled touch does not click.
  InputInjector::TouchBegin(5, kCentre);
  Frames(1);
  InputInjector::TouchCancel(5);
  Frames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, NotInteractableOrCoveredButtonsDoNotClick) {
  button->interactable = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(ColorEquals(image->drawColor(), button->colors.disabledColor));
  // Calling Invoke from code obeys the same switch as a tap: it reports false and runs no
  // listener.
  EXPECT_FALSE(button->Invoke());

  button->interactable = true;
  // The group sits on the canvas object, an ancestor of the button, so its interactable flag
  // governs the button although the button's own flag is on.
  auto& group = canvasObject->AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);
  group.interactable = true;
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  // A panel over the button takes the pointer.
  Box("Overlay", Vec2(1000));
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AModalDialogTakesEveryPressWhileItIsShown) {
  // The button sits on a canvas drawn above the one the dialog is built in.
  canvas->sortingOrder = 20;
  GameObject& hudObject = GameObject::Create("Hud");
  hudObject.AddComponent<Canvas>().sortingOrder = 10;
  RectTransform& dialog = RectTransform::Create("Dialog", &hudObject.transform());
  dialog.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  dialog.SetSizeDelta(Vec2(400, 300));
  dialog.SetAnchoredPosition(Vec2(0, 600));  // well away from the button
  ModalDialog& modal = ModalDialog::Make(dialog.gameObject(), Color(0, 0, 0, 0.5f));
  Image& okImage = Box("Ok", Vec2(200, 100), Vec2(0), &dialog.transform());
  int ok = 0;
  okImage.gameObject().AddComponent<Button>().onClick.AddListener([&ok] { ++ok; });
  Frames(1);

  // The dialog is 300 high and centred 600 units up, so its lower edge is 450 units above this
  // point. What stops the tap is the full-screen shade, not the dialog's own rect.
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);  // behind the dialog
  const Vec2 okAt = okImage.GetComponent<RectTransform>()->screenRect().center();
  Tap(okAt);
  EXPECT_EQ(ok, 1);
  // Anywhere on the screen is over the dialog, so the world behind hears nothing.
  for (Vec2 p : {Vec2(1, 1), Vec2(1079, 1919), kCentre}) {
    EXPECT_EQ(UiEventSystem::RaycastTopmost(p) != nullptr, true);
    EXPECT_NE(UiEventSystem::RaycastTopmost(p), &image->gameObject());
  }
  // It draws above the button's canvas too: the shade is in a later batch.
  EXPECT_EQ(modal.GetComponent<Canvas>()->effectiveSortingOrder(), ModalDialog::kSortingOrder);

  // A dialog scaling in still covers the screen.
  dialog.transform().SetLocalScale(Vec3(0.3f, 0.3f, 1.0f));
  Frames(1);
  // At scale 0.3 the dialog is only 120x90. If the shade shrank with it, this tap would reach the
  // button.
  Tap(kCentre);
  EXPECT_EQ(clicks, 0);

  dialog.gameObject().SetActive(false);
  // The same tap gets through once the dialog is inactive, which shows that the dialog alone was
  // holding the earlier ones back.
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenersAddRemoveAndInvoke) {
  int other = 0;
  const ListenerId id = button->onClick.AddListener([&] { ++other; });
  EXPECT_TRUE(button->Invoke());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(button->onClick.RemoveListener(id));
  EXPECT_FALSE(button->onClick.RemoveListener(id));
  Tap(kCentre);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(other, 1);

  // A listener removing a later one during the click stops it from running.
  ListenerId later = 0;
  // The lambda holds later by reference because the id is only known after the next line. This
  // listener must be added first, so that it runs before the one it removes.
  button->onClick.AddListener([&] { button->onClick.RemoveListener(later); });
  later = button->onClick.AddListener([&] { ++other; });
  button->Invoke();
  EXPECT_EQ(other, 1);

  button->onClick.RemoveAllListeners();
  EXPECT_EQ(button->onClick.listenerCount(), 0u);
  Tap(kCentre);
  // The count went to 1 by Invoke, 2 by the tap and 3 by the second Invoke. The last tap adds
  // nothing, as the fixture's own listener was removed too.
  EXPECT_EQ(clicks, 3);
}

TEST_F(ButtonTest, LabelOnTopPassesTheClickToTheButtonAndDestroyedButtonsAreSafe) {
  RectTransform& label =
      Element("Label", &image->transform(), Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0));
  label.gameObject().AddComponent<Text>().text = "Play";
  // The label is stretched over the whole button and is the topmost hit itself, so the click has
  // to climb from it to the parent that carries the Button.
  EXPECT_EQ(UiEventSystem::RaycastTopmost(kCentre), &label.gameObject());
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);

  // Destroyed while held: the release is harmless.
  InputInjector::PointerDown(0, kCentre);
  Frames(1);
  // From here on only clicks may be read, since image and button point at what is destroyed.
  Destroy(image->gameObject());
  Frames(1);
  InputInjector::PointerUp(0, kCentre);
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ScaleTransitionShrinksTheButtonWhilePressed) {
  button->transition = Button::Transition::Scale;
  InputInjector::PointerDown(0, kCentre);
  Frames(1);
  const UiDrawList pressed = Draw();
  ASSERT_EQ(pressed.batches.size(), 1u);
  EXPECT_NEAR(UiTest::Bounds(pressed.batches[0]).width, 300 * button->pressedScale, 1e-3f);
  // The Scale transition shows the press by size alone, so the tint stays white where the default
  // transition would change it.
  EXPECT_TRUE(ColorEquals(image->drawColor(), Color::white()));
  InputInjector::PointerUp(0, kCentre);
  Frames(1);
  EXPECT_NEAR(UiTest::Bounds(Draw().batches[0]).width, 300, 1e-3f);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClonedTreesKeepEveryUiComponentAndClickOnTheirOwn) {
  GameObject& row =
      Element("Row", nullptr, Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), Vec2(800, 400), Vec2(0, -600))
          .gameObject();
  row.AddComponent<HorizontalLayoutGroup>();
  row.AddComponent<CanvasGroup>();
  row.AddComponent<RectMask2D>();
  image->transform().SetParent(&row.transform(), false);
  image->gameObject().AddComponent<Outline>();
  image->gameObject().AddComponent<EventTrigger>();
  RectTransform& label =
      Element("Label", &image->transform(), Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0));
  label.gameObject().AddComponent<Text>().text = "Go";
  label.gameObject().AddComponent<LayoutElement>();

  GameObject& copy = Instantiate(row, Root());
  auto* rt = copy.GetComponent<RectTransform>();
  ASSERT_NE(rt, nullptr);
  // The rows are 400 high and centred at -600 and 600, so they cover -800 to -400 and 400 to 800.
  // They never overlap, and a tap can reach only one of them.
  rt->SetAnchoredPosition(Vec2(0, 600));
  EXPECT_NE(copy.GetComponent<HorizontalLayoutGroup>(), nullptr);
  EXPECT_NE(copy.GetComponent<CanvasGroup>(), nullptr);
  EXPECT_NE(copy.GetComponent<RectMask2D>(), nullptr);
  GameObject& copiedButton = copy.transform().GetChild(0).gameObject();
  for (bool present :
       {copiedButton.GetComponent<Image>() != nullptr,
        copiedButton.GetComponent<Button>() != nullptr,
        copiedButton.GetComponent<Outline>() != nullptr,
        copiedButton.GetComponent<EventTrigger>() != nullptr,
        copiedButton.transform().GetChild(0).gameObject().GetComponent<Text>() != nullptr,
        copiedButton.transform().GetChild(0).gameObject().GetComponent<LayoutElement>() !=
            nullptr}) {
    EXPECT_TRUE(present);
  }
  // Listeners belong to the code that added them: the copy starts without any.
  Button& copiedClick = *copiedButton.GetComponent<Button>();
  EXPECT_EQ(copiedClick.onClick.listenerCount(), 0u);
  int copyClicks = 0;
  copiedClick.onClick.AddListener([&] { ++copyClicks; });
  // The copy's button sits where the copied row's layout puts it, 1200 units above the original.
  Frames(1);
  const Vec3 at = copiedButton.transform().position();
  const Vec3 original = image->transform().position();
  EXPECT_NEAR(at.y - original.y, 1200.0f, 1e-3f);
  // After the frame's layout, position() is in screen pixels and can be tapped as it is. Checking
  // both counters after each tap would expose a listener list shared between the two buttons.
  Tap(Vec2(at.x, at.y));
  EXPECT_EQ(copyClicks, 1);
  EXPECT_EQ(clicks, 0);
  Tap(Vec2(original.x, original.y));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(copyClicks, 1);
}

TEST_F(UiHitTest, EventTriggerReportsDownUpAndClick) {
  Image& pad = Box("Pad", Vec2(200));
  auto& trigger = pad.gameObject().AddComponent<EventTrigger>();
  std::vector<std::string> seen;
  trigger.onPointerDown.AddListener([&](const PointerEventData& d) {
    seen.push_back("down");
    EXPECT_EQ(d.pointerPress, &pad.gameObject());
  });
  trigger.onPointerUp.AddListener([&](const PointerEventData&) { seen.push_back("up"); });
  trigger.onPointerClick.AddListener([&](const PointerEventData& d) {
    seen.push_back("click");
    EXPECT_TRUE(VecEquals(d.pressPosition, kCentre));
  });
  Tap(kCentre);
  // The order matters as much as the set: the release is reported before the click it completes.
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
  seen.clear();
  // Released elsewhere: the pressed element still hears the release, but no click.
  InputInjector::PointerDown(0, kCentre);
  Frames(1);
  InputInjector::PointerUp(0, Vec2(5, 5));
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"down", "up"}));
}

}  // namespace
}  // namespace cw
