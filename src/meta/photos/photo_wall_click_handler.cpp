/*
 * Handles taps for the photo wall. The wall owns the selection state, so the handler keeps only a
 * reference to it, looked up on its own object in Awake when none was assigned.
 */
#include "meta/photos/photo_wall_click_handler.h"

#include "framework/input/input_manager.h"
#include "platform/physics/physics.h"

namespace cw {

CW_REGISTER_COMPONENT(PhotoWallClickHandler);

void PhotoWallClickHandler::Awake() {
  if (!photoWall) photoWall = Ref<PhotoWall>(GetComponent<PhotoWall>());
}

void PhotoWallClickHandler::OnTap() {
  PhotoWall* wall = photoWall.get();
  if (wall == nullptr) return;
  RaycastHit hit;
  const Ray ray = qel::input::InputManager::Instance().GetTouchRay();
  // The mask is 1 << 9 = 512, so colliders on other layers cannot catch the ray.
  if (!Physics::Raycast(ray, hit, kPhotoTapDistance, 1u << kPhotoFrameLayer) ||
      wall->HasSelectedPhoto) {
    wall->PutSelectedPhotoBackIfExist();
    return;
  }
  Transform* hitTransform = hit.transform();
  PhotoFrame* frame = hitTransform != nullptr
                          ? hitTransform->gameObject().GetComponentInParent<PhotoFrame>()
                          : nullptr;
  if (frame != nullptr && !frame->IsLocked) wall->ShowCloser(*frame);
}

}  // namespace cw
