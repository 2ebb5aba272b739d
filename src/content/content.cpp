#include "content/content.h"

#include "platform/scene.h"

namespace cw::content {

void RegisterAll() {
  SceneManager::RegisterScene(std::string(kBootScene), [] {});
}

}  // namespace cw::content
