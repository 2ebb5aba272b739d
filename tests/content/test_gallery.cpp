/*
 * Runs the gallery scene on a null audio backend and checks the sound of a button, the filled
 * images, the masked window and a running fade. The backend records what is played, so the sound
 * test can read back what its own click caused.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "platform/audio/audio.h"
#include "platform/core/screen.h"
#include "platform/headless/null_audio.h"
#include "platform/core/input.h"
#include "platform/core/scene.h"
#include "platform/ui/ui.h"
#include "services/audio/audio_manager.h"
#include "support/world_fixture.h"

namespace cw {
namespace {

class GalleryTest : public test::WorldTest {
 protected:
  GalleryTest() : audio(NullAudioBackend::Install()) {
    content::RegisterAll();
    Screen::SetSize(540, 960);
    SceneManager::LoadScene("Gallery");
    Frames(2);
  }
  // The manager is torn down before the backend it plays through is taken away.
  ~GalleryTest() override {
    qel::audio::Manager::DestroyInstance();
    Audio::SetBackend(nullptr);
  }
  // A function that returns a value cannot use ASSERT, so a missing object is recorded as a
  // failure and (0, 0) is returned.
  Vec2 CentreOf(const char* name) {
    GameObject* go = FindGameObject(name);
    EXPECT_NE(go, nullptr) << name;
    if (go == nullptr) return {};
    const Rect r = RectTransform::Of(*go).screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  NullAudioBackend& audio;
};

TEST_F(GalleryTest, ClickingAButtonPlaysItsSoundOnce) {
  // Drops what was recorded while the scene loaded, so the count below covers the click alone.
  audio.ClearEvents();
  const Vec2 click = CentreOf("Click Button");
  InputInjector::PointerDown(0, click);
  Frames(1);
  InputInjector::PointerUp(0, click);
  Frames(2);
  const auto plays = audio.EventsOf(NullAudioOp::Play);
  // Has to stop the test on a wrong count, as the next line reads the first entry.
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_FALSE(plays[0].loop);
}

TEST_F(GalleryTest, ShowsEveryFillMethodAndTheMaskedTicker) {
  for (const char* name : {"Horizontal", "Vertical", "Radial 90", "Radial 180", "Radial 360"}) {
    GameObject* go = FindGameObject(name);
    ASSERT_NE(go, nullptr) << name;
    EXPECT_EQ(go->GetComponent<Image>()->type, Image::Type::Filled);
  }
  ASSERT_NE(FindGameObject("Masked Window"), nullptr);
  EXPECT_NE(FindGameObject("Masked Window")->GetComponent<RectMask2D>(), nullptr);
  // The fade runs: the card's group alpha moves over a second.
  auto* group = FindGameObject("Fading Card")->GetComponent<CanvasGroup>();
  const float before = group->alpha;
  Frames(30);
  // Asks only that the alpha moved, so the test holds for a fade in either direction.
  EXPECT_NE(group->alpha, before);
}

}  // namespace
}  // namespace cw
