#pragma once
// A world with the game's content registered, a 540x960 screen, no sound and a
// clean pointer, for the bonus games' tests.

#include "content/content.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace cw::test {

class BonusTest : public WorldTest {
 protected:
  BonusTest() {
    NullAudioBackend::Install();
    InputInjector::Reset();
    Screen::SetSize(540, 960);
    content::RegisterAll();
  }
  ~BonusTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
    InputInjector::Reset();
  }
  // Runs frames until `done` holds; false when `maxFrames` pass first.
  template <class F>
  bool RunUntil(F done, int maxFrames) {
    for (int f = 0; f < maxFrames; ++f) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
};

}  // namespace cw::test
