/*
 * Runs each load as a routine that checks the type, clears that type's scenes for an Override,
 * checks the name, then tracks it and starts an additive load. The shared state is activeScenes_,
 * whose keys decide which types can be tracked at all. Every removal goes through UnloadScene, so
 * the lists and the unload requests stay in step.
 */
#include "framework/scenes/scene_loader.h"

#include <algorithm>

#include "platform/base/log.h"

namespace cw::qel::scenes {

CW_REGISTER_COMPONENT(SceneLoader);

void SceneLoader::UseThisInsteadOfCreate() {
  activeScenes_.clear();
  // Loader gets no key on purpose: TrackedList finds nothing for it, so LoadScene refuses that
  // type with an error.
  for (SceneType type :
       {SceneType::Core, SceneType::Environment, SceneType::UI, SceneType::Level}) {
    activeScenes_[type] = {};
  }
}

const std::vector<std::string>& SceneLoader::ActiveScenes(SceneType type) const {
  // Static, so the returned reference stays valid for a type without a list.
  static const std::vector<std::string> kNone;
  const auto it = activeScenes_.find(type);
  return it == activeScenes_.end() ? kNone : it->second;
}

std::vector<std::string>* SceneLoader::TrackedList(SceneType sceneType) {
  const auto it = activeScenes_.find(sceneType);
  if (it != activeScenes_.end()) return &it->second;
  Debug::LogError("SceneLoader does not track scenes of type " + std::string(ToString(sceneType)),
                  this);
  return nullptr;
}

void SceneLoader::LoadScene(std::string name, SceneType sceneType,
                            SceneLoadingType sceneLoadingType, bool waitForToClean) {
  StartRoutine(LoadSceneRoutine(std::move(name), sceneType, sceneLoadingType, waitForToClean));
}

// The name is taken by value because the routine may outlive the caller's string while it waits a
// frame.
Routine SceneLoader::LoadSceneRoutine(std::string name, SceneType sceneType,
                                      SceneLoadingType sceneLoadingType, bool waitForToClean) {
  if (TrackedList(sceneType) == nullptr) co_return;
  if (sceneLoadingType == SceneLoadingType::Override) {
    // Clearing comes before the name check, so an Override with an unknown name still unloads the
    // type's scenes and leaves its list empty.
    ClearScenes(sceneType);
    if (waitForToClean) co_await Wait::NextFrame();
  }
  if (!SceneManager::IsRegistered(name)) {
    Debug::LogWarning("SceneLoader: the build has no scene named '" + name + "' (" +
                          std::string(ToString(sceneType)) + "); skipped",
                      this);
    co_return;
  }
  // Tracked as soon as loading is requested, so a later Override also covers a scene still on its
  // way in.
  TrackedList(sceneType)->push_back(name);
  SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
}

void SceneLoader::ClearScenes(SceneType sceneType) {
  const std::vector<std::string>* list = TrackedList(sceneType);
  if (list == nullptr) return;
  // A copy is needed because UnloadScene erases from the tracked list, which would invalidate the
  // loop's iterators.
  const std::vector<std::string> names = *list;
  for (const std::string& name : names) UnloadScene(name, sceneType);
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadScene(const std::string& name,
                                                         SceneType sceneType) {
  if (std::vector<std::string>* list = TrackedList(sceneType)) {
    const auto it = std::find(list->begin(), list->end(), name);
    // Only one entry goes: a name loaded twice stays tracked once.
    if (it != list->end()) list->erase(it);
  }
  // The unload is requested even for a name that was not tracked.
  return SceneManager::UnloadSceneAsync(name);
}

Scene* SceneLoader::GetScene(SceneType sceneType) const {
  const std::vector<std::string>& list = ActiveScenes(sceneType);
  return list.empty() ? nullptr : SceneManager::GetSceneByName(list.front());
}

void SceneObjectHelper::MoveToScene(GameObject& object, SceneType sceneType) {
  Scene* scene = SceneLoader::Instance().GetScene(sceneType);
  if (scene == nullptr) {
    Debug::LogWarning("No loaded " + std::string(ToString(sceneType)) + " scene to move " +
                          object.name() + " into",
                      &object);
    return;
  }
  SceneManager::MoveGameObjectToScene(object, *scene);
}

}  // namespace cw::qel::scenes
