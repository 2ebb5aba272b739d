/*
 * Looks the level up afresh on each call, giving 0 when neither source has one.
 */
#include "meta/store/shop_level.h"

#include "levelflow/game_manager.h"
#include "platform/io/settings.h"

namespace cw {

int ShopLevelNumber() {
  if (const GameManager* session = GameManager::instance.get()) return session->CurrentLevel;
  return PlayerPrefs::GetInt("Level", 0);
}

}  // namespace cw
