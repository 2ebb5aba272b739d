#include "content/content.h"

#include "content/scenes/boot.h"
#include "content/scenes/gallery.h"
#include "content/scenes/physics_check.h"
#include "content/scenes/render_check.h"
#include "content/scenes/workbench.h"

namespace cw::content {

void RegisterAll() {
  RegisterBootScene();
  RegisterWorkbenchScene();
  RegisterRenderCheck();
  RegisterGalleryScene();
  RegisterPhysicsScene();
}

}  // namespace cw::content
