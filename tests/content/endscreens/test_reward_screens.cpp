// The reward screen as the game builds it: the star row's animation and its haptics, the
// score bars, the coins that fly to the balance.

#include <gtest/gtest.h>

#include <string>

#include "content/endscreens/reward_screens.h"
#include "content/endscreens/reward_star_animation.h"
#include "content/sounds/sound_table.h"
#include "framework/ui/ui_kit.h"
#include "meta/endscreens/ui_end_level_per_type.h"
#include "meta/endscreens/unlock_screen_ui_control.h"
#include "meta/meta_session.h"
#include "platform/audio/audio.h"
#include "platform/headless/null_audio.h"
#include "platform/io/settings.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "services/audio/vibration.h"
#include "services/publisher/publisher_settings.h"
#include "services/publisher/vorn_sdk.h"
#include "support/world_fixture.h"

namespace cw::content {
namespace {

// A running session past the first level (the first one always shows three full scores).
class LaterLevel : public MetaSession {
 public:
  // Any level after the first would do; on the first one the scores under test would be replaced
  // by full ones.
  int RunningLevel() const override { return 4; }
  int CurrentDayNumber() const override { return 2; }
  bool IsVipLevel() const override { return false; }
  std::string EndLevelTitle() const override { return "WELL POURED!"; }
  EndScreenFamily EndScreen() const override { return EndScreenFamily::Diy; }
  bool IsEndOfTheDay() const override { return false; }
  void HideOptionsPanel() override {}
  void ShowOptionsPanel() override {}
  const UnlockItemsDataHolder* UnlockItems() const override { return nullptr; }
  void Reload(const std::string&) override {}
};

class RewardScreenTest : public test::WorldTest {
 protected:
  // The audio manager is dropped and given its sound table before a test asks for it. Instant ads
  // change settings shared by the process, and the finder captures this fixture, so the destructor
  // has to undo both.
  RewardScreenTest() : null_(NullAudioBackend::Install()) {
    qel::audio::Manager::DestroyInstance();
    qel::audio::Manager::SetDefaultSoundTableSource(&DefaultSoundTable);
    VornCore::ResetAll();
    vorn::PublisherSettings::Current().adsMode = vorn::AdsMode::Instant;
    MetaSession::SetFinder([this] { return &session_; });
  }
  // The finder is cleared first because it points at a member of this fixture. Reloading the
  // publisher settings discards the changed ads mode, and the manager is destroyed while its
  // backend is still installed.
  ~RewardScreenTest() override {
    MetaSession::SetFinder({});
    vorn::PublisherSettings::Current() = vorn::PublisherSettings::Load();
    VornCore::ResetAll();
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
  }
  // Counts plays by clip name, since that is what the backend records; each match adds one. The
  // total runs from the start of the fixture, so callers subtract an earlier count.
  int Played(qel::audio::Manager::Sound sound) {
    const auto* entry = qel::audio::Manager::Instance().GetAudioClip(sound);
    int n = 0;
    for (const auto& e : null_.EventsOf(NullAudioOp::Play)) n += e.clip == entry->clip->name();
    return n;
  }
  // The unlock control is built first because the reward screen takes a reference to it. Both hang
  // under the new canvas, which is why destroying the screen's parent removes the whole set.
  UIEndLevelPerType& Build() {
    GameObject& canvas = uikit::CanvasRoot("Main UI", 10);
    UnlockScreenUiControl& unlock = BuildUnlockControl(canvas.transform());
    UIEndLevelPerType& screen = BuildRewardScreen(canvas.transform(), "Reward", unlock);
    screen.gameObject().SetActive(true);
    return screen;
  }
  static std::uint64_t Haptics(HapticOperation operation) {
    return Vibration::Instance().requestCount(operation);
  }
  NullAudioBackend& null_;
  LaterLevel session_;
};

// The stars shown and the stars earned are separate numbers. The row and its haptics follow the
// stars shown, which is at least one, while the chimes follow NumberOfStars; the third case
// therefore expects one haptic and no chime. Creativity is derived rather than passed in: the
// second case passes 100, 30 and 10 and gets 60.
TEST_F(RewardScreenTest, TheEarnedStarsPopInWithAHapticEachAndTheScoresFill) {
  struct Case {
    StarsUiData data;
    int stars;  // shown
  } cases[] = {
      {StarsUiData(100, 100, 50), 3},
      {StarsUiData(100, 30, 10), 1},  // creativity 60
      {StarsUiData(40, 20, 0), 1},    // no star earned still shows one
      {StarsUiData(100, 100, 0), 2},
  };
  for (const Case& c : cases) {
    UIEndLevelPerType& screen = Build();
    // Haptics and sounds add up across the cases, so each case takes its own starting counts
    // before Init begins the animation.
    const std::uint64_t light = Haptics(HapticOperation::Light);
    const int star = Played(qel::audio::Manager::Sound::Star);
    const int bigStar = Played(qel::audio::Manager::Sound::BigStar);
    screen.Init(c.data, 50);
    Frames(2);
    const AnimatorStateInfo state = screen.EndLevelUiAnimator->GetCurrentAnimatorStateInfo(0);
    // The state name carries the count and keeps its plural, as in "1stars_EndGame".
    EXPECT_EQ(state.name, std::to_string(c.stars) + "stars_EndGame");
    Transform& row = screen.starImages->transform();
    EXPECT_LT(row.GetChild(0).localScale().x, 0.5f) << "not landed yet";
    Frames(75);
    EXPECT_EQ(Haptics(HapticOperation::Light) - light, static_cast<std::uint64_t>(c.stars));
    // All three children finish at full scale even when fewer stars are shown, so scale tells that
    // the animation has settled, not how many stars were earned.
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(row.GetChild(static_cast<std::size_t>(i)).localScale().x, 1.0f, 1e-3f)
          << "star " << i;
    }
    const StarsUI& scores = *screen.starsUI.get();
    // The bars run from 0 to 1 while the scores run to 100, so a creativity of 60 fills its bar to
    // 0.6.
    EXPECT_FLOAT_EQ(scores.Decorations->data.CurrentValue, c.data.Decorations / 100.0f);
    EXPECT_FLOAT_EQ(scores.Creativity->data.CurrentValue, c.data.Creativity / 100.0f);
    EXPECT_FLOAT_EQ(scores.Colors->data.CurrentValue, c.data.Colors / 100.0f);
    // A bar's own star needs exactly 100; a nearly full score does not show it.
    EXPECT_EQ(scores.Decorations->starShown(), c.data.Decorations == 100.0f);
    EXPECT_EQ(scores.Colors->starShown(), c.data.Colors == 100.0f);
    // A chime for each full score, the big one after three.
    EXPECT_EQ(Played(qel::audio::Manager::Sound::Star) - star, c.data.NumberOfStars);
    EXPECT_EQ(Played(qel::audio::Manager::Sound::BigStar) - bigStar, c.stars == 3 ? 1 : 0);
    // The extra frame lets the removal finish before the next case builds another screen.
    Destroy(&screen.transform().parent()->gameObject());
    Frames(1);
  }
}

TEST_F(RewardScreenTest, DecliningFliesEveryCoinToTheBalanceAndFeelsEachOne) {
  // The balance is stored before the screen is built, so the counter starts at 20. Declining still
  // pays the 50 passed to Init, and both the text and the stored money must end on 70.
  PlayerPrefs::SetInt("Money", 20);
  UIEndLevelPerType& screen = Build();
  screen.Init(StarsUiData(100, 100, 50), 50);
  Frames(2);
  // The expected number of haptics is taken from the built screen, so changing how many coins it
  // has does not break the test.
  const std::size_t coins = screen.Coins->transform().childCount();
  ASSERT_GT(coins, 2u);
  const std::uint64_t rigid = Haptics(HapticOperation::Rigid);
  screen.OnClickNoThanks();
  // An early look while the coins are flying: the first coin is visible and the counter has
  // already left 20, which a jump at the very end would not pass.
  Frames(8);
  EXPECT_TRUE(screen.Coins->transform().GetChild(0).gameObject().activeSelf());
  EXPECT_NE(screen.CoinCounter->text, "20") << "counting";
  Frames(60);
  // Only Rigid requests are counted, so haptics of other kinds cannot make up for a missing coin.
  EXPECT_EQ(Haptics(HapticOperation::Rigid) - rigid, coins);
  EXPECT_EQ(screen.CoinCounter->text, "70");
  EXPECT_EQ(PlayerPrefs::GetInt("Money"), 70);
}

}  // namespace
}  // namespace cw::content
