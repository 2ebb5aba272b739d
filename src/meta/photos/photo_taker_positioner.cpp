/*
 * Works out the photo camera's pose and field of view just before a capture. SetPos combines the
 * marker of the end view, which is cached, with the live virtual camera, which is looked up on
 * each call. The field of view travels through a chain of optional references starting at the
 * saver; if a link is missing, the pose is still set.
 */
#include "meta/photos/photo_taker_positioner.h"

#include "meta/photos/candle_photo_saver.h"
#include "platform/render/camera.h"

namespace cw {

CW_REGISTER_COMPONENT(PhotoTakerPositioner);

void PhotoTakerPositioner::Start() {
  if (!candlePhotoSaver) candlePhotoSaver = Ref<CandlePhotoSaver>(GetComponent<CandlePhotoSaver>());
}

EndLevelRenderCamera* PhotoTakerPositioner::endLevelRenderCamera() {
  // Searches again once the cached Ref no longer resolves, and includes inactive objects.
  if (!_endLevelRenderCamera) {
    _endLevelRenderCamera = Ref<EndLevelRenderCamera>(FindObjectOfType<EndLevelRenderCamera>(true));
  }
  return _endLevelRenderCamera.get();
}

VirtualCamera* PhotoTakerPositioner::GetHighestPriorityCamera() {
  VirtualCamera* best = nullptr;
  int bestPriority = 0;
  for (VirtualCamera* camera : FindObjectsOfType<VirtualCamera>(false)) {
    if (!camera->IsLive() || !camera->IsTopLevel()) continue;
    // Starting from 0 with a strict comparison leaves out cameras at priority 0, such as the wall
    // camera after PhotoWall::StopLookingWall.
    if (camera->priority > bestPriority) {
      best = camera;
      bestPriority = camera->priority;
    }
  }
  return best;
}

void PhotoTakerPositioner::SetPos() {
  EndLevelRenderCamera* marker = endLevelRenderCamera();
  if (marker == nullptr) return;
  GameObject* markerObject = marker->cameraObject.get();
  if (markerObject == nullptr) markerObject = &marker->gameObject();
  VirtualCamera* view = GetHighestPriorityCamera();
  if (view == nullptr) return;
  const Transform& anchor = view->transform();
  const Transform& local = markerObject->transform();
  // Treats the marker's local pose as if it were a child of the view. With an unrotated, unscaled
  // view at (0, 2, 0) and a local position of (0, 0, 1), the camera lands at (0, 2, 1).
  transform().SetPositionAndRotation(anchor.TransformPoint(local.localPosition()),
                                     anchor.rotation() * local.localRotation());
  const Camera* markerCamera = markerObject->GetComponent<Camera>();
  CandlePhotoSaver* saver = candlePhotoSaver.get();
  qel::photo::PhotoSaveAndReload* photo =
      saver != nullptr ? saver->photoSaveAndReload.get() : nullptr;
  qel::render::RenderTextureSaver* capture =
      photo != nullptr ? photo->renderTextureSaver.get() : nullptr;
  Camera* photoCamera = capture != nullptr ? capture->cam.get() : nullptr;
  if (markerCamera != nullptr && photoCamera != nullptr) {
    photoCamera->fieldOfView = markerCamera->fieldOfView;
  }
}

}  // namespace cw
