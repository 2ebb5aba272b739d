/*
 * Gives the services and the meta layer captureless lambdas that look up the controller, assets or
 * HUD at each call, so no hook keeps a pointer that a scene change could leave dangling.
 */
#include "levelflow/session_ports.h"

#include "levelflow/game_assets.h"
#include "levelflow/game_manager.h"
#include "levelflow/session_hud.h"
#include "meta/meta_session.h"
#include "services/ads/level_context.h"

namespace cw {

void InstallSessionPorts() {
  LevelContext::isVipLevel = [] { return GameManager::IsVipLevelNow(); };
  LevelContext::vipLevelCount = [] {
    GameAssets* assets = GameAssets::Instance();
    return assets != nullptr ? static_cast<int>(assets->RvLevelIndexs().size()) : 0;
  };
  LevelContext::showNoAdsGuide = [] {
    if (SessionHudPort* hud = SessionHudPort::Find()) hud->ShowNoAdsGuide();
  };
  MetaSession::SetFinder([]() -> MetaSession* { return GameManager::instance.get(); });
}

}  // namespace cw
