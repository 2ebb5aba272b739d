#pragma once
// A world for the shaping game: silent audio, a 540 x 960 screen, no queued input, and a
// session that records what the game asked of it.

#include <string>
#include <vector>

#include "candles/shaping/shaping_session.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "platform/io/settings.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace cw::test {

class RecordingShapingSession : public Component, public ShapingLevelSession {
  CW_COMPONENT(RecordingShapingSession)
 public:
  RecordingShapingSession() = default;
  RecordingShapingSession(const RecordingShapingSession&) = delete;

  std::vector<std::string> placements;
  int wins = 0;
  int coins = 0;
  int stars = 0;
  int counterAtWin = -1;
  int pictures = 0;

  bool IsRvLevel() const override { return false; }
  void Interstitial(const std::string& placement, std::function<void()> then) override {
    placements.push_back(placement);
    if (then) then();
  }
  void Win(const StarsUiData& s, int c) override {
    ++wins;
    coins = c;
    stars = s.NumberOfStars;
    counterAtWin = PlayerPrefs::GetInt("CandleShaping_Level", 0);
  }
  void TakePicture(Vec3, Quat, float) override { ++pictures; }
};

class ShapingTest : public WorldTest {
 protected:
  ShapingTest() {
    NullAudioBackend::Install();
    InputInjector::Reset();
    Screen::SetSize(540, 960);
  }
  ~ShapingTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
    InputInjector::Reset();
  }
  // Builds the shaping game with the recording session (and the automatic player when asked)
  // and runs its first frame.
  RecordingShapingSession& StartGame(bool autoplay);
};

}  // namespace cw::test
