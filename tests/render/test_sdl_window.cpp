// The SDL window's events as the game sees them through Input: pixel positions with the origin
// bottom-left, mouse and touch kept apart, keys, the screen size and closing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/sdl/sdl_window.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

// Feeds hand-made SDL events straight to HandleEvent and reads the outcome back through Input,
// Screen and the window's own getters. The fixture opens a fresh hidden window for each test and
// skips the test where none can be created. Input checks need two steps in order: send the event,
// then call InputInjector::BeginFrame, after which Input shows the new state. A derived fixture
// adds key presses with modifiers and plain window events. The placement test at the end makes its
// own window, because it needs other options.
class SdlWindowTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WindowOptions options;
    options.width = 90;  // the portrait shape: the screen is the whole drawable
    options.height = 160;
    options.visible = false;
    std::string error;
    window_ = SdlWindow::Create(options, &error);
    // A skip raised in SetUp keeps the test body from running, so the bodies may use window_
    // without a null check. TearDown still runs, and resetting an empty pointer does nothing.
    if (!window_) GTEST_SKIP() << "no window: " << error;
  }
  void TearDown() override { window_.reset(); }

  void Send(SDL_Event e) { window_->HandleEvent(e); }
  // x and y are window coordinates counted from the top-left, as SDL reports them. Passing
  // SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a touch.
  void MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    Send(e);
  }
  // x and y are fractions of the window from 0 to 1, counted from the top-left, not pixels.
  void Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Send(e);
  }
  void Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    Send(e);
  }

  std::unique_ptr<SdlWindow> window_;
};

TEST_F(SdlWindowTest, ScreenSizeIsTheDrawableSize) {
  EXPECT_EQ(Screen::width(), window_->drawableWidth());
  EXPECT_EQ(Screen::height(), window_->drawableHeight());
  // At least, not exactly: on a high-density display the drawable can have more pixels than the
  // window units asked for.
  EXPECT_GE(window_->drawableWidth(), 90);
  EXPECT_GE(window_->drawableHeight(), 160);
}

TEST_F(SdlWindowTest, MousePositionsArePixelsFromTheBottomLeft) {
  // Pixels per window unit: 1 when the drawable is 90 wide, 2 when it is 180.
  const float scale = static_cast<float>(window_->drawableWidth()) / 90.0f;
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  InputInjector::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // The y axis is flipped: 20 below the top of a 160-high window is 140 above the bottom, so at
  // scale 1 the click at (10, 20) reads as (10, 140).
  EXPECT_TRUE(VecEquals(Input::mousePosition(), Vec3(10 * scale, 140 * scale, 0)));
  MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);
  // Both events go in before a single BeginFrame, so one frame has to report the release of button
  // 0 and the press of button 1 together.
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0);
  InputInjector::BeginFrame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_TRUE(Input::GetMouseButtonDown(1));

  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Only preciseY is set and the integer y stays 0, so the result has to come from preciseY. The
  // flipped direction then turns 2 into -2.
  wheel.wheel.preciseY = 2.0f;
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Send(wheel);
  InputInjector::BeginFrame();
  EXPECT_TRUE(VecEquals(Input::mouseScrollDelta(), Vec2(0, -2)));
}

TEST_F(SdlWindowTest, MouseAndTouchStayApart) {
  // SDL's mouse events made from touches, and touches made from the mouse, are ignored.
  MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, SDL_TOUCH_MOUSEID);
  Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  InputInjector::BeginFrame();
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 0);

  // Real fingers become touches with small ids, reused once lifted.
  Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
  Finger(SDL_FINGERDOWN, 9002, 0.75f, 0.5f);
  InputInjector::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  const Touch first = Input::GetTouch(0);
  EXPECT_EQ(first.fingerId, 0);
  EXPECT_EQ(first.phase, TouchPhase::Began);
  // Finger y runs down from the top, so 0.25 becomes 0.75 of the height: 120 of 160 pixels.
  EXPECT_TRUE(VecEquals(first.position,
                        Vec2(0.25f * window_->drawableWidth(), 0.75f * window_->drawableHeight())));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0));

  Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
  // Two frames pass before the next finger lands, so the lifted touch is gone from the list and
  // its id can be given out again.
  InputInjector::BeginFrame();
  InputInjector::BeginFrame();
  Finger(SDL_FINGERDOWN, 9003, 0.1f, 0.1f);
  InputInjector::BeginFrame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The new touch stands after the older one, so index 1 holds id 0: a place in the list is not a
  // finger id.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the lifted finger's id is free again";
}

TEST_F(SdlWindowTest, KeysMapToKeyCodes) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  for (const Case c :
       {Case{SDLK_a, KeyCode::A}, Case{SDLK_z, KeyCode::Z}, Case{SDLK_7, KeyCode::Alpha7},
        Case{SDLK_F12, KeyCode::F12}, Case{SDLK_ESCAPE, KeyCode::Escape},
        Case{SDLK_LSHIFT, KeyCode::LeftShift}, Case{SDLK_KP_ENTER, KeyCode::KeypadEnter}}) {
    EXPECT_EQ(ToKeyCode(c.sdl), c.key);
  }
  EXPECT_EQ(ToKeyCode(SDLK_CAPSLOCK), KeyCode::None);

  Key(SDL_KEYDOWN, SDLK_SPACE);
  InputInjector::BeginFrame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
  Key(SDL_KEYDOWN, SDLK_SPACE, 1);  // auto-repeat
  InputInjector::BeginFrame();
  // The key is still held, so a repeat is no second press: GetKeyDown goes false while GetKey
  // stays true.
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space));
  Key(SDL_KEYUP, SDLK_SPACE);
  InputInjector::BeginFrame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
}

TEST_F(SdlWindowTest, ResizeAndClose) {
  // The handle comes from the current GL context, so this works only while the fixture's window is
  // the current one.
  SDL_Window* handle = SDL_GL_GetCurrentWindow();
  ASSERT_NE(handle, nullptr);
  SDL_SetWindowSize(handle, 150, 120);
  // The event carries no size, as data1 and data2 stay 0, so the new size can only come from the
  // window itself. That is why the real resize comes first.
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  Send(resized);
  // Wider than portrait: the game's screen is a centred 9:16 part of the window.
  EXPECT_GE(window_->drawableWidth(), 150);
  EXPECT_EQ(Screen::height(), window_->drawableHeight());
  // At one pixel per unit the height is 120, and 120 * 9 / 16 = 67.5 rounds to 68. That leaves 150
  // - 68 = 82 pixels, so the viewport starts at x = 41.
  EXPECT_EQ(Screen::width(),
            static_cast<int>(std::lround(Screen::height() * 9.0f / 16.0f)));
  EXPECT_EQ(window_->viewport().x, (window_->drawableWidth() - Screen::width()) / 2);
  EXPECT_LT(Screen::height(), 200);

  EXPECT_FALSE(window_->closeRequested());
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Send(close);
  EXPECT_TRUE(window_->closeRequested());
}

}  // namespace
}  // namespace cw

namespace cw {
namespace {

// The window's own habits: full screen on F11 and Alt+Enter (not passed to the game), the
// focus the game pauses on, and the placement the app remembers.
class SdlWindowHabitsTest : public SdlWindowTest {
 protected:
  // Sends a whole press, down and then up, so no key is left held for the next case. The modifier
  // travels in the event, since hand-made events do not change SDL's own keyboard state.
  void KeyWithMod(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Send(e);
    e.type = SDL_KEYUP;
    e.key.type = SDL_KEYUP;
    Send(e);
  }
  void WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(id);
    Send(e);
  }
};

TEST_F(SdlWindowHabitsTest, FullScreenKeysToggleAndStayWithTheWindow) {
  const WindowPlacement windowed = window_->placement();
  ASSERT_FALSE(windowed.fullscreen);
  struct Case {
    const char* name;
    SDL_Keycode key;
    Uint16 mod;
  };
  // Each case toggles twice, into full screen and out again, so the next one starts from a window.
  for (const Case& c : {Case{"F11", SDLK_F11, KMOD_NONE}, Case{"Alt+Enter", SDLK_RETURN, KMOD_LALT},
                        Case{"Alt+keypad Enter", SDLK_KP_ENTER, KMOD_RALT}}) {
    SCOPED_TRACE(c.name);
    KeyWithMod(c.key, c.mod);
    InputInjector::BeginFrame();
    EXPECT_TRUE(window_->placement().fullscreen);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F11));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    KeyWithMod(c.key, c.mod);
    InputInjector::BeginFrame();
    // Back to the window it was, at its old size.
    const WindowPlacement back = window_->placement();
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.width, windowed.width);
    EXPECT_EQ(back.height, windowed.height);
  }
  // Enter alone is the game's.
  KeyWithMod(SDLK_RETURN, KMOD_NONE);
  EXPECT_FALSE(window_->placement().fullscreen);
}

TEST_F(SdlWindowHabitsTest, FocusFollowsTheWindowEvents) {
  // A new window counts as focused before any focus event, even a hidden one; otherwise the game
  // would start out paused.
  EXPECT_TRUE(window_->focused());
  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(window_->focused());
  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_TRUE(window_->focused());
}

TEST(SdlWindowPlacement, ARememberedPlacementOffEveryDisplayOpensCentredAtTheDefaultSize) {
  WindowOptions options;
  options.width = 120;
  options.height = 240;
  options.visible = false;
  // Position and size are dropped together: no display reaches 100000, so the remembered 300 by
  // 500 gives way to the 120 by 240 of the options.
  options.placement = WindowPlacement{100000, 100000, 300, 500, false};
  std::string error;
  auto window = SdlWindow::Create(options, &error);
  if (!window) GTEST_SKIP() << "no window: " << error;
  const WindowPlacement p = window->placement();
  EXPECT_EQ(p.width, 120);
  EXPECT_EQ(p.height, 240);
  // Where the centre lies depends on the display, so the check is only that the remembered x was
  // not used.
  EXPECT_LT(p.x, 100000);
}

}  // namespace
}  // namespace cw
