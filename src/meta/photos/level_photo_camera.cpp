/*
 * Builds the two halves of the candle photo in code: the camera object that takes the picture, and
 * the marker in a level that says where to look from. The first is a chain of components on one
 * object, each holding a Ref to the one before it, from camera to capture to storage to photo
 * saver.
 */
#include "meta/photos/level_photo_camera.h"

#include "framework/components/render_texture_saver.h"
#include "meta/photos/candle_photo_saver.h"
#include "meta/photos/end_level_render_camera.h"
#include "meta/photos/photo_save_and_reload.h"
#include "meta/photos/photo_taker_positioner.h"
#include "platform/render/render.h"

namespace cw {

GameObject& BuildLevelPhotoCamera(Color background, int size) {
  GameObject& go = GameObject::Create("Candle Photo Camera");
  Camera& camera = go.AddComponent<Camera>();
  camera.clearFlags = CameraClearFlags::SolidColor;
  camera.backgroundColor = background;
  camera.fieldOfView = 30.0f;
  // The camera draws into its own square texture instead of the screen.
  camera.targetTexture = RenderTexture::Create(size, size);
  auto& capture = go.AddComponent<qel::render::RenderTextureSaver>();
  capture.cam = Ref<Camera>(camera);
  auto& photo = go.AddComponent<qel::photo::PhotoSaveAndReload>();
  photo.renderTextureSaver = Ref<qel::render::RenderTextureSaver>(capture);
  go.AddComponent<CandlePhotoSaver>().photoSaveAndReload =
      Ref<qel::photo::PhotoSaveAndReload>(photo);
  go.AddComponent<PhotoTakerPositioner>();
  return go;
}

EndLevelRenderCamera& BuildEndLevelView(Transform* parent, Vec3 localOffset, float fieldOfView) {
  GameObject& marker = GameObject::Create("End Level Render Camera", parent);
  GameObject& view = GameObject::Create("End Level View", &marker.transform());
  // Local to the marker, so the view moves along with whatever parent the marker is given.
  view.transform().SetLocalPosition(localOffset);
  Camera& lens = view.AddComponent<Camera>();
  lens.fieldOfView = fieldOfView;
  lens.SetEnabled(false);  // marks the view; the photo camera does the drawing
  // Only the child is hidden. The marker with its component stays active and can switch the view
  // on when the level is won.
  view.SetActive(false);
  auto& end = marker.AddComponent<EndLevelRenderCamera>();
  end.cameraObject = Ref<GameObject>(view);
  return end;
}

}  // namespace cw
