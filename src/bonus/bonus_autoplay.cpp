/*
 * Plays the part of a mouse for the bonus games by injecting pointer events into the input. A
 * player turns a world point into a screen point, presses and lets go through BonusPointer, which
 * remembers where it is so that Up releases at the last position, and finally hands the same
 * pointer to CollectReward.
 */
#include "bonus/bonus_autoplay.h"

#include <cstdlib>
#include <string_view>

#include "bonus/rv_end_level_screen.h"
#include "bonus/rv_game_manager_base.h"
#include "bonus/rv_games_creator.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"

namespace cw {

bool BonusAutoplay::WantedHere() {
  const char* env = std::getenv("CW_BONUS_AUTOPLAY");
  return enabled || (env != nullptr && std::string_view(env) == "1");
}

void BonusPointer::Down(Vec2 p) {
  position_ = p;
  InputInjector::PointerMove(p);
  InputInjector::PointerDown(0, p);
  down_ = true;
}

void BonusPointer::MoveTo(Vec2 p) {
  position_ = p;
  InputInjector::PointerMove(p);
}

void BonusPointer::Up() {
  InputInjector::PointerUp(0, position_);
  down_ = false;
}

Vec2 ScreenPointOf(Vec3 world) {
  Camera* camera = Camera::main();
  if (camera == nullptr) {
    return Vec2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) * 0.5f;
  }
  const Vec3 s = camera->WorldToScreenPoint(world);
  return Vec2(s.x, s.y);
}

Routine CollectReward(BonusPointer& pointer, Ref<RVGameManagerBase> manager) {
  // Shown means ready to press: the screen is active, the plain button accepts input and the
  // coins' target is active too.
  auto shown = [&manager] {
    RVEndLevelScreen* screen = manager ? manager->rewardScreen() : nullptr;
    return screen != nullptr && screen->gameObject().activeInHierarchy() &&
           screen->noThanksButton && screen->noThanksButton->IsInteractable() &&
           screen->CoinsDestination && screen->CoinsDestination->activeInHierarchy();
  };
  co_await Wait::Until(shown);
  co_await Wait::Seconds(0.5f);
  // Looked up again, because the manager or its screen may have gone during the half second.
  RVEndLevelScreen* screen = manager ? manager->rewardScreen() : nullptr;
  if (screen == nullptr) co_return;
  // An id of 3 takes continueButton, an id of 4 takes noThanksButton.
  const bool triple = RVGamesCreator::GetRvID() % 2 == 1;
  Ref<Button> button = triple ? screen->continueButton : screen->noThanksButton;
  auto* rect = button ? button->gameObject().GetComponent<RectTransform>() : nullptr;
  if (rect == nullptr) co_return;
  pointer.Down(rect->screenRect().center());
  // Keeps the press and the release in separate frames.
  co_await Wait::Frames(1);
  pointer.Up();
}

}  // namespace cw
