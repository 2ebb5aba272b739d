#pragma once
// Puts the photo camera where the end-of-level view looks: the marker's local pose under the
// live virtual camera with the highest priority, and the marker camera's field of view.

#include "meta/photos/end_level_render_camera.h"
#include "platform/camrig/camrig.h"
#include "platform/core/ref.h"

namespace cw {

class CandlePhotoSaver;

class PhotoTakerPositioner : public Component {
  CW_COMPONENT(PhotoTakerPositioner)
 public:
  Ref<CandlePhotoSaver> candlePhotoSaver;

  // Leaves the camera where it is without a marker or a live virtual camera above priority 0.
  void SetPos();
  EndLevelRenderCamera* endLevelRenderCamera();
  // The view to follow from now on (the running level's), instead of the first one found.
  void UseView(EndLevelRenderCamera& view) {
    _endLevelRenderCamera = Ref<EndLevelRenderCamera>(view);
  }
  // The live virtual camera of the highest priority above 0 (the first of equals); nullptr
  // when there is none.
  static VirtualCamera* GetHighestPriorityCamera();

 protected:
  void Start() override;

 private:
  Ref<EndLevelRenderCamera> _endLevelRenderCamera;
};

}  // namespace cw
