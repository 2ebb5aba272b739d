/*
 * Fills the frames with photos at start, then follows the two callback lists of the store screen
 * to enter and leave the wall view. Looking at the wall raises its camera's priority and opens the
 * gate for ShowCloser; leaving closes the gate and returns a photo still held close. The selected
 * frame and its flag change together, so at most one photo is out at a time.
 */
#include "meta/photos/photo_wall.h"

#include <algorithm>

#include "framework/events/photo_events.h"
#include "meta/photos/candle_photo_saver.h"
#include "platform/base/random.h"

namespace cw {

CW_REGISTER_COMPONENT(PhotoWall);

void PhotoWall::Start() {
  SetAllPhotos();
  if (StoreUI* ui = storeUI.get()) {
    ui->onClickPhotosWall.Add(this, &PhotoWall::LookAtWall);
    ui->onClickHome.Add(this, &PhotoWall::StopLookingWall);
  }
}

void PhotoWall::OnDestroy() {
  if (StoreUI* ui = storeUI.get()) {
    ui->onClickPhotosWall.Remove(this, &PhotoWall::LookAtWall);
    ui->onClickHome.Remove(this, &PhotoWall::StopLookingWall);
  }
}

void PhotoWall::SetAllPhotos() {
  if (_photoFrames.empty()) return;
  const std::vector<std::shared_ptr<Texture2D>> pictures = CandlePhotoSaver::GetAllPicturesTaken();
  // Keeps the tail of the list when there are too many pictures: 20 pictures on 12 frames give
  // offset 8, so the frames show 8 to 19. With 5 pictures the offset is 0 and frames 5 to 11 get
  // the lock picture.
  const std::size_t offset =
      pictures.size() > _photoFrames.size() ? pictures.size() - _photoFrames.size() : 0;
  for (std::size_t i = 0; i < _photoFrames.size(); ++i) {
    PhotoFrame* frame = _photoFrames[i].get();
    if (frame == nullptr) continue;
    const std::shared_ptr<Texture2D> picture =
        offset + i < pictures.size() ? pictures[offset + i] : nullptr;
    if (picture) {
      frame->gameObject().SetActive(true);
      frame->SetCandlePicture(picture);
    } else {
      frame->SetLockPicture();
    }
  }
}

void PhotoWall::LookAtWall() {
  if (VirtualCamera* camera = wallCamera.get()) camera->priority = kWallCameraOnPriority;
  _isWallActive = true;
  qel::events::PhotoEvents::EnterPhotoWall.Invoke();
}

void PhotoWall::StopLookingWall() {
  _isWallActive = false;
  if (VirtualCamera* camera = wallCamera.get()) camera->priority = 0;
  PutSelectedPhotoBackIfExist();
  qel::events::PhotoEvents::ExitPhotoWall.Invoke();
}

void PhotoWall::ShowCloser(PhotoFrame& frame) {
  if (!_isWallActive) return;
  // Comes before the new selection is stored, since it clears both the reference and the flag. For
  // the frame already shown, the new glide replaces the return glide started here.
  PutSelectedPhotoBackIfExist();
  _selectedFrame = Ref<PhotoFrame>(frame);
  GameObject* show = photoShowTransform.get();
  frame.AnimateTo(show != nullptr ? TransformData(show->transform()) : frame.startTransformData(),
                  kShowSeconds);
  qel::events::PhotoEvents::PhotoSelected.Invoke();
  HasSelectedPhoto = true;
}

void PhotoWall::PutSelectedPhotoBackIfExist() {
  // Leaving the wall with nothing selected therefore raises no PhotoDeselected.
  if (!HasSelectedPhoto) return;
  if (PhotoFrame* frame = _selectedFrame.get()) frame->AnimateToStartTransform(kShowSeconds);
  _selectedFrame.reset();
  qel::events::PhotoEvents::PhotoDeselected.Invoke();
  HasSelectedPhoto = false;
}

void PhotoWall::SetUpFromEditor(std::uint64_t orderSeed) {
  _photoFrames.clear();
  for (PhotoFrame* frame : GetComponentsInChildren<PhotoFrame>(true)) {
    _photoFrames.emplace_back(frame);
  }
  Random order(orderSeed);
  // Shuffles from the back: with 4 frames, slots 3, 2 and 1 are each swapped in turn with a drawn
  // slot.
  for (std::size_t i = _photoFrames.size(); i > 1; --i) {
    const int j = order.NextRange(0, static_cast<int>(i));
    std::swap(_photoFrames[i - 1], _photoFrames[static_cast<std::size_t>(j)]);
  }
}

}  // namespace cw
