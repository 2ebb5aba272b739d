/*
 * Checks the haptics switch and the requests it gates. The switch is a static flag that is loaded
 * from the settings record when a Vibration is created and written back by Apply. Requests and
 * actual plays are counted separately, so the tests can see a hook being called while the switch
 * is off. The cyclic pulses are measured by running frames and comparing request counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/saving/save_utility.h"
#include "platform/io/storage.h"
#include "services/audio/vibration.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

using test::WorldTest;

class VibrationTest : public WorldTest {
 protected:
  // Creates the save folder up front, because a test may store a record before any Vibration
  // exists.
  VibrationTest() { Storage::CreateDirectory(qel::saving::SaveUtility::FolderPath()); }

  // Replaces the whole record, both switches included, whereas Apply is expected to keep the mute.
  static void Store(bool isMute, bool hapticsOn) {
    qel::saving::SettingsSaveData record;
    record.isMute = isMute;
    record.hapticsOn = hapticsOn;
    qel::saving::SettingsSaveHelper::SaveSettingsSaveData(record);
  }
  static qel::saving::SettingsSaveData Stored() {
    return qel::saving::SettingsSaveHelper::GetSettingsSaveData();
  }
};

// Before each creation the flag is set to the opposite of the stored value, so the value seen
// afterwards must have come from the record.
TEST_F(VibrationTest, TheSwitchComesFromTheSettingsRecordAndIsStoredBack) {
  Store(true, true);
  Vibration::isHapticsActive = false;
  Vibration& first = Vibration::Instance();
  EXPECT_TRUE(Vibration::isHapticsActive);

  Vibration::isHapticsActive = false;
  Vibration::Apply();
  EXPECT_FALSE(Stored().hapticsOn);
  EXPECT_TRUE(Stored().isMute);  // the other switch is kept

  // A new Vibration (the old one destroyed) reads the stored value.
  Destroy(first.gameObject());
  // The frame lets the destruction finish before Instance() is asked again; `first` is invalid
  // from here on.
  Frames(1);
  Vibration::isHapticsActive = true;
  Vibration::Instance();
  EXPECT_FALSE(Vibration::isHapticsActive);
}

TEST_F(VibrationTest, HooksRecordEveryRequestAndPlayOnlyWhileOn) {
  Vibration& v = Vibration::Instance();
  using Op = void (Vibration::*)();
  const std::vector<std::pair<Op, HapticOperation>> ops = {
      {&Vibration::Selection, HapticOperation::Selection},
      {&Vibration::Success, HapticOperation::Success},
      {&Vibration::Warning, HapticOperation::Warning},
      {&Vibration::Failure, HapticOperation::Failure},
      {&Vibration::Rigid, HapticOperation::Rigid},
      {&Vibration::Soft, HapticOperation::Soft},
      {&Vibration::Light, HapticOperation::Light},
      {&Vibration::Medium, HapticOperation::Medium},
      {&Vibration::Heavy, HapticOperation::Heavy},
      {&Vibration::PlayContimuousHaptics, HapticOperation::ContinuousStart},
      {&Vibration::StopPlayContimuousHaptics, HapticOperation::ContinuousStop},
  };
  // Every hook must update the last operation and the request count in both passes, but the played
  // count only in the second. The list ends with the continuous stop, so nothing continuous is
  // left running.
  for (bool on : {false, true}) {
    Vibration::isHapticsActive = on;
    for (const auto& [op, expected] : ops) {
      const auto requested = v.requestCount();
      const auto played = v.playedCount();
      (v.*op)();
      EXPECT_EQ(v.lastOperation(), expected);
      EXPECT_EQ(v.requestCount(), requested + 1);
      EXPECT_EQ(v.playedCount(), played + (on ? 1 : 0));
    }
  }
  v.TransientHaptics(0.7f, 0.2f);
  EXPECT_EQ(v.lastOperation(), HapticOperation::Transient);
  EXPECT_FLOAT_EQ(v.lastTransientIntensity(), 0.7f);
  EXPECT_FLOAT_EQ(v.lastTransientSharpness(), 0.2f);
  v.PlayAdvancedPatterns(static_cast<int>(AdvancedPatterns::HeartBeats));
  EXPECT_EQ(v.lastPatternIndex(), 1);
  v.PlayContimuousHaptics();
  EXPECT_TRUE(v.continuousRunning());
  v.StopPlayContimuousHaptics();
  EXPECT_FALSE(v.continuousRunning());
}

TEST_F(VibrationTest, StartingTheCycleTwiceKeepsOneCycle) {
  Vibration& v = Vibration::Instance();
  v.PlayCyclicVibration(0.2f);
  v.PlayCyclicVibration(0.2f);
  // No frame has run yet, so this pulse came from the start call itself.
  EXPECT_EQ(v.lastOperation(), HapticOperation::Light);
  // Counting begins after both starts, which keeps their immediate pulses out. At 0.2 s a pulse is
  // due every 6 frames, so 30 frames give 5; the range of 4 to 6 allows one frame of drift but not
  // a second cycle.
  const auto before = v.requestCount();
  Frames(30);  // one second: one cycle gives five more pulses, two would give ten
  const auto pulses = v.requestCount() - before;
  EXPECT_GE(pulses, 4u);
  EXPECT_LE(pulses, 6u);
  EXPECT_TRUE(v.cyclicRunning());

  v.StopCyclicVibration();
  EXPECT_FALSE(v.cyclicRunning());
  const auto stopped = v.requestCount();
  Frames(30);
  EXPECT_EQ(v.requestCount(), stopped);
  v.StopCyclicVibration();  // stopping again is harmless
}

}  // namespace
}  // namespace cw
