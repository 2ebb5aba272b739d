#pragma once
// Notifications of the photo wall, raised directly by the wall.

#include "framework/events/callback_list.h"

namespace cw {

class Qel_Events_PhotoEvents {
 public:
  Qel_Events_PhotoEvents() = delete;

  static inline CallbackList<> EnterPhotoWall;
  static inline CallbackList<> ExitPhotoWall;
  static inline CallbackList<> PhotoSelected;
  static inline CallbackList<> PhotoDeselected;
};

}  // namespace cw
