/*
 * Puts together the engine's standard service list; the order of the Add calls is the order in
 * which services are created and run within every stage.
 */
#include "platform/engine/engine_services.h"

#include "platform/anim/animator.h"
#include "platform/camrig/camrig.h"
#include "platform/core/world.h"
#include "platform/fx/paint.h"
#include "platform/physics/physics.h"
#include "platform/render/render_system.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_events.h"
#include "platform/ui/ui_overlay.h"

namespace cw {

ServiceList EngineServices() {
  ServiceList list;
  list.Add<UiEventSystem>()
      .Add<AnimatorSystem>()
      .Add<TweenManager>()
      .Add<CameraRig>()
      .Add<PhysicsWorld>()
      .Add<PaintService>()
      .Add<RenderSystem>();
  // The UI is drawn over the cameras.
  list.Connect([](World& world) {
    // Connections run after creation, so RenderSystem can be found here; GetService would throw if
    // it were not listed.
    world.GetService<RenderSystem>().AddOverlaySource(&UiOverlay::BuildDrawList);
  });
  return list;
}

}  // namespace cw
