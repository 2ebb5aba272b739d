#include "meta/store/shop_level.h"

#include "meta/meta_session.h"
#include "platform/io/settings.h"

namespace cw {

int ShopLevelNumber() {
  if (const MetaSession* session = MetaSession::Get()) return session->RunningLevel();
  return PlayerPrefs::GetInt("Level", 0);
}

}  // namespace cw
