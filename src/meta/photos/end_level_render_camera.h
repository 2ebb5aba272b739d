#pragma once
// Marks the end-of-level photo view of a level scene: its object carries a camera whose local
// pose (under the live virtual camera) and field of view the photo camera copies. Shown when a
// level is won, hidden whenever a scene finished loading.

#include "framework/events/event_listener.h"
#include "platform/core/ref.h"

namespace cw {

class EndLevelRenderCamera : public qel::events::EventListener {
  CW_COMPONENT(EndLevelRenderCamera)
 public:
  Ref<GameObject> cameraObject;

  void SetActive(bool active);
  // The level was won.
  void OnGameWon() { SetActive(true); }

 protected:
  void Awake() override;
};

}  // namespace cw
