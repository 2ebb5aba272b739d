#pragma once
// The scene-bundle set: a boot scene that starts the framework game manager,
// a loading core, two cores with their own camera and light, two environments
// (fog and sky), a UI scene with the progression label and the "next" button,
// and three level scenes. The configuration assets under
// assets/SceneManagementData say which of them make up each step.

#include <string_view>

namespace cw::content {

// The scene to start: it boots the bundle through the framework game manager.
inline constexpr std::string_view kBundleBootScene = "BundleCore";

namespace bundle {
inline constexpr std::string_view kLoadingCore = "BundleLoading";
inline constexpr std::string_view kWorkshopCore = "BundleCoreWorkshop";
inline constexpr std::string_view kGardenCore = "BundleCoreGarden";
inline constexpr std::string_view kDuskEnvironment = "BundleEnvDusk";
inline constexpr std::string_view kMorningEnvironment = "BundleEnvMorning";
inline constexpr std::string_view kUiScene = "BundleUI";
inline constexpr std::string_view kPillarLevel = "BundleLevelPillar";
inline constexpr std::string_view kTaperLevel = "BundleLevelTaper";
inline constexpr std::string_view kJarLevel = "BundleLevelJar";

void RegisterCoreScenes();
void RegisterEnvironmentScenes();
void RegisterUiScene();
void RegisterLevelScenes();
}  // namespace bundle

void RegisterBundleScenes();

}  // namespace cw::content
