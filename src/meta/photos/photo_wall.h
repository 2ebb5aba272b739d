#pragma once
// The wall of picture frames in the shop room. It fills its frames with the newest photos
// when it starts (empty frames show the lock picture), takes the view while the player looks
// at it, and brings one tapped photo closer at a time.

#include <cstdint>
#include <vector>

#include "meta/photos/photo_frame.h"
#include "meta/store/store_ui.h"
#include "platform/camrig/camrig.h"
#include "platform/core/object.h"
#include "platform/core/ref.h"

namespace cw {

class PhotoWall : public Component {
  CW_COMPONENT(PhotoWall)
 public:
  static constexpr int kWallCameraOnPriority = 1000;
  static constexpr float kShowSeconds = 0.5f;

  bool HasSelectedPhoto = false;
  Ref<VirtualCamera> wallCamera;
  Ref<GameObject> photoShowTransform;
  // The frames in the (shuffled) order the wall fills them.
  std::vector<Ref<PhotoFrame>> _photoFrames;
  // The home screen whose photo-wall and home buttons move the view here and back.
  Ref<StoreUI> storeUI;

  void SetAllPhotos();
  void LookAtWall();
  void StopLookingWall();
  void ShowCloser(PhotoFrame& frame);
  void PutSelectedPhotoBackIfExist();
  // Authoring: every frame under the wall, inactive ones too, in a shuffled order. The
  // shuffle has its own stream from `orderSeed`, so one wall fills its frames in the same
  // order on every launch and after every reload, whatever the game drew before.
  void SetUpFromEditor(std::uint64_t orderSeed = kFrameOrderSeed);
  static constexpr std::uint64_t kFrameOrderSeed = 20;

  bool isWallActive() const noexcept { return _isWallActive; }
  PhotoFrame* selectedFrame() const { return _selectedFrame.get(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<PhotoFrame> _selectedFrame;
  bool _isWallActive = false;
};

}  // namespace cw
