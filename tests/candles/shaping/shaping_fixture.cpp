/*
 * Starts the shaping game in a scene of its own for the tests, with the shaders registered before
 * the load and one frame run before the recording session is looked up and returned.
 */
#include "shaping_fixture.h"

#include "candles/shaping/shaping_auto_player.h"
#include "candles/shaping/shaping_hud.h"
#include "candles/shaping/shaping_scene.h"
#include "candles/shaping/shaping_shaders.h"
#include "platform/core/scene.h"

namespace cw::test {

CW_REGISTER_COMPONENT(RecordingShapingSession);

RecordingShapingSession& ShapingTest::StartGame(bool autoplay) {
  RegisterShapingShaders();
  // autoplay is captured by value, so the registered builder does not depend on this call's
  // locals.
  SceneManager::RegisterScene("ShapingTestScene", [autoplay] {
    GameObject& game = BuildCandleShapingGame();
    if (auto* hud = FindObjectOfType<ShapingHud>(true)) hud->Build();
    game.AddComponent<RecordingShapingSession>();
    if (autoplay) game.AddComponent<ShapingAutoPlayer>();
  });
  SceneManager::LoadScene("ShapingTestScene");
  Frames(1);
  return *FindObjectOfType<RecordingShapingSession>();
}

}  // namespace cw::test
