#include "content/scenes/start_backdrop.h"

#include "levelflow/game_manager.h"

namespace cw::content {

void StartBackdrop::Update() {
  const GameManager* gm = GameManager::instance.get();
  // Only a level built in this scene takes the stage; the others change scenes.
  if (gm != nullptr && gm->levelStarted() && gm->levelObject() != nullptr)
    gameObject().SetActive(false);
}

CW_REGISTER_COMPONENT(StartBackdrop);

}  // namespace cw::content
