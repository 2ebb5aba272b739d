/*
 * Describes the dip level to the level system by filling one LevelKind record with values and
 * callbacks, then registering it along with its scene. The callbacks share the DipCandleLevels
 * list: author fills it, validate reports it when empty, and choose picks a course from it.
 */
#include "candles/dip/dip_candle_kind.h"

#include <memory>
#include <string>
#include <vector>

#include "candles/dip/dip_auto_pilot.h"
#include "candles/dip/dip_candle_scene.h"
#include "candles/dip/dip_courses.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_kind.h"

namespace cw {
namespace {

class DipLevelPlayer final : public LevelPlayer {
 public:
  // The pilot is a member, so whatever state it holds carries over from one call to the next.
  std::optional<PointerAction> Next(const PlayView& view) override {
    return pilot_.Next(view.screenSize);
  }

 private:
  DipAutoPilot pilot_;
};

}  // namespace

void RegisterDipCandleKind() {
  LevelKind kind;
  kind.type = LevelType::DipCandle;
  kind.name = "DipCandle";
  // The same key is given to PickFromCounter in choose; change both together.
  kind.counterKey = "DipCandleLevels";
  kind.author = [](GameAssets& assets) { assets.DipCandleLevels = DipCourses(); };
  kind.validate = [](const GameAssets& assets, std::vector<std::string>& problems) {
    if (assets.DipCandleLevels.empty()) problems.push_back("DipCandleLevels is empty");
  };
  kind.choose = [](LevelData& level, GameAssets& assets) {
    // levelIndex is used as an index only after the pick succeeds, and the list's size is passed
    // in for that pick.
    if (!level.PickFromCounter("DipCandleLevels", assets.DipCandleLevels.size())) return false;
    level.levelTemplate = assets.DipCandleLevels[static_cast<std::size_t>(level.levelIndex)];
    return true;
  };
  kind.settings = [](LevelData& level, GameAssets&, SessionHudPort*, ColourOffer&) {
    level.moldType = MoldType::AmongAs;
    return true;
  };
  kind.start = {LevelStart::Mode::OwnScene, kDipCandleScene, Color::black(), 0.4f};
  kind.endScreen = EndScreenFamily::Runner;
  kind.storePreview = [](const LevelData&) {
    return CandlePreview{CandlePreviewSet::Dip, 0, true, {}};
  };
  kind.startButtonLabel = "DIP IT!";
  kind.automaticPlayer = [] { return std::make_unique<DipLevelPlayer>(); };
  // The record is moved away here, so every field has to be set above.
  LevelKinds::Register(std::move(kind));
  RegisterDipCandleScene();
}

}  // namespace cw
