/*
 * Holds the settings of one development level and answers the level's queries from them. The
 * public fields are read at the moment of the query, so a change to them shows at the next one.
 * Wins, the last score, ad placements and events gather in private members during play and are
 * read back through the const accessors.
 */
#pragma once
// The level session of the "WaxMold" development scene.

#include "platform/core/object.h"
#include "waxmold/wax_level_seams.h"

namespace cw::content {

class WaxDevSession : public Component, public WaxLevelSession {
  CW_COMPONENT(WaxDevSession)
 public:
  WaxDevSession() = default;
  WaxDevSession(const WaxDevSession&) = delete;

  int level = 1;
  bool rv = false;
  MoldType mold = MoldType::Dumbbell;
  // Not refreshed when mold changes; it keeps its colours until PickColors runs again or it is set
  // directly.
  std::vector<WaxColor> requested;
  // The answer to the "autocomplete_sand" switch; other keys get the caller's fallback.
  bool autocomplete = true;

  // The requested colours of the mold's level: its candidates, shuffled, cut to the count.
  void PickColors();

  int CurrentLevel() const override { return level; }
  bool IsRvLevel() const override { return rv; }
  MoldType LevelMold() const override { return mold; }
  // The enum's value is the index, so reordering MoldType changes it.
  int LevelTemplateIndex() const override { return static_cast<int>(mold); }
  std::vector<WaxColor> RequestedColors() const override { return requested; }
  std::vector<WaxColor> ColorCatalogue() const override;
  bool RemoteSwitch(std::string_view key, bool fallback) const override;
  void Interstitial(const std::string& placement, std::function<void()> then) override;
  void RewardedAd(const std::string& location, int levelNumber,
                  std::function<void()> onSuccess) override;
  void DesignEvent(const std::string& name, const std::string& value) override;
  void TakePicture(const std::string& label, Vec3 position, Quat rotation, float fov) override;
  void Win(const WaxScore& score, int coins) override;

  int wins() const noexcept { return wins_; }
  // Holds a default score until the first Win; wins() tells the two apart.
  const WaxScore& lastScore() const noexcept { return last_; }
  const std::vector<std::string>& placements() const noexcept { return placements_; }
  const std::vector<std::string>& events() const noexcept { return events_; }

 private:
  int wins_ = 0;
  WaxScore last_;
  std::vector<std::string> placements_;
  std::vector<std::string> events_;
};

}  // namespace cw::content
