#pragma once
// Level progress, VIP levels, bonus games and design events for the publisher
// and the second analytics service; the privacy buttons and the rate-us levels.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/patterns/singleton_mono.h"

namespace cw {

// The bonus games (defined with their scenes in the bonus folder); int-based like every scoped
// enumeration.
enum class RVGameType : int;

enum class DesignEventType { DIYColor = 0, DIYDecorations, PicturesWall, Store, VipLevel, Generic };
enum class DesignChooseEventType { CandleChoose = 0, ChooseMold, ChoosePopit };

class AnalyticsControl : public qel::patterns::SingletonMono<AnalyticsControl> {
  CW_COMPONENT(AnalyticsControl)

 public:
  AnalyticsControl() { dontDestroyOnLoad = true; }
  AnalyticsControl(const AnalyticsControl&) = default;

  std::vector<int> levelsOfRateUs{2, 7, 20};

  void StartLevel(int CurrentLevel, int vipLevelDataIndexIfRv);
  void EndLevel(int CurrentLevel, int idIfRv);
  void LevelUp(int CurrentLevel);
  // Bonus games: numbered after the VIP levels.
  void StartRVLevel(int currentLevel, RVGameType rvGameType);
  void EndRVLevel(int currentLevel, RVGameType rvGameType);
  // A VIP level by its index among the VIP levels: reported as index + 1.
  void StartRVLevel(int currentLevel, int vipLevelIndex);
  void EndRVLevel(int currentLevel, int vipLevelIndex);
  void StartRegularLevel(int level);
  void EndRegularLevel(int level);
  void StartVipLevel(int level, int id);
  void EndVipLevel(int level, int id);
  int GetRvIDForMiniGames(int rvGameType) const;
  nlohmann::json GetData() const;
  nlohmann::json GetVipData(int lastMissionID, int id) const;

  void SetDesignEvent(DesignEventType type, const std::string& name, float value);
  void SetDesignEvent(DesignChooseEventType type, const std::string& name, float value);
  void SetDesignEvent(const std::string& designName, float eventVal);
  // The design event name, or empty for a type outside the enumeration.
  static std::string DesignEventName(DesignEventType type, const std::string& name, float value);

  bool ShouldShowPtivacySettings() const;
  void PrivacySettingsButtonClick();
  void PrivacyPolicyButtonClick();
  void TermsOfUseButtonClick();
  // The privacy dialog, when the player never answered it.
  void AskConsentAtFirstLaunch();
  bool HasRateUs(int level) const;
  bool RateUs();

 protected:
  void UseThisInsteadOfCreate() override;
};

}  // namespace cw
