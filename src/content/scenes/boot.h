#pragma once
// The scene the game starts in: it runs the save-version check and then
// loads the first playable scene.

#include <string>

#include "platform/core/object.h"

namespace cw::content {

void RegisterBootScene();

class BootLoader : public Component {
  CW_COMPONENT(BootLoader)
 public:
  std::string nextScene;

 protected:
  void Start() override;

 private:
  Routine LoadNext();
};

}  // namespace cw::content
