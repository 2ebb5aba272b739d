#pragma once
// The framework's game manager: boots the scene bundle. At creation it runs the
// save-version check and loads the core of the current progression (or first
// the loading-screen core); on every load-current-progression request it
// unloads the tracked scenes and loads the current core again.

#include <string>
#include <string_view>

#include "framework/events/event_subscriber.h"
#include "framework/patterns/singleton_mono.h"
#include "framework/saving/development_settings.h"
#include "framework/scenes/scene_data.h"
#include "platform/core/ref.h"

namespace cw::qel::scenes {
class LoaderDataPreparer;
class SceneLoader;
}  // namespace cw::qel::scenes

namespace cw::qel::game {

class GameManager : public qel::patterns::SingletonMono<GameManager>,
                    public qel::events::IEventSubscriber {
  CW_COMPONENT(GameManager, "Qel_GameManagement_GameManager")

 public:
  GameManager() = default;
  GameManager(const GameManager&) = default;

  // The id of the extra core shown while the game starts, when openLoadingScreen is set.
  static constexpr std::string_view kLoadingScreenCoreId = "loadingScreenCore";

  static inline bool LoadCoreByProgression = true;
  // Loaded when a game manager is created.
  static const qel::game::DevelopmentSettings& DevelopmentSettings() noexcept {
    return developmentSettings_;
  }

  bool openLoadingScreen = false;

  // Loads the core of the current progression as the Core scene (Override).
  void StartGame();
  void LoadCore(const std::string& coreName, scenes::SceneLoadingType sceneLoadingType);
  // Unloads every tracked Core, Environment, Level and UI scene, then StartGame.
  void OnStartGame();

  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

 protected:
  void UseThisInsteadOfCreate() override;
  void OnDestroy() override;
  friend class qel::patterns::SingletonMonoBase<GameManager>;

 private:
  scenes::SceneLoader& sceneLoader();
  scenes::LoaderDataPreparer& loaderDataPreparer();

  static inline qel::game::DevelopmentSettings developmentSettings_;
  Ref<scenes::LoaderDataPreparer> loaderDataPreparer_;
  Ref<scenes::SceneLoader> sceneLoader_;
  bool subscribed_ = false;
};

}  // namespace cw::qel::game
