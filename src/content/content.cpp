#include "content/content.h"

#include "content/scenes/boot.h"
#include "content/scenes/workbench.h"

namespace cw::content {

void RegisterAll() {
  RegisterBootScene();
  RegisterWorkbenchScene();
}

}  // namespace cw::content
