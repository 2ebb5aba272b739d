#pragma once
// The engine's world services, in frame order: the one list every world of the game is built
// from (the app, the tests' world fixture and the benchmarks).
//
//   stage        service
//   Input        UiEventSystem   the pointer in the UI (it also lays the UI out in LateUpdate)
//   Update       AnimatorSystem  animators advance after the components' Update
//   Tweens       TweenManager
//   LateUpdate   CameraRig       camera brains follow their virtual cameras
//   Physics      PhysicsWorld    bodies, triggers and the pointer over colliders
//   Physics      PaintService    strokes painted during the frame reach their textures
//   Render       RenderSystem    cameras, then the overlays (the UI first)
//
// A stage runs its services in list order. A new engine service goes into EngineServices()
// at the place of the first stage it hooks; a service of a layer above the engine is added
// by the app after this list (EngineServices().Add<MyService>()), and a test fixture may add
// test services the same way.

#include "platform/core/world_services.h"

namespace cw {

ServiceList EngineServices();

}  // namespace cw
