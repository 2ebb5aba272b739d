#pragma once
// Notifications of the photo wall, raised directly by the wall.

#include "framework/events/callback_list.h"

namespace cw::qel::events {

class PhotoEvents {
 public:
  PhotoEvents() = delete;

  static inline CallbackList<> EnterPhotoWall;
  static inline CallbackList<> ExitPhotoWall;
  static inline CallbackList<> PhotoSelected;
  static inline CallbackList<> PhotoDeselected;
};

}  // namespace cw::qel::events
