#pragma once
// Taps on the photo wall: a tap on an unlocked frame brings it closer, any other tap (or a tap
// while a photo is shown) puts the shown photo back.

#include "framework/input/input_handler.h"
#include "meta/photos/photo_wall.h"

namespace cw {

// The physics layer of the photo frames' colliders ("PhotoFrame").
inline constexpr int kPhotoFrameLayer = 9;
inline constexpr float kPhotoTapDistance = 100.0f;

class PhotoWallClickHandler : public qel::input::InputHandler {
  CW_COMPONENT(PhotoWallClickHandler)
 public:
  Ref<PhotoWall> photoWall;

  void OnTap() override;

 protected:
  void Awake() override;
};

}  // namespace cw
