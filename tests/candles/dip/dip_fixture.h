#pragma once
// A world with silent audio and the dip scene registered; helpers to load a course, hold the
// pointer and step the candle.

#include <gtest/gtest.h>

#include "candles/dip/dip_candle_collide_handler.h"
#include "candles/dip/dip_candle_control.h"
#include "candles/dip/dip_candle_movement_handler.h"
#include "candles/dip/dip_candle_scene.h"
#include "candles/dip/dip_courses.h"
#include "platform/audio/audio.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace cw::test {

class DipTest : public WorldTest {
 protected:
  DipTest() {
    NullAudioBackend::Install();
    InputInjector::Reset();
    Screen::SetSize(540, 960);
    RegisterDipCandleScene();
  }
  ~DipTest() override {
    SetDipSceneCourse(nullptr);
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
    InputInjector::Reset();
  }

  // Loads the dip scene over `course` and runs until the course is on.
  DipCandleControl& Load(const Template& course) {
    SetDipSceneCourse(&course);
    SceneManager::LoadScene(kDipCandleScene);
    Frames(1);
    DipCandleControl* control = FindObjectOfType<DipCandleControl>();
    EXPECT_NE(control, nullptr);
    for (int i = 0; i < 60 && control->phase() != DipCandleControl::Phase::Playing; ++i) Frames(1);
    return *control;
  }
  void Hold(bool down) {
    if (down) {
      InputInjector::PointerDown(0, Vec2(270, 400));
    } else {
      InputInjector::PointerUp(0, Vec2(270, 400));
    }
  }
  static DipCourseSpec Course(std::vector<float> poolZs, std::vector<float> obstacles = {}) {
    DipCourseSpec spec;
    spec.name = "Test Course";
    int color = 0;
    for (float z : poolZs) spec.pools.push_back(DipPoolSpec{z, 2.6f, color++, true});
    spec.obstacles = std::move(obstacles);
    spec.gradient = {0, 1};
    spec.finishZ = poolZs.empty() ? 6.0f : poolZs.back() + 6.0f;
    return spec;
  }
};

}  // namespace cw::test
