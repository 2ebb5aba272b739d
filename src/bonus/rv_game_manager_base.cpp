/*
 * Starts a bonus game once and leads it to its reward screen and back. StartRVGame finds the
 * screen and hooks its click to ReturnToRegularGame; Won brings the screen up, or leaves at once
 * when there is none. With a coordinator set, winning and leaving are handed to it; without one,
 * leaving reloads the active scene.
 */
#include "bonus/rv_game_manager_base.h"

#include "bonus/rv_end_level_screen.h"
#include "bonus/rv_games_creator.h"
#include "framework/events/ui_events.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/ui_manager.h"
#include "levelflow/game_manager.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"

namespace cw {

void RVGameManagerBase::Start() {
  // Opened on its own (no session running): the game starts at once. Otherwise the
  // coordinator starts it once the scene has loaded.
  if (!GameManager::instance) StartRVGame();
}

void RVGameManagerBase::OnEnable() {
  BehaviourProcessor::OnEnable();
  SubscribeEvents();
}

void RVGameManagerBase::OnDisable() {
  BehaviourProcessor::OnDisable();
  UnsubscribeEvents();
}

bool RVGameManagerBase::StartRVGame() {
  if (started_) return false;
  // Set before the screen is looked up, so a start that finds no screen still counts as the one
  // start.
  started_ = true;
  auto* element = qel::ui::UIManager::IsNull()
                      ? nullptr
                      : qel::ui::UIManager::Instance().GetUIElement("rvEndLevelScreen");
  RVEndLevelScreen* screen =
      element != nullptr ? element->gameObject().GetComponent<RVEndLevelScreen>() : nullptr;
  if (screen == nullptr) {
    Debug::LogError(
        "RVGameManagerBase: place the bonus-game UI manager with the \"rvEndLevelScreen\" "
        "element in the scene",
        this);
    // Still true: the game can be played without the screen, and Won then takes the way without
    // it.
    return true;
  }
  rewardScreen_ = Ref<RVEndLevelScreen>(screen);
  Ref<RVGameManagerBase> self(this);
  screen->AddOnClickEvent([self] {
    if (self) self->ReturnToRegularGame();
  });
  return true;
}

void RVGameManagerBase::Won() {
  if (RVGamesCreator) {
    RVGamesCreator->EndGameplay();
    return;
  }
  if (rewardScreen_) {
    qel::events::ui::SetScreenEvent::Send(ScreenCode::LevelEndWin);
  } else {
    ReturnToRegularGame();
  }
}

void RVGameManagerBase::ReturnToRegularGame() {
  if (RVGamesCreator) {
    RVGamesCreator->ReloadRegularGame();
    return;
  }
  if (returning_) return;
  // One request gets through; another click while the scene loads does not load it again.
  returning_ = true;
  // Opened on its own: play it again.
  if (Scene* scene = SceneManager::GetActiveScene()) SceneManager::LoadScene(scene->name());
}

void RVGameManagerBase::EndRVGame() {
  ReturnToRegularGame();
}

void RVGameManagerBase::EndRVLose() {
  ReturnToRegularGame();
}

}  // namespace cw
