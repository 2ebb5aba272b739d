#pragma once
// The scene switcher: fades to a colour, loads the next scene in single mode and
// fades back. Input is blocked while it fades; a switch asked for while one
// runs is ignored.

#include <string>

#include "framework/events/callback_list.h"
#include "framework/patterns/singleton_t.h"
#include "platform/base/mathf.h"
#include "platform/core/routine.h"

namespace cw {

class Image;

class CrossfadeScenes : public SingletonT<CrossfadeScenes> {
  CW_COMPONENT(CrossfadeScenes)

 public:
  enum class SceneName { Game = 0, RollCandle, RunnerCandle, DipCandle, CandleShaping };

  CrossfadeScenes() = default;
  CrossfadeScenes(const CrossfadeScenes&) = default;

  Ref<Image> m_ImageBackground;
  // Shown over the faded screen while the next scene loads.
  Ref<GameObject> loadingIndicator;

  static inline CallbackList<> SceneStartedLoading;
  static inline CallbackList<> SceneLoaded;

  static std::string Name(SceneName scene);
  // True while any switch runs (the switching object may be an older copy).
  static bool IsSwitching() noexcept { return switching_; }
  static void ResetStatics();

  void SwitchScene(SceneName sceneName, float fadeAnimTime);
  void SwitchScene(const std::string& sceneName, Color color, float fadeAnimTime);
  void Restart();
  void SetAlpha(float alpha, float duration);
  void SetColor(Color color, bool setAlpha);

 protected:
  void Start() override;

 private:
  Routine SwitchRoutine(std::string sceneName, float fadeAnimTime);
  void BlockInput(bool block);
  static inline bool switching_ = false;
};

}  // namespace cw
