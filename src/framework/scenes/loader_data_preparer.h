#pragma once
// Answers what to load: the current core by the main progression, a core's
// environment and UI lists and its current level by the core's progression.
// Every pick is modular (see modular_pick.h); a core without scene data, an
// unknown extra core or an empty list gives an empty answer and a logged error.

#include <optional>
#include <string_view>

#include "framework/patterns/singleton_mono.h"
#include "framework/scenes/scene_data.h"

namespace cw::qel::scenes {

class LoaderDataPreparer : public qel::patterns::SingletonMono<LoaderDataPreparer> {
  CW_COMPONENT(LoaderDataPreparer, "Qel_SceneManagement_LoaderDataPreparer")

 public:
  LoaderDataPreparer() = default;
  LoaderDataPreparer(const LoaderDataPreparer&) = default;

  std::optional<SceneSerializationData> GetCurrentCore() const;
  std::optional<SceneSerializationData> GetAdditionalCore(std::string_view id) const;
  ActiveSceneBundle GetActiveSceneBundleForCore(std::string_view coreName) const;
  std::optional<SceneSerializationData> GetCurrentLevelForCore(std::string_view coreName) const;

 protected:
  void UseThisInsteadOfCreate() override;
  friend class qel::patterns::SingletonMonoBase<LoaderDataPreparer>;

 private:
  MainDataContainer mainScenesData_;
};

}  // namespace cw::qel::scenes
