/*
 * Drives injected mouse and touch input through the input manager and checks what reaches its
 * users. A recorder writes down tap, hold and release notifications, a mover turns pointer
 * movement into object movement, and a selector picks up objects and drops them near a target.
 * Input is injected first and takes effect when a frame runs, so the tests alternate the two.
 * Movement is measured on a plane in front of the camera, which is why many expected values are
 * derived from its field of view.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/input/center_transform.h"
#include "framework/input/drag_and_drop_object.h"
#include "framework/input/drag_and_drop_object_selector.h"
#include "framework/input/input_handler.h"
#include "framework/input/input_manager.h"
#include "framework/input/mover_in_camera_direction_with_input.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/core/input.h"
#include "platform/ui/ui.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;
using Manager = qel::input::InputManager;

// Screen 1080 x 1920; a perspective camera with the default 60 degree field of view.
constexpr Vec2 kCentre(540, 960);
// Lies 560 pixels below the centre, clear of the button that the UI test places there.
constexpr Vec2 kAway(540, 400);
constexpr Vec2 kFurtherAway(540, 300);

// Writes T, H and U as the notifications arrive; keeps the movement values seen in them.
class FwInputRecorder : public qel::input::InputHandler {
  CW_COMPONENT(FwInputRecorder)
 public:
  std::string seen;
  // The movement is copied inside the callbacks because the manager's values change from frame to
  // frame and are back to zero once the release has been handled.
  Vec3 deltaAtHold{0.0f};
  Vec3 totalAtUp{0.0f};

 protected:
  void OnTap() override { seen += 'T'; }
  void OnTapHold() override {
    seen += 'H';
    deltaAtHold = Manager::Instance().TouchTouchDeltaMovement();
  }
  void OnTapUp() override {
    seen += 'U';
    totalAtUp = Manager::Instance().TotalTouchTouchMovement();
  }
};

// Logs the selector's hooks in call order. The target and ended hooks also call the base class,
// which carries the drop on to its end; the other two only record.
class FwRecordingSelector : public qel::dragdrop::DragAndDropObjectSelector {
  CW_COMPONENT(FwRecordingSelector)
 public:
  std::string hooks;
  Vec3 endedAt{0.0f};

 protected:
  void OnObjectSelected(qel::dragdrop::DragAndDropObject&) override { hooks += "selected "; }
  void OnDroppedWrongArea(qel::dragdrop::DragAndDropObject&) override { hooks += "wrong "; }
  void OnDroppedTarget(qel::dragdrop::DragAndDropObject& object) override {
    // Written before the base call, because an unanimated drop ends in the same frame and the log
    // must read "target" before "ended".
    hooks += "target ";
    qel::dragdrop::DragAndDropObjectSelector::OnDroppedTarget(object);
  }
  void OnDropEnded(qel::dragdrop::DragAndDropObject& object) override {
    hooks += "ended ";
    // Read before the base call, since the object may be gone once the drop has ended.
    endedAt = object.transform().position();
    qel::dragdrop::DragAndDropObjectSelector::OnDropEnded(object);
  }
};

class InputManagerTest : public WorldTest {
 protected:
  InputManagerTest() {
    Screen::SetSize(1080, 1920);
    GameObject& cameraObject = GameObject::Create("Main Camera");
    // The tag marks this as the main camera; it stays at the origin looking along +Z unless a test
    // moves it.
    cameraObject.SetTag("MainCamera");
    camera = &cameraObject.AddComponent<Camera>();
  }

  FwInputRecorder& AddRecorder() {
    return GameObject::Create("Recorder").AddComponent<FwInputRecorder>();
  }

  // Press, move and release in three frames, with the mouse or with finger 0.
  void Drag(bool touch, Vec2 from, Vec2 to) {
    // A frame runs after each step so that press, move and release are seen as separate phases
    // instead of falling together in one frame.
    touch ? InputInjector::TouchBegin(0, from) : InputInjector::PointerDown(0, from);
    Frames(1);
    touch ? InputInjector::TouchMove(0, to) : InputInjector::PointerMove(to);
    Frames(1);
    touch ? InputInjector::TouchEnd(0, to) : InputInjector::PointerUp(0, to);
    Frames(1);
  }

  Camera* camera = nullptr;
};

// --- notifications ------------------------------------------------------------

TEST_F(InputManagerTest, TouchesThatStartOnUiRaiseNothingUntilTheyEnd) {
  GameObject& canvasObject = GameObject::Create("Canvas");
  canvasObject.AddComponent<Canvas>();
  RectTransform& rect = RectTransform::Create("Play", &canvasObject.transform());
  // Anchors and pivot at one half centre the 300 x 120 button on the screen, so a press at kCentre
  // hits it and one at kAway does not.
  rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  rect.SetPivot(Vec2(0.5f));
  rect.SetSizeDelta(Vec2(300, 120));
  rect.gameObject().AddComponent<Image>();
  rect.gameObject().AddComponent<Button>();
  FwInputRecorder& recorder = AddRecorder();
  Frames(1);  // lays the canvas out

  struct Case {
    const char* what;
    bool touch;
    bool enableUIClick;
    Vec2 start;
    const char* expected;
  };
  // The mouse gives one H more than the finger because its press frame already counts as a hold: T
  // and H on the press, H on the move, U on the release. A finger gives T, H, U. A touch that
  // starts on the button stays silent to its end, even though it is released away from the button.
  const std::vector<Case> cases = {
      {"mouse on button, ends away", false, false, kCentre, ""},
      {"touch on button, ends away", true, false, kCentre, ""},
      {"mouse away from UI", false, false, kAway, "THHU"},
      {"touch away from UI", true, false, kAway, "THU"},
      {"touch on button with UI clicks enabled", true, true, kCentre, "THU"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Manager::Instance().enableUIClick = c.enableUIClick;
    recorder.seen.clear();
    Drag(c.touch, c.start, kFurtherAway);
    EXPECT_EQ(recorder.seen, c.expected);
  }
}

// The press happens while no manager exists. Having missed the start, the manager must ignore the
// rest of that press, including its release, and add up no movement.
TEST_F(InputManagerTest, NothingIsRaisedForAPointerThatWentDownBeforeTheManagerSawIt) {
  struct Case {
    const char* what;
    void (*down)();
    void (*move)();
    void (*up)();
  };
  const std::vector<Case> cases = {
      {"mouse", [] { InputInjector::PointerDown(0, kCentre); },
       [] { InputInjector::PointerMove(kAway); }, [] { InputInjector::PointerUp(0, kAway); }},
      {"touch", [] { InputInjector::TouchBegin(0, kCentre); },
       [] { InputInjector::TouchMove(0, kAway); }, [] { InputInjector::TouchEnd(0, kAway); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputInjector::Reset();
    Screen::SetSize(1080, 1920);
    c.down();
    Frames(1);
    FwInputRecorder& recorder = AddRecorder();  // brings the manager in mid-press
    c.move();
    Frames(2);
    c.up();
    Frames(1);
    EXPECT_EQ(recorder.seen, "");
    EXPECT_EQ(Manager::Instance().TotalTouchTouchMovement(), Vec3(0.0f));
    Destroy(recorder.gameObject());
    // The manager is destroyed as well, so that the next case again presses before one exists.
    // With the old manager left alive, the touch would be seen from its beginning.
    Destroy(Manager::Instance().gameObject());
    Frames(1);
  }
}

TEST_F(InputManagerTest, HeldMouseHoldsEveryFrameButARestingFingerDoesNot) {
  FwInputRecorder& recorder = AddRecorder();
  InputInjector::PointerDown(0, kCentre);
  Frames(1);
  EXPECT_EQ(recorder.seen, "TH");  // the press frame is Began, then Moved
  Frames(2);
  EXPECT_EQ(recorder.seen, "THHH");
  // The release frame adds U without another H.
  InputInjector::PointerUp(0, kCentre);
  Frames(1);
  EXPECT_EQ(recorder.seen, "THHHU");

  recorder.seen.clear();
  InputInjector::TouchBegin(0, kCentre);
  Frames(3);  // Began, then Stationary
  EXPECT_EQ(recorder.seen, "T");
  // A finger raises a hold only in a frame in which it moves, so the first H appears here.
  InputInjector::TouchMove(0, kAway);
  Frames(1);
  EXPECT_EQ(recorder.seen, "TH");
}

TEST_F(InputManagerTest, OnlyTheFirstFingerIsFollowed) {
  FwInputRecorder& recorder = AddRecorder();
  Manager& manager = Manager::Instance();
  // Fingers 1 and 2 land in the same frame and the first one is followed. Its id is 1, so the
  // choice does not depend on finger 0 being down.
  InputInjector::TouchBegin(1, kCentre);
  InputInjector::TouchBegin(2, kAway);
  Frames(1);
  EXPECT_EQ(recorder.seen, "T");
  InputInjector::TouchMove(2, kFurtherAway);
  Frames(1);
  EXPECT_EQ(recorder.seen, "T");
  EXPECT_EQ(manager.TotalTouchTouchMovement(), Vec3(0.0f));
  // Lifting the finger that is not followed raises no U.
  InputInjector::TouchEnd(2, kFurtherAway);
  Frames(2);
  EXPECT_EQ(recorder.seen, "T");

  // The second finger is still down when the first lifts: it does not take over the touch.
  InputInjector::TouchBegin(2, kAway);
  Frames(1);
  InputInjector::TouchEnd(1, kCentre);
  Frames(1);
  EXPECT_EQ(recorder.seen, "TU");
  InputInjector::TouchMove(2, kCentre);
  Frames(1);
  InputInjector::TouchEnd(2, kCentre);
  Frames(2);
  EXPECT_EQ(recorder.seen, "TU");
  EXPECT_EQ(manager.TotalTouchTouchMovement(), Vec3(0.0f));

  // With both earlier fingers lifted, a new touch is followed again and raises its own T.
  InputInjector::TouchBegin(3, kAway);
  Frames(1);
  EXPECT_EQ(recorder.seen, "TUT");
}

TEST_F(InputManagerTest, HandlerConnectsOnceAndDisconnectsWhenDisabledOrDestroyed) {
  FwInputRecorder& recorder = AddRecorder();
  // Taken after the recorder has connected, so the count includes it. The checks below are
  // relative to this number and do not assume that the recorder is the only handler.
  const std::size_t connected = Manager::Tap.size();
  recorder.ConnectInputs();
  recorder.SetEnabled(true);
  EXPECT_EQ(Manager::Tap.size(), connected);
  Drag(false, kCentre, kCentre);
  EXPECT_EQ(recorder.seen, "THHU");

  recorder.SetEnabled(false);
  EXPECT_FALSE(recorder.isConnected());
  recorder.DeConnectInputs();  // a second disconnect changes nothing
  EXPECT_EQ(Manager::Tap.size(), connected - 1);
  recorder.seen.clear();
  Drag(false, kCentre, kCentre);
  EXPECT_EQ(recorder.seen, "");

  // Connected again first, so that the destruction below has a connection to remove.
  recorder.SetEnabled(true);
  EXPECT_EQ(Manager::Tap.size(), connected);
  Destroy(recorder.gameObject());
  Frames(1);
  EXPECT_EQ(Manager::Tap.size(), connected - 1);
  // Compared with the count taken from Tap, so this also expects the three lists to be equally
  // long.
  EXPECT_EQ(Manager::Hold.size(), connected - 1);
  EXPECT_EQ(Manager::Up.size(), connected - 1);
}

// --- movement on the measuring plane ---------------------------------------------

TEST_F(InputManagerTest, MovementIsMeasuredOnThePlaneInCameraCoordinates) {
  // A camera off the origin looking along +X: screen-right is world -Z.
  camera->transform().SetPosition(Vec3(5, 1, 0));
  // A turn of 90 degrees separates camera axes from world axes: a drag to the right must show up
  // as +x here, although it runs along -Z in the world.
  camera->transform().SetEulerAngles(Vec3(0, 90, 0));
  FwInputRecorder& recorder = AddRecorder();
  Manager& manager = Manager::Instance();
  manager.tapPlaneDistance = 6.0f;
  // World units per pixel on a plane 6 units away (half the screen height spans 30 degrees).
  const float k = 6.0f * std::tan(30.0f * kDeg2Rad) / 960.0f;

  InputInjector::PointerDown(0, kCentre);
  Frames(1);
  // The press frame already raises a hold, but there is no earlier point to compare with, so the
  // delta is zero.
  EXPECT_EQ(recorder.deltaAtHold, Vec3(0.0f));
  // k is about 0.0036 units per pixel, so 108 pixels give about 0.39 units.
  InputInjector::PointerMove(kCentre + Vec2(108, 0));
  Frames(1);
  EXPECT_NEAR(recorder.deltaAtHold.x, 108 * k, 1e-4f);
  EXPECT_NEAR(recorder.deltaAtHold.y, 0.0f, 1e-4f);
  InputInjector::PointerMove(kCentre + Vec2(108, -192));
  Frames(1);
  // The delta covers only the last frame, so x falls back to 0 while the total below keeps the
  // earlier 108 pixels.
  EXPECT_NEAR(recorder.deltaAtHold.x, 0.0f, 1e-4f);
  EXPECT_NEAR(recorder.deltaAtHold.y, -192 * k, 1e-4f);
  const Vec3 total = manager.TotalTouchTouchMovement();
  EXPECT_NEAR(total.x, 108 * k, 1e-4f);
  EXPECT_NEAR(total.y, -192 * k, 1e-4f);
  EXPECT_EQ(total.z, 0.0f);

  // Released where the pointer already was, so the total at release is exactly that of the two
  // moves.
  InputInjector::PointerUp(0, kCentre + Vec2(108, -192));
  Frames(1);
  // Up handlers still read the whole drag; afterwards the sums are back to zero.
  EXPECT_NEAR(recorder.totalAtUp.x, 108 * k, 1e-4f);
  EXPECT_NEAR(recorder.totalAtUp.y, -192 * k, 1e-4f);
  EXPECT_EQ(manager.TotalTouchTouchMovement(), Vec3(0.0f));
  EXPECT_EQ(manager.TouchTouchDeltaMovement(), Vec3(0.0f));

  // The next press starts measuring from where it went down.
  InputInjector::PointerDown(0, kAway);
  Frames(1);
  EXPECT_EQ(manager.TotalTouchTouchMovement(), Vec3(0.0f));
}

TEST_F(InputManagerTest, MoverFollowsThePointerAlongTheCameraAxes) {
  camera->transform().SetEulerAngles(Vec3(0, 90, 0));
  GameObject& box = GameObject::Create("Box");
  box.transform().SetPosition(Vec3(3, 0, 0));  // on the plane, straight ahead
  box.AddComponent<qel::movement::MoverInCameraDirectionWithInput>().movementSpeed = 2.0f;
  const Vec2 to = kCentre + Vec2(100, 50);
  const Vec3 under = camera->ScreenPointToRay(to).GetPoint(0.0f);  // anywhere on the ray
  // The camera is at the origin, so scaling a point of the ray slides it along the ray, here to x
  // = 3. For 100 pixels right and 50 up this is about (3, 0.09, -0.18), and the box should end
  // near y 0.18 and z -0.36.
  const Vec3 onPlane = under * (3.0f / under.x);
  Drag(true, kCentre, to);
  // Twice the plane movement (speed 2), along camera right (-Z) and up (+Y).
  const Vec3 p = box.transform().position();
  EXPECT_NEAR(p.x, 3.0f, 1e-4f);
  EXPECT_NEAR(p.y, 2.0f * onPlane.y, 1e-4f);
  EXPECT_NEAR(p.z, 2.0f * onPlane.z, 1e-4f);
  // Guards the direction on its own: right on the screen must be -Z for this camera.
  EXPECT_LT(p.z, 0.0f);
}

// --- drag and drop --------------------------------------------------------------

class DragAndDropTest : public InputManagerTest {
 protected:
  DragAndDropTest() {
    GameObject& goal = GameObject::Create("Target");
    goal.transform().SetPosition(Vec3(0, 0, 3));
    selector = &GameObject::Create("Selector").AddComponent<FwRecordingSelector>();
    selector->target = Ref(goal);
    object = &MakeObject(10.0f);
    // The selector only considers objects in this list, so creating a candle is not enough to make
    // it selectable.
    selector->objectsToSelect.push_back(Ref(*object));
  }

  // On the measuring plane (3 units ahead), `degrees` to the right of the target.
  static Vec3 AtAngle(float degrees) { return Vec3(3.0f * std::tan(degrees * kDeg2Rad), 0, 3); }

  static qel::dragdrop::DragAndDropObject& MakeObject(float degrees) {
    GameObject& go = GameObject::Create("Candle");
    go.transform().SetPosition(AtAngle(degrees));
    go.AddComponent<qel::movement::MoverInCameraDirectionWithInput>();
    return go.AddComponent<qel::dragdrop::DragAndDropObject>();
  }

  // Turns an angle into the pixel to press. At 10 degrees this is 960 * tan(10) / tan(30) = 293
  // pixels right of the centre, so x is about 833.
  Vec2 ScreenAt(float degrees) const {
    const Vec3 s = camera->WorldToScreenPoint(AtAngle(degrees));
    return Vec2(s.x, s.y);
  }

  FwRecordingSelector* selector = nullptr;
  qel::dragdrop::DragAndDropObject* object = nullptr;
};

// The drop limit lies between the two release angles: 2 degrees from the target counts as a hit
// and 4 degrees as a miss. The animated case hits as well, but its end comes later.
TEST_F(DragAndDropTest, DropNearTheTargetEndsTheDropOtherwiseTheObjectStaysWhereReleased) {
  struct Case {
    const char* what;
    float releaseDegrees;
    bool animate;
    const char* hooks;
    bool destroyedAtRelease;
  };
  const std::vector<Case> cases = {
      {"2 degrees", 2.0f, false, "selected target ended ", true},
      {"4 degrees", 4.0f, false, "selected wrong ", false},
      {"2 degrees, animated", 2.0f, true, "selected target ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    object = &MakeObject(10.0f);
    // Replaces the whole list, so the fixture's own candle at the same spot cannot be picked
    // instead.
    selector->objectsToSelect = {Ref(*object)};
    selector->animateDrop = c.animate;
    selector->hooks.clear();
    // A Ref turns false once its object is destroyed, which the raw pointer cannot show. It has to
    // be taken before the drag.
    Ref<qel::dragdrop::DragAndDropObject> dropped(*object);

    Drag(false, ScreenAt(10.0f), ScreenAt(c.releaseDegrees));
    EXPECT_EQ(selector->hooks, c.hooks);
    // The selection is cleared on release in all three cases, even while the animated object is
    // still gliding.
    EXPECT_EQ(selector->SelectedObject(), nullptr);
    EXPECT_EQ(!dropped, c.destroyedAtRelease);
    if (c.destroyedAtRelease) {
      EXPECT_TRUE(selector->objectsToSelect.empty());
      // Without animation the object is not moved onto the target: the drop ends where it was
      // released, at 2 degrees.
      EXPECT_LT(glm::distance(selector->endedAt, AtAngle(2.0f)), 1e-3f);
      continue;
    }
    ASSERT_TRUE(dropped);
    // Release switches the mover off on a miss and during the glide alike, so further pointer
    // movement leaves the object alone.
    EXPECT_FALSE(
        dropped->GetComponent<qel::movement::MoverInCameraDirectionWithInput>()->enabled());
    if (!c.animate) {
      // A miss leaves the object in place and in the list; only a finished drop removes it.
      EXPECT_LT(glm::distance(dropped->transform().position(), AtAngle(4.0f)), 1e-3f);
      EXPECT_EQ(selector->objectsToSelect.size(), 1u);
      Destroy(dropped->gameObject());
      continue;
    }
    // Animated: glides onto the target over dropAnimationDuration (0.5 s), then goes.
    Frames(10);
    EXPECT_TRUE(dropped);
    Frames(6);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(selector->hooks, "selected target ended ");
    EXPECT_LT(glm::distance(selector->endedAt, Vec3(0, 0, 3)), 1e-4f);
    EXPECT_TRUE(selector->objectsToSelect.empty());
  }
}

TEST_F(DragAndDropTest, OnlyAnObjectAimedAtIsPickedUpAndOnlyItMoves) {
  // A second candidate on the other side of the target, to show that a drag moves the selected
  // object alone.
  qel::dragdrop::DragAndDropObject& other = MakeObject(-10.0f);
  selector->objectsToSelect.push_back(Ref(other));
  const Vec3 otherStart = other.transform().position();

  // 4 degrees off the object: nothing is picked and nothing moves.
  Drag(true, ScreenAt(14.0f), ScreenAt(0.0f));
  EXPECT_EQ(selector->hooks, "");
  EXPECT_LT(glm::distance(object->transform().position(), AtAngle(10.0f)), 1e-4f);

  // Its centre is well above it: aiming at the centre picks it up, and only it moves.
  GameObject& wick = GameObject::Create("Wick", &object->transform());
  // Half a unit up at a distance of about 3.05 is roughly 9 degrees above the object's own
  // position. As 4 degrees were already too far off, the pick can only succeed through the centre.
  wick.transform().SetLocalPosition(Vec3(0, 0.5f, 0));
  object->center = Ref(wick);
  const Vec3 w = camera->WorldToScreenPoint(wick.transform().position());
  const Vec2 onWick(w.x, w.y);
  InputInjector::PointerDown(0, onWick);
  Frames(1);
  EXPECT_EQ(selector->SelectedObject(), object);
  InputInjector::PointerMove(onWick + Vec2(100, 0));
  Frames(1);
  EXPECT_GT(object->transform().position().x, AtAngle(10.0f).x);
  // Compared exactly, because the other object must not be touched at all.
  EXPECT_EQ(other.transform().position(), otherStart);
  InputInjector::PointerUp(0, onWick + Vec2(100, 0));
  Frames(1);
  // The drag leads further away from the target, so the release is a miss.
  EXPECT_EQ(selector->hooks, "selected wrong ");
}

}  // namespace
}  // namespace cw
