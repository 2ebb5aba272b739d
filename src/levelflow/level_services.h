#pragma once
// What every level gets from the running session, whatever its kind: the level number, the
// VIP mark, the level record, remote switches, advertisements, design events, the pose of
// the win photo and the one win. Implemented once, over the session controller; without one
// (a development scene, a test of one level) the answers are the neutral ones: level 0, not
// VIP, no record, the fallback of each switch, and a win that is only logged.

#include <functional>
#include <string>
#include <string_view>

#include "hud/stars_ui_data.h"
#include "levelflow/level_types.h"
#include "platform/base/mathf.h"

namespace cw {

class LevelData;
class Template;

class LevelServices {
 public:
  // True while a session controller runs.
  static bool HasSession();
  // The 0-based level counter (0 on the very first level).
  static int CurrentLevel();
  // The level carries the RV mark or was built from the VIP list.
  static bool IsVipLevel();
  // The running level's record (template, levelIndex, moldType, requested colours...), or
  // nullptr. A level in its own scene reads its template here.
  static const LevelData* Record();
  // The running level's template when the level is of `type` (a level in its own scene plays
  // it), else nullptr.
  static const Template* RecordTemplate(LevelType type);

  // Remote switches by key ("autocomplete_sand", "RV_sand", "RV_hostage"); `fallback` for a
  // key the remote configuration does not know.
  static bool RemoteSwitch(std::string_view key, bool fallback);
  // `then` runs when the advertisement closes (at once when ads are off).
  static void Interstitial(const std::string& placement, std::function<void()> then);
  static void RewardedAd(const std::string& location, int levelNumber,
                         std::function<void()> onSuccess);
  // A design event: `value` is a label, or "Label:NN" for a score.
  static void DesignEvent(const std::string& name, const std::string& value);

  // Where the win photo is taken from: poses the level's photo camera (its
  // EndLevelRenderCamera marker) in the world; the session takes the one photo at the win.
  static void PosePhoto(const std::string& label, Vec3 position, Quat rotation, float fieldOfView);
  // Keeps the photo camera where it stands in the world but under the live view, so the photo
  // is taken from there relative to the view the player last saw (a level whose camera moves
  // after the win calls it just before Win).
  static void AnchorPhotoToLiveView();
  // The one report of a won level (a second one is logged and ignored by the controller).
  static void Win(const StarsUiData& stars, int coins);
};

}  // namespace cw
