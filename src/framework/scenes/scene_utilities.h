#pragma once
// Walks one scene (its root objects and everything under them) to find or clean
// components. Additively loaded scenes bring cameras and lights of their own
// (each was authored on its own); PrepareScene removes the ones a bundle must
// not have twice.
//
// The engine's UI event system is one service per world, so a scene carries no
// input module or event system of its own: the UI cleaning has only cameras and
// lights to remove.

#include <vector>

#include "framework/scenes/scene_data.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"

namespace cw::qel::scenes {

class SceneUtilities {
 public:
  // Fixed cleaning per type: Core cameras and lights; Environment cameras; UI
  // cameras and lights (and input modules); Level lights; Loader nothing.
  static void PrepareScene(Scene& scene, SceneType sceneType);

  // Destroys every object of the scene that carries a T.
  template <class T>
  static void CleanInScene(Scene& scene) {
    for (T* found : FindComponentsInScene<T>(scene)) Destroy(&found->gameObject());
  }
  template <class T>
  static T* FindComponentInScene(const Scene& scene) {
    for (GameObject* root : scene.GetRootGameObjects()) {
      if (T* found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindComponentsInScene(const Scene& scene) {
    std::vector<T*> all;
    for (GameObject* root : scene.GetRootGameObjects()) {
      for (T* found : root->GetComponentsInChildren<T>(true)) all.push_back(found);
    }
    return all;
  }
};

}  // namespace cw::qel::scenes
