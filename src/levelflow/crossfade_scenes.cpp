/*
 * Runs a scene change as one coroutine: darken, announce the start, load, announce the end,
 * brighten. The public calls funnel into the string overload of SwitchScene, which starts the
 * coroutine unless the static flag shows that another is running. Both events are static too, so
 * listeners outlive the switcher they were served by.
 */
#include "levelflow/crossfade_scenes.h"

#include <memory>

#include "levelflow/main_ui_script.h"
#include "platform/base/log.h"
#include "platform/core/scene.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_tweens.h"
#include "services/ads/ads_control.h"

namespace cw {

std::string CrossfadeScenes::Name(SceneName scene) {
  switch (scene) {
    case SceneName::Game:
      return "Game";
    case SceneName::RollCandle:
      return "RollCandle";
    case SceneName::RunnerCandle:
      return "RunnerCandle";
    case SceneName::DipCandle:
      return "DipCandle";
    case SceneName::CandleShaping:
      return "CandleShaping";
  }
  return "Game";
}

void CrossfadeScenes::ResetStatics() {
  switching_ = false;
  SceneStartedLoading.Clear();
  SceneLoaded.Clear();
}

void CrossfadeScenes::Start() {
  if (transform().parent() == nullptr) DontDestroyOnLoad(gameObject());
  BlockInput(false);
}

void CrossfadeScenes::SwitchScene(SceneName sceneName, float fadeAnimTime) {
  SwitchScene(Name(sceneName), Color::black(), fadeAnimTime);
}

void CrossfadeScenes::SwitchScene(const std::string& sceneName, Color color, float fadeAnimTime) {
  if (switching_) {
    Debug::LogWarning("CrossfadeScenes: a switch is running; '" + sceneName + "' is ignored");
    return;
  }
  // The flag goes up before the coroutine starts, so a second call is refused from here on. The
  // colour keeps its present alpha, and the fade begins from what is on screen.
  switching_ = true;
  SetColor(color, false);
  StartRoutine(SwitchRoutine(sceneName, fadeAnimTime));
}

void CrossfadeScenes::Restart() {
  SwitchScene(SceneName::Game, 0.4f);
}

void CrossfadeScenes::SetAlpha(float alpha, float duration) {
  if (m_ImageBackground) DOFade(*m_ImageBackground, alpha, duration).SetUpdate(true);
}

void CrossfadeScenes::SetColor(Color color, bool setAlpha) {
  if (!m_ImageBackground) return;
  if (!setAlpha) color.a = m_ImageBackground->color.a;
  m_ImageBackground->color = color;
}

void CrossfadeScenes::BlockInput(bool block) {
  if (m_ImageBackground) m_ImageBackground->raycastTarget = block;
}

// `sceneName` is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
Routine CrossfadeScenes::SwitchRoutine(std::string sceneName, float fadeAnimTime) {
  BlockInput(true);
  // A reward still on its way belongs to the scene being left.
  if (!AdsControl::IsNull()) AdsControl::Instance().CancelRewarded();
  SetAlpha(1.0f, fadeAnimTime);
  SceneStartedLoading.Invoke();
  co_await Wait::UnscaledSeconds(fadeAnimTime);
  const bool toGame = sceneName == Name(SceneName::Game);
  if (toGame) {
    // The game's UI survives scene loads, so it is removed by hand, and only once the fade has had
    // its time.
    if (MainUiScript* ui = MainUiScript::Instance()) Destroy(&ui->gameObject());
  }
  // The screen is dark now: say that something is coming, and let that be
  // drawn before the load's long frame.
  if (loadingIndicator) {
    loadingIndicator->SetActive(true);
    co_await Wait::NextFrame();
  }
  std::shared_ptr<AsyncOperation> load = SceneManager::LoadSceneAsync(sceneName);
  while (!load->isDone()) co_await Wait::EndOfFrame();
  if (loadingIndicator) loadingIndicator->SetActive(false);
  SetAlpha(0.0f, fadeAnimTime);
  SceneLoaded.Invoke();
  co_await Wait::UnscaledSeconds(fadeAnimTime);
  BlockInput(false);
  // The flag is static and would outlive this object. It must be cleared before the switcher
  // destroys itself after a switch to Game, or later switches would be refused.
  switching_ = false;
  if (toGame) Destroy(&gameObject());
}

CW_REGISTER_COMPONENT(CrossfadeScenes);

}  // namespace cw
