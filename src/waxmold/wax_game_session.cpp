/*
 * Answers a wax level's questions from the current level record, the game assets and the HUD's
 * bars, and passes its requests on to the level services. The getters keep no copy of their own:
 * each call reads its source anew, so the answer can change when the level or the bars do. Where
 * the record, the assets or a bar is absent, they fall back to a neutral value instead of failing.
 * Colours pass through ColorOf, which turns a bare colour number into a named wax colour.
 */
#include "waxmold/wax_game_session.h"

#include "hud/bars_control.h"
#include "hud/color_data_provider.h"
#include "levelflow/game_assets.h"
#include "levelflow/level_data.h"
#include "levelflow/level_services.h"

namespace cw {

const LevelData* WaxGameSession::Data() const {
  return LevelServices::Record();
}

int WaxGameSession::CurrentLevel() const {
  return LevelServices::CurrentLevel();
}

bool WaxGameSession::IsRvLevel() const {
  return LevelServices::IsVipLevel();
}

MoldType WaxGameSession::LevelMold() const {
  const LevelData* data = Data();
  return data != nullptr ? data->moldType : MoldType::Dumbbell;
}

// The fallback is -1, not 0, because 0 would be a valid position in the template list.
int WaxGameSession::LevelTemplateIndex() const {
  const LevelData* data = Data();
  return data != nullptr ? data->levelIndex : -1;
}

std::vector<const Template*> WaxGameSession::LevelTemplates() const {
  GameAssets* assets = GameAssets::Instance();
  if (assets == nullptr) return {};
  return assets->WaxMoldLevels();
}

// The name is filled in even when the provider has no entry for the type; the colour then keeps
// WaxColor's default.
WaxColor WaxGameSession::ColorOf(int colorType) {
  WaxColor out;
  out.colorType = colorType;
  const auto type = static_cast<ColorType>(colorType);
  out.name = std::string(ToString(type));
  if (std::optional<ColorData> data = ColorDataProvider::GetColor(type)) out.color = data->color;
  return out;
}

// Keeps the record's order and any duplicates, one wax colour per entry.
std::vector<WaxColor> WaxGameSession::RequestedColors() const {
  std::vector<WaxColor> out;
  const LevelData* data = Data();
  if (data == nullptr) return out;
  for (const LevelColorData& c : data->waxColor) out.push_back(ColorOf(c.colorData));
  return out;
}

// ColorOf supplies the type and the name, then the bar's own colour replaces the provider's, so
// the wax matches what the bar offers even if the two differ.
std::vector<WaxColor> WaxGameSession::ColorCatalogue() const {
  std::vector<WaxColor> out;
  BarsControl* bars = BarsControl::Instance();
  UiWaxColorBar* bar = bars != nullptr ? bars->UIWaxColorBar() : nullptr;
  if (bar == nullptr) return out;
  for (const ColorData& c : bar->GetAllOption()) {
    WaxColor w = ColorOf(static_cast<int>(c.colorType));
    w.color = c.color;
    out.push_back(w);
  }
  return out;
}

std::vector<WaxColor> WaxGameSession::SecondColorCatalogue() const {
  std::vector<WaxColor> out;
  BarsControl* bars = BarsControl::Instance();
  UiWaxColorBar* bar = bars != nullptr ? bars->UiColorChoose() : nullptr;
  if (bar == nullptr) return out;
  for (const ColorData& c : bar->GetAllOption()) {
    WaxColor w = ColorOf(static_cast<int>(c.colorType));
    w.color = c.color;
    out.push_back(w);
  }
  return out;
}

// The level type decides, not the content of the settings field, so a level of another type yields
// none whatever its record holds there.
std::optional<HotWaterCandleData> WaxGameSession::HotWaterData() const {
  const LevelData* data = Data();
  if (data == nullptr || data->levelType != LevelType::HotWaterCandle) return std::nullopt;
  return data->hotwaterCandleLevelData;
}

bool WaxGameSession::RemoteSwitch(std::string_view key, bool fallback) const {
  return LevelServices::RemoteSwitch(key, fallback);
}

void WaxGameSession::Interstitial(const std::string& placement, std::function<void()> then) {
  LevelServices::Interstitial(placement, std::move(then));
}

void WaxGameSession::RewardedAd(const std::string& location, int levelNumber,
                                std::function<void()> onSuccess) {
  LevelServices::RewardedAd(location, levelNumber, std::move(onSuccess));
}

void WaxGameSession::DesignEvent(const std::string& name, const std::string& value) {
  LevelServices::DesignEvent(name, value);
}

void WaxGameSession::TakePicture(const std::string& label, Vec3 position, Quat rotation,
                                 float fieldOfView) {
  LevelServices::PosePhoto(label, position, rotation, fieldOfView);
}

// The photo is anchored before the win is reported; keep that order.
void WaxGameSession::Win(const WaxScore& score, int coins) {
  LevelServices::AnchorPhotoToLiveView();
  LevelServices::Win(score.ToStarsUiData(), coins);
}

CW_REGISTER_COMPONENT(WaxGameSession);

}  // namespace cw
